#pragma once

#include <QtGlobal>

// The texts of the desktop entry and the AppStream file that each language
// translates, exactly as the English files in dist/ carry them (a paragraph
// with its line breaks and indents taken as single spaces). lupdate takes them
// into the catalogues from here; the build writes each language's lines into
// those files from the catalogues, and stops at a text of theirs missing here.
namespace desktopfiles {

inline constexpr char kDesktopContext[] = "DesktopFiles";

inline constexpr const char* kDesktopTexts[] = {
    //: The program's name in the desktop's menu and the software centre.
    QT_TRANSLATE_NOOP("DesktopFiles", "Brambleroute"),
    //: The desktop entry's GenericName: what kind of program it is, as a menu shows it.
    QT_TRANSLATE_NOOP("DesktopFiles", "Knight's Tour Puzzle"),
    //: The desktop entry's Comment, a menu's hint.
    QT_TRANSLATE_NOOP("DesktopFiles", "Lead a chess knight over as many squares of the board as you can"),
    //: The desktop entry's search words: any number of them, each followed by a semicolon.
    QT_TRANSLATE_NOOP("DesktopFiles", "knight;chess;tour;puzzle;"),
    //: The software centre's one-line summary.
    QT_TRANSLATE_NOOP("DesktopFiles", "Lead a chess knight over as many squares as you can"),
    //: The software centre's description, first paragraph.
    QT_TRANSLATE_NOOP("DesktopFiles",
                      "Brambleroute is a knight's-tour puzzle. A chess knight starts on a square of an eight by "
                      "eight board; each click on a square a knight's move away makes it jump there, and the square "
                      "it leaves is closed for the rest of the game."),
    //: The software centre's description, second paragraph.
    QT_TRANSLATE_NOOP("DesktopFiles",
                      "The game ends when the knight has no open square left to reach. Every square the knight stood "
                      "on counts, so a perfect tour scores 64; the eight best results of the machine are kept in a "
                      "table of fame."),
    //: The software centre's name of the program's makers.
    QT_TRANSLATE_NOOP("DesktopFiles", "The Brambleroute developers"),
    //: One search word of the software centre.
    QT_TRANSLATE_NOOP("DesktopFiles", "knight"),
    //: One search word of the software centre.
    QT_TRANSLATE_NOOP("DesktopFiles", "chess"),
    //: One search word of the software centre; a language may give several, separated by semicolons.
    QT_TRANSLATE_NOOP("DesktopFiles", "tour"),
    //: One search word of the software centre; a language may give several, separated by semicolons.
    QT_TRANSLATE_NOOP("DesktopFiles", "puzzle"),
};

}  // namespace desktopfiles
