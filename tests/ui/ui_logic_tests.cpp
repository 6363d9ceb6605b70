/*
 * Checks the helpers for error wording, key handling, square and window positions and the info
 * texts against fixed values. The first two tests loop over local tables and name the failing
 * input; the others compare a few results directly. Nothing is shared between the tests, so they
 * can run in any order.
 */
#include "app.h"
#include "main_window_logic.h"

#include <gtest/gtest.h>

// The last character decides: a code above '.' gains a full stop, '.' or lower is left as it is,
// and an empty message stays empty.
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
    for (const auto& c : cases)
        EXPECT_EQ(ErrorDisplayText(QString::fromUtf8(c.message)), QString::fromUtf8(c.shown))
            << '"' << c.message << '"';
}

// Enter, Escape and the Ctrl codes carry text and count as typed; tab, delete and empty text do
// not.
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

// Columns are 46 pixels apart and rows 40, so index 63 lies at 268 + 7 * 46 = 590 and 83 + 7 * 40
// = 363.
TEST(SquareTopLeft, CornersAndRowStart)
{
    EXPECT_EQ(SquareTopLeft(0), QPoint(268, 83));
    EXPECT_EQ(SquareTopLeft(7), QPoint(590, 83));
    EXPECT_EQ(SquareTopLeft(8), QPoint(268, 123));
    EXPECT_EQ(SquareTopLeft(63), QPoint(590, 363));
}

TEST(CenteredOnScreen, UsesTheScreenOrigin)
{
    // The spare 385 by 289 pixels halve to 192 and 144, with the odd pixel dropped.
    EXPECT_EQ(CenteredOnScreen(QSize(639, 479), QRect(0, 0, 1024, 768)), QPoint(192, 144));
    EXPECT_EQ(CenteredOnScreen(QSize(640, 480), QRect(1920, 0, 1280, 1024)), QPoint(2240, 272));
}

TEST(InfoTexts, NameThenAddressOnTheSecondLine)
{
    EXPECT_EQ(ProductInfoText(), QStringLiteral("\nBrambleroute"));
    EXPECT_TRUE(MakerInfoText().startsWith(QStringLiteral("Marrowfield\nWWW.")));
    EXPECT_TRUE(PublisherInfoText().startsWith(QStringLiteral("EMBERLINE\nWWW.")));
    for (const QString& text : {MakerInfoText(), PublisherInfoText()})
        EXPECT_EQ(text.section(u'\n', 1), text.section(u'\n', 1).toUpper());
}
