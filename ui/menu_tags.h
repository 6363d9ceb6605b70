#pragma once

// The Tags of the main menu's pictures, by which MenuMouseUp tells them apart.
// 5 and 6 belong to no button.
inline constexpr int kNewTag = 0;
inline constexpr int kMusicTag = 1;
inline constexpr int kFameTag = 2;
inline constexpr int kRulesTag = 3;
inline constexpr int kAboutTag = 4;
inline constexpr int kQuitTag = 7;
