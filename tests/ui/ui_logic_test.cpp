/*
 * Checks the functions that turn game and window state into texts, names and positions, comparing
 * their results with literal values. Many of the tests walk a local table of inputs and expected
 * results, and most of those loops stream the input into the failure message so that a broken row
 * can be found. The board tests share one numbering: squares run from 0 at the top left to 63 at
 * the bottom right, eight to a row. The tests share no state, so their order does not matter.
 */
#include "assets/pictures/card_words.h"
#include "game/board_view.h"
#include "ui/app.h"
#include "ui/card_text.h"
#include "ui/main_window_logic.h"
#include "ui/menu_tags.h"

#include <gtest/gtest.h>

#include <vector>

// The rows turn on the code of the last character: one above '.' gets a full stop added, while '.'
// itself and anything below it stay as they are. So "Stop!", a trailing blank and a trailing
// newline are left alone, and an empty message stays empty instead of becoming a lone stop.
TEST(ErrorDisplayText, FullStopRule)
{
    const struct {
        const char* message;
        const char* shown;
    } cases[] = {
        {"", ""},
        {"Disk full", "Disk full."},
        {"Done.", "Done."},
        {"Stop!", "Stop!"},
        {"trailing blank ", "trailing blank "},
        {"comma,", "comma,"},
        {"dash-", "dash-"},  // '-' is just below '.'
        {"slash/", "slash/."},  // '/' is just above '.'
        {"'x' is not a valid integer value", "'x' is not a valid integer value."},
        {"ends in digit 7", "ends in digit 7."},
        {"line\n", "line\n"},
        {"Ümlaut ä", "Ümlaut ä."},
    };
    // The quotes around the message make a trailing blank visible when a row fails.
    for (const auto& c : cases)
        EXPECT_EQ(ErrorDisplayText(QString::fromUtf8(c.message)), QString::fromUtf8(c.shown))
            << '"' << c.message << '"';
}

// Being printable is not the test: carriage return, escape, backspace and the Ctrl codes count as
// typed, while tab, delete and empty text do not. A null QString stands for keys that yield no
// text.
TEST(TypesCharacter, PrintableTextAndControlCodesOpenTheNameEntry)
{
    const struct {
        const char* key;
        QString text;
        bool types;
    } cases[] = {
        {"a", QStringLiteral("a"), true},
        {"Shift+Z", QStringLiteral("Z"), true},
        {"Space", QStringLiteral(" "), true},
        {"7", QStringLiteral("7"), true},
        {"e acute", QString::fromUtf8("é"), true},
        {"Enter", QStringLiteral("\r"), true},
        {"Escape", QStringLiteral("\x1b"), true},
        {"Backspace", QStringLiteral("\b"), true},
        {"Ctrl+A", QStringLiteral("\x01"), true},
        {"Ctrl+Z", QStringLiteral("\x1a"), true},
        {"Tab", QStringLiteral("\t"), false},
        {"Delete", QStringLiteral("\x7f"), false},
        {"arrows, F-keys, Shift alone", QString(), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TypesCharacter(c.text), c.types) << c.key;
}

// Squares step 46 pixels across and 40 down from (268, 83). Index 7 gives 268 + 7 * 46 = 590 in
// the first row, and index 8 returns to the left edge at 83 + 40 = 123.
TEST(SquareTopLeft, CornersAndRowStart)
{
    EXPECT_EQ(SquareTopLeft(0), QPoint(268, 83));
    EXPECT_EQ(SquareTopLeft(7), QPoint(590, 83));
    EXPECT_EQ(SquareTopLeft(8), QPoint(268, 123));
    EXPECT_EQ(SquareTopLeft(63), QPoint(590, 363));
}

// Half the spare room on each axis is added to the screen's origin, and an odd pixel is dropped:
// (1024 - 639) / 2 gives 192. The second screen starts at x = 1920, so the result there is 1920 +
// 320 = 2240.
TEST(CenteredOnScreen, UsesTheScreenOrigin)
{
    EXPECT_EQ(CenteredOnScreen(QSize(639, 479), QRect(0, 0, 1024, 768)), QPoint(192, 144));
    EXPECT_EQ(CenteredOnScreen(QSize(640, 480), QRect(1920, 0, 1280, 1024)), QPoint(2240, 272));
}

TEST(InfoTexts, NameThenAddressOnTheSecondLine)
{
    EXPECT_EQ(ProductInfoText(), QStringLiteral("\nBrambleroute"));
    EXPECT_TRUE(MakerInfoText().startsWith(QStringLiteral("Marrowfield\nWWW.")));
    EXPECT_TRUE(PublisherInfoText().startsWith(QStringLiteral("EMBERLINE\nWWW.")));
    // Field 1 onwards is everything after the first line break, so the address must be in capitals
    // while the name above it may be in mixed case.
    for (const QString& text : {MakerInfoText(), PublisherInfoText()})
        EXPECT_EQ(text.section(u'\n', 1), text.section(u'\n', 1).toUpper());
}

// Index 27 is row 3, column 3, counted from zero: the column gives d and the row 8 - 3 = 5. An
// index outside 0 to 63 gives empty text.
TEST(SquarePlaceName, ColumnsFromTheLeftRowsFromTheTopAsAChessPlayerReadsThem)
{
    const struct {
        int index;
        const char* place;
    } cases[] = {
        // clang-format off
        {0, "a8"},    // top left
        {7, "h8"},    // top right
        {8, "a7"},    // the second row starts again at a
        {27, "d5"},
        {36, "e4"},
        {56, "a1"},   // bottom left
        {63, "h1"},   // bottom right
        {-1, ""},     // off the board
        {64, ""},
        // clang-format on
    };
    for (const auto& c : cases)
        EXPECT_EQ(SquarePlaceName(c.index), QString::fromUtf8(c.place)) << c.index;
}

TEST(SquareAccessibleName, PlaceThenStateInPlainWords)
{
    const struct {
        int index;
        SquareLook look;
        const char* name;
    } cases[] = {
        // clang-format off
        {0, SquareLook::EmptyLook, "a8, open"},
        {17, SquareLook::KnightLook, "b6, knight"},
        {63, SquareLook::VisitedLook, "h1, visited"},
        // clang-format on
    };
    for (const auto& c : cases)
        EXPECT_EQ(SquareAccessibleName(c.index, c.look), QString::fromUtf8(c.name)) << c.index;
}

// Corners, the middle, squares closed and none left; the places in the
// board's reading order, top row first.
TEST(OpenMovesWords, TheKnightsOpenSquaresInReadingOrder)
{
    const struct {
        const char* knight;
        // Squares marked visited besides the knight's own. With a5, c5 and d6 closed, a knight on
        // b7 has just d8 left.
        std::vector<const char*> closed;
        const char* said;
    } rows[] = {
        {"a8", {}, "Moves: c7, b6."},
        {"h1", {}, "Moves: g3, f2."},
        {"d4", {}, "Moves: c6, e6, b5, f5, b3, f3, c2, e2."},
        {"d4", {"c6", "f3", "e2"}, "Moves: e6, b5, f5, b3, c2."},
        {"a8", {"c7", "b6"}, "No move left."},
        {"b7", {"a5", "c5", "d6"}, "Moves: d8."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.knight);
        // Turns a place into its index: d4 becomes 3 + 8 * 4 = 35. Places in the rows must lie
        // within a1 to h8, because the result indexes the array unchecked.
        const auto index = [](const char* place) { return (place[0] - 'a') + 8 * ('8' - place[1]); };
        std::int32_t visited[64] = {};
        // No knight's move ends where it began, so this mark cannot change the expected list.
        visited[index(row.knight)] = 1;
        for (const char* place : row.closed)
            visited[index(place)] = 1;
        EXPECT_EQ(OpenMovesWords(index(row.knight), visited), QString::fromLatin1(row.said));
    }
    const std::int32_t none[64] = {};
    EXPECT_EQ(OpenMovesWords(-1, none), QString()) << "no knight, no words";
    EXPECT_EQ(KnightSquareWords(QStringLiteral("Score 5"), QStringLiteral("Moves: c3.")), QStringLiteral("Score 5. Moves: c3."));
    EXPECT_EQ(RefusedMoveWords(8), QStringLiteral("a7 is not a knight's move."));
    // Places are passed counting from zero and worded counting from one: 1 reads as place 2, and 0
    // in the next line as place 1.
    EXPECT_EQ(NameEntryWords(62, 1), QStringLiteral("Score 62, place 2 of 8."));
    EXPECT_EQ(SavedWords(QStringLiteral("Ada"), 0), QStringLiteral("Ada saved in place 1 of 8."));
}

TEST(ScoreAccessibleName, SaysWhatTheNumberIs)
{
    EXPECT_EQ(ScoreAccessibleName(QStringLiteral("1")), QStringLiteral("Score 1"));
    EXPECT_EQ(ScoreAccessibleName(QStringLiteral("12")), QStringLiteral("Score 12"));
    EXPECT_EQ(ScoreAccessibleName(QStringLiteral("64")), QStringLiteral("Score 64"));
}

TEST(MenuButtonName, OneNameForEachTagABearsNoneForTheRest)
{
    const struct {
        int tag;
        const char* name;
    } cases[] = {
        // clang-format off
        {kNewTag, "New game"},
        {kMusicTag, "Music"},
        {kFameTag, "High scores"},
        {kRulesTag, "Rules"},
        {kAboutTag, "About"},
        {kQuitTag, "Quit"},
        {5, ""},      // Tags 5 and 6 belong to no button
        {6, ""},
        {8, ""},
        {-1, ""},
        // clang-format on
    };
    for (const auto& c : cases)
        EXPECT_EQ(MenuButtonName(c.tag), QString::fromUtf8(c.name)) << c.tag;
    // The table above uses the constants, so two tags that swapped numbers could still pass there.
    // These lines pin the numbers themselves, including the jump from 4 to 7.
    EXPECT_EQ(kNewTag, 0);
    EXPECT_EQ(kMusicTag, 1);
    EXPECT_EQ(kFameTag, 2);
    EXPECT_EQ(kRulesTag, 3);
    EXPECT_EQ(kAboutTag, 4);
    EXPECT_EQ(kQuitTag, 7);
}

TEST(CardText, EachPictureNamedAndItsWordsInPlainText)
{
    const struct {
        CardPicture picture;
        const char* name;
        const char* description;
    } cases[] = {
        // clang-format off
        {CardPicture::NewGame, "New game?", "Do you want to start a new game?"},
        {CardPicture::Quit, "Quit?", "Do you really want to quit Brambleroute?"},
        {CardPicture::PlayAgain, "Play again?", "GAME OVER. Would you like to play Brambleroute again?"},
        {CardPicture::None, "", ""},
        // clang-format on
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CardName(c.picture), QString::fromUtf8(c.name));
        EXPECT_EQ(CardDescription(c.picture), QString::fromUtf8(c.description));
    }
}

// The long cards carry every text their pictures draw, with no line breaks.
TEST(CardText, RulesAndAboutCarryEveryDrawnText)
{
    using namespace art;
    const struct {
        CardPicture picture;
        const char* name;
        // Mostly the same constants the pictures use, so an edit to one of them moves the
        // expectation with it.
        std::vector<const char*> drawn;
    } cases[] = {
        // clang-format off
        {CardPicture::Rules, "Rules", {kCardTitle, kCardVersion, kRulesObjectHeading, kRulesObject, kRulesMovesHeading, kRulesMoves}},
        {CardPicture::About, "About Brambleroute", {kCardTitle, kCardVersion, kAboutAuthor, kAboutHistory, "Marrowfield.", "www.marrowfield.example"}},
        // clang-format on
    };
    for (const auto& c : cases) {
        const QString description = CardDescription(c.picture);
        EXPECT_EQ(CardName(c.picture), QString::fromUtf8(c.name));
        EXPECT_FALSE(description.contains(u'\n')) << description.toStdString();
        // Each text must appear unbroken. As the description may hold no line break, a drawn
        // constant that contained one could not match here.
        for (const char* drawn : c.drawn)
            EXPECT_TRUE(description.contains(QString::fromUtf8(drawn))) << drawn << " missing from " << description.toStdString();
    }
    // Spelled out because the loop compares with the constants and would follow a change in their
    // wording.
    EXPECT_TRUE(CardDescription(CardPicture::Rules).contains(QStringLiteral("two squares across and one up or down")));
}

TEST(PlainText, LinesJoinedAsOneTextOrAsSentences)
{
    EXPECT_EQ(PlainText("Do you want to\nstart a new game?"), QStringLiteral("Do you want to start a new game?"));
    EXPECT_EQ(PlainText(""), QString());
    EXPECT_EQ(LinesAsSentences("Marrowfield\nReleased\nwww.example."), QStringLiteral("Marrowfield. Released. www.example."));
    EXPECT_EQ(LinesAsSentences("Really?"), QStringLiteral("Really?"));
}
