#pragma once

// The cue files, by the names the game plays them by. The build synthesises
// them under these names (assets/sounds reads them from here) into the folder
// the game runs in.
inline constexpr char kClickCue[] = "Clk.wav";  // a knight's move, a menu button's press
inline constexpr char kBadClickCue[] = "Badclk.wav";  // a square the knight cannot reach
inline constexpr char kGameOverCue[] = "GameOvr.wav";
inline constexpr char kAboutCue[] = "about.wav";
