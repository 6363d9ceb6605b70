#pragma once

#include <QCoreApplication>
#include <QString>

// The words the pictures show. The pictures draw them and the windows offer
// them to a screen reader as text, so both read from here, and both in the
// player's language: the picture generator draws each language's set from its
// catalogue, the windows translate through the one loaded at start-up.
namespace art {

inline constexpr char kWordsContext[] = "CardWords";

inline constexpr char kCardTitle[] = "Brambleroute";
inline constexpr char kCardVersion[] = "V1.1";
inline constexpr char kRulesObjectHeading[] = QT_TRANSLATE_NOOP("CardWords", "Object");
inline constexpr char kRulesObject[]
    = QT_TRANSLATE_NOOP("CardWords", "Move your knight around the game board, landing on as many squares as possible.");
inline constexpr char kRulesMovesHeading[] = QT_TRANSLATE_NOOP("CardWords", "Valid moves");
inline constexpr char kRulesMoves[] = QT_TRANSLATE_NOOP("CardWords", "Moves are made using the patterns below.");
inline constexpr char kAboutAuthor[] = QT_TRANSLATE_NOOP("CardWords", "Devised by the Brambleroute developers");
inline constexpr char kAboutHistory[] = QT_TRANSLATE_NOOP(
    "CardWords",
    "Begun as a pencil puzzle in 1994, first played on a home computer in 1996 "
    "and rewritten for the desktop in 1999; version 1.1 adds sound, music and "
    "a table of high scores.");
inline constexpr char kAboutMaker[] = QT_TRANSLATE_NOOP(
    "CardWords", "Marrowfield\nReleased under the MIT licence\n© 2026 the Brambleroute developers\nwww.marrowfield.example");
inline constexpr char kNewGameQuestion[] = QT_TRANSLATE_NOOP("CardWords", "Do you want to\nstart a new game?");
inline constexpr char kQuitQuestion[] = QT_TRANSLATE_NOOP("CardWords", "Do you really want\nto quit Brambleroute?");
inline constexpr char kGameOver[] = QT_TRANSLATE_NOOP("CardWords", "GAME OVER");
inline constexpr char kPlayAgainQuestion[] = QT_TRANSLATE_NOOP("CardWords", "Would you like to play\nBrambleroute again?");

// The main window's backdrop and the high-score windows' backdrops.
inline constexpr char kBannerCredit[] = QT_TRANSLATE_NOOP("CardWords", "A puzzle by the\nBrambleroute developers");
inline constexpr char kScoreWord[] = QT_TRANSLATE_NOOP("CardWords", "Score:");
inline constexpr char kHighScoresTitle[] = QT_TRANSLATE_NOOP("CardWords", "High Scores");
inline constexpr char kHighScoreTitle[] = QT_TRANSLATE_NOOP("CardWords", "High Score");

// The buttons' labels.
inline constexpr char kNewLabel[] = QT_TRANSLATE_NOOP("CardWords", "New");
inline constexpr char kMusicLabel[] = QT_TRANSLATE_NOOP("CardWords", "Music");
inline constexpr char kFameLabel[] = QT_TRANSLATE_NOOP("CardWords", "Fame");
inline constexpr char kRulesLabel[] = QT_TRANSLATE_NOOP("CardWords", "Rules");
inline constexpr char kAboutLabel[] = QT_TRANSLATE_NOOP("CardWords", "About");
inline constexpr char kQuitLabel[] = QT_TRANSLATE_NOOP("CardWords", "Quit");
inline constexpr char kOkLabel[] = QT_TRANSLATE_NOOP("CardWords", "OK");
inline constexpr char kYesLabel[] = QT_TRANSLATE_NOOP("CardWords", "Yes");
inline constexpr char kNoLabel[] = QT_TRANSLATE_NOOP("CardWords", "No");

// The words in the language of the catalogue loaded; the English itself without one.
inline QString words(const char* english)
{
    return QCoreApplication::translate(kWordsContext, english);
}

}  // namespace art
