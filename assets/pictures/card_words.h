#pragma once

// The words the card pictures show. The pictures draw them and the windows
// offer them to a screen reader as text, so both read from here.
namespace art {

inline constexpr char kCardTitle[] = "Brambleroute";
inline constexpr char kCardVersion[] = "V1.1";
inline constexpr char kRulesObjectHeading[] = "Object";
inline constexpr char kRulesObject[] = "Move your knight around the game board, landing on as many squares as possible.";
inline constexpr char kRulesMovesHeading[] = "Valid moves";
inline constexpr char kRulesMoves[] = "Moves are made using the patterns below.";
inline constexpr char kAboutAuthor[] = "Devised by the Brambleroute developers";
inline constexpr char kAboutHistory[] = "Begun as a pencil puzzle in 1994, first played on a home computer in 1996 "
                                        "and rewritten for the desktop in 1999; version 1.1 adds sound, music and "
                                        "a table of high scores.";
inline constexpr char kAboutMaker[]
    = "Marrowfield\nReleased under the MIT licence\n\u00a9 2026 the Brambleroute developers\nwww.marrowfield.example";
inline constexpr char kNewGameQuestion[] = "Do you want to\nstart a new game?";
inline constexpr char kQuitQuestion[] = "Do you really want\nto quit Brambleroute?";
inline constexpr char kGameOver[] = "GAME OVER";
inline constexpr char kPlayAgainQuestion[] = "Would you like to play\nBrambleroute again?";

}  // namespace art
