#include "app.h"
#include "main_window_logic.h"

#include <gtest/gtest.h>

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

TEST(TypesCharacter, OnlyPrintableTextOpensTheNameEntry)
{
    EXPECT_TRUE(TypesCharacter(QStringLiteral("a")));
    EXPECT_TRUE(TypesCharacter(QStringLiteral("Z")));
    EXPECT_TRUE(TypesCharacter(QStringLiteral(" ")));
    EXPECT_TRUE(TypesCharacter(QStringLiteral("7")));
    EXPECT_TRUE(TypesCharacter(QString::fromUtf8("é")));
    EXPECT_FALSE(TypesCharacter(QString()));  // arrows, F-keys, Shift alone
    EXPECT_FALSE(TypesCharacter(QStringLiteral("\r")));
    EXPECT_FALSE(TypesCharacter(QStringLiteral("\x1b")));
    EXPECT_FALSE(TypesCharacter(QStringLiteral("\b")));
    EXPECT_FALSE(TypesCharacter(QStringLiteral("\t")));
    EXPECT_FALSE(TypesCharacter(QStringLiteral("\x01")));  // Ctrl+A
}

TEST(SquareTopLeft, CornersAndRowStart)
{
    EXPECT_EQ(SquareTopLeft(0), QPoint(268, 83));
    EXPECT_EQ(SquareTopLeft(7), QPoint(590, 83));
    EXPECT_EQ(SquareTopLeft(8), QPoint(268, 123));
    EXPECT_EQ(SquareTopLeft(63), QPoint(590, 363));
}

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
    for (const QString& text : {MakerInfoText(), PublisherInfoText()})
        EXPECT_EQ(text.section(u'\n', 1), text.section(u'\n', 1).toUpper());
}
