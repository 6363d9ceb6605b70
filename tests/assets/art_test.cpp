// Checks on the drawn pictures before any lossy encoding: the pressed twins in the
// backdrops, the board grid, and the plain places the windows draw over.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <set>

#include "assets/pictures/card_art.h"
#include "assets/pictures/catalogue.h"
#include "assets/pictures/main_art.h"

namespace {

// Draws one button on a transparent image of its own size, though `draw` paints in backdrop
// coordinates. The scale is set before the shift, so the shift counts in unscaled units: with a
// corner at (590, 363) and scale 2, the point (591, 364) lands on (2, 2).
QImage renderAlone(const QRect& rect, int scale, const std::function<void(QPainter&)>& draw)
{
    QImage image(rect.size() * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.scale(scale, scale);
    p.translate(-rect.topLeft());
    draw(p);
    return image;
}

QRect scaled(const QRect& r, int scale)
{
    return {r.topLeft() * scale, r.size() * scale};
}

// The plain sum of the channels, from 0 to 765; it serves only to compare two pixels.
int brightness(QRgb c)
{
    return qRed(c) + qGreen(c) + qBlue(c);
}

// One button with the backdrop it lies in; the flag given to `draw` is true for the pressed look.
struct TwinCase {
    const char* back;
    QRect rect;
    std::function<void(QPainter&, bool)> draw;
};

std::vector<TwinCase> twinCases()
{
    std::vector<TwinCase> cases;
    // The lambda holds its own copy of the button, because the case is used long after the loop
    // variable is gone.
    for (const art::MenuButton& b : art::menuButtons())
        cases.push_back({"backdrop", b.rect, [b](QPainter& p, bool down) { art::drawMenuButton(p, b, down); }});
    const auto card = [&](const char* back, const art::CardButton& b) {
        cases.push_back({back, b.rect, [b](QPainter& p, bool down) { art::drawCardButton(p, b, down); }});
    };
    // The same OK button is listed twice since each of the two cards has its own backdrop to
    // check.
    card("card_rules", art::kCardOk);
    card("card_about", art::kCardOk);
    card("yesno_back", art::kYes);
    card("yesno_back", art::kNo);
    card("fame_back", art::kFameOk);
    return cases;
}

// Hiding a button must show its pressed look, pixel for pixel in its place, at both scales.
TEST(PressedTwins, LieInTheBackdropExactlyUnderTheirButtons)
{
    for (int scale : {1, 2}) {
        for (const TwinCase& c : twinCases()) {
            SCOPED_TRACE(std::string(c.back) + " scale " + std::to_string(scale) + " at " + std::to_string(c.rect.x()) + "," + std::to_string(c.rect.y()));
            const QImage back = art::render(art::pictureByName(c.back), scale);
            const QImage under = back.copy(scaled(c.rect, scale));
            const QImage pressed = renderAlone(c.rect, scale, [&](QPainter& p) { c.draw(p, true); });
            const QImage raised = renderAlone(c.rect, scale, [&](QPainter& p) { c.draw(p, false); });
            EXPECT_TRUE(under == pressed);
            // Without this a button whose two looks were the same would pass the check above and
            // show no press at all.
            EXPECT_FALSE(under == raised);
            // Pressed reads as sunk: dark at the top left, bright at the bottom right.
            const int w = c.rect.width() * scale, h = c.rect.height() * scale;
            // The corner pixels lie one pixel in from the edges at either scale; the raised look
            // must have the light the other way round.
            EXPECT_LT(brightness(under.pixel(1, 1)), brightness(under.pixel(w - 2, h - 2)));
            EXPECT_GT(brightness(raised.pixel(1, 1)), brightness(raised.pixel(w - 2, h - 2)));
        }
    }
}

// The pictures the window shows must be the raised look of the same button.
TEST(PressedTwins, ButtonPicturesAreTheRaisedLook)
{
    for (const art::MenuButton& b : art::menuButtons()) {
        // There is no single raised picture to compare for this button: its two pictures have the
        // test below.
        if (b.name == QLatin1String("music"))
            continue;
        const QImage picture = art::render(art::pictureByName(b.name), 1);
        EXPECT_TRUE(picture == renderAlone(b.rect, 1, [&](QPainter& p) { art::drawMenuButton(p, b, false); }))
            << b.name.toStdString();
    }
}

// The Music pictures carry an angle, the twin none; the label must sit where the twin's does.
TEST(PressedTwins, MusicAnglesLeaveTheLabelWhereTheTwinHasIt)
{
    // Taken by position, so the name is checked next in case the order of the buttons changes.
    const art::MenuButton plain = art::menuButtons()[1];
    ASSERT_EQ(plain.name, QStringLiteral("music"));
    const QImage noAngle = renderAlone(plain.rect, 1, [&](QPainter& p) { art::drawMenuButton(p, plain, false); });
    // Only the left 100 columns are compared as the label. As the whole pictures must still
    // differ, the angle has to show to the right of them.
    const QRect labelPart(0, 0, 100, plain.rect.height());
    for (const char* name : {"music_out", "music_in"}) {
        const QImage picture = art::render(art::pictureByName(name), 1);
        EXPECT_TRUE(picture.copy(labelPart) == noAngle.copy(labelPart)) << name;
        EXPECT_FALSE(picture == noAngle) << name << " shows no angle";
    }
    // Each picture differs from the plain button, but that alone would not show that the two
    // angles differ from each other.
    EXPECT_FALSE(art::render(art::pictureByName("music_out"), 1) == art::render(art::pictureByName("music_in"), 1));
}

TEST(Backdrop, HasABlueCellUnderEverySquareAndDarkGapsBetween)
{
    const QImage back = art::render(art::pictureByName("backdrop"), 1);
    for (int i = 0; i < 64; ++i) {
        const QRect r = art::boardSquareRect(i);
        const QRgb centre = back.pixel(r.center());
        EXPECT_GT(qBlue(centre), qRed(centre) + 60) << "square " << i;
        // QRect::right() is the last column inside the square, so the probe is the second pixel of
        // the gap. For square 63, which starts at x 590 and is 42 wide, right() is 631 and the
        // probe is at 633.
        const QRgb gapRight = back.pixel(r.right() + 2, r.center().y());
        EXPECT_LT(qBlue(gapRight), 100) << "square " << i;
    }
    // Fixes the last square in absolute pixels, which the relative checks in the loop cannot do: a
    // grid shifted together with its drawing would pass them.
    EXPECT_EQ(art::boardSquareRect(63), QRect(590, 363, 42, 38));
}

TEST(Backdrop, InfoAreaIsPlainForTheRunTimeText)
{
    const QImage back = art::render(art::pictureByName("backdrop"), 1);
    const QRgb first = back.pixel(art::kInfoArea.topLeft());
    // Both bounds are inclusive, as QRect::bottom() and right() name the last row and column
    // inside. The assertion ends the test at the first odd pixel instead of reporting each one.
    for (int y = art::kInfoArea.top(); y <= art::kInfoArea.bottom(); ++y)
        for (int x = art::kInfoArea.left(); x <= art::kInfoArea.right(); ++x)
            ASSERT_EQ(back.pixel(x, y), first) << x << "," << y;
}

TEST(Backdrop, LogosFillTheirHoverAreas)
{
    const QImage back = art::render(art::pictureByName("backdrop"), 1);
    for (const QRect& logo : {art::kMakerLogo, art::kPublisherLogo}) {
        std::set<QRgb> colours;
        // Every third pixel in both directions is enough to tell a drawn logo from a plain or
        // lightly shaded area, which would give few colours.
        for (int y = logo.top(); y <= logo.bottom(); y += 3)
            for (int x = logo.left(); x <= logo.right(); x += 3)
                colours.insert(back.pixel(x, y));
        EXPECT_GT(colours.size(), 20u) << logo.x();
    }
}

TEST(ScoreWindows, FameListInsideIsBlackAndFramed)
{
    const QImage fame = art::render(art::pictureByName("fame_back"), 1);
    const QRect in = art::kFameListInside;
    // The inside must be wholly black, while the points one step diagonally beyond two opposite
    // corners must not be; so the frame starts right at the area's edge there.
    EXPECT_EQ(in.bottomRight(), QPoint(285, 201));
    for (int y = in.top(); y <= in.bottom(); ++y)
        for (int x = in.left(); x <= in.right(); ++x)
            ASSERT_EQ(fame.pixel(x, y), qRgb(0, 0, 0)) << x << "," << y;
    for (const QPoint outside : {in.topLeft() - QPoint(1, 1), in.bottomRight() + QPoint(1, 1)})
        EXPECT_NE(fame.pixel(outside), qRgb(0, 0, 0)) << outside.x() << "," << outside.y();
}

TEST(ScoreWindows, NameFieldFrameHugsTheEditField)
{
    const QImage name = art::render(art::pictureByName("name_back"), 1);
    const QRect field = art::kNameField;
    EXPECT_EQ(name.pixel(field.topLeft()), qRgb(192, 192, 192));
    EXPECT_EQ(name.pixel(field.bottomRight()), qRgb(192, 192, 192));
    // The frame begins on the first pixel outside the field.
    EXPECT_EQ(name.pixel(field.topLeft() - QPoint(1, 1)), qRgb(255, 255, 0));
    // Only the end of the field's grey is required at this corner; the frame's exact colour is
    // checked at the top left.
    EXPECT_NE(name.pixel(field.bottomRight() + QPoint(1, 1)), qRgb(192, 192, 192));
}

// The expected edge colours and shading of one square picture.
struct SquareCase {
    const char* name;
    QRgb topLeftEdge;
    QRgb bottomRightEdge;
    bool raised;
};

TEST(Squares, EdgesAndShadingFollowTheirLook)
{
    const SquareCase cases[] = {
        {"square_empty", qRgb(255, 255, 255), qRgb(128, 128, 128), true},
        {"square_spare", qRgb(255, 255, 255), qRgb(128, 128, 128), true},
        {"square_visited", qRgb(64, 64, 64), qRgb(170, 170, 170), false},
        {"square_knight", qRgb(64, 64, 64), qRgb(170, 170, 170), false},
    };
    for (const SquareCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage sq = art::render(art::pictureByName(c.name), 1);
        // Columns 0 and 1 and rows 0 and 1 are probed, so the edge must be two pixels thick. The
        // next loop does the same at the far side, where 41 and 37 are the last column and row of
        // a 42 by 38 picture.
        for (const QPoint edge : {QPoint(0, 5), QPoint(1, 5), QPoint(5, 0), QPoint(5, 1)})
            EXPECT_EQ(sq.pixel(edge), c.topLeftEdge);
        for (const QPoint edge : {QPoint(41, 30), QPoint(40, 30), QPoint(30, 37), QPoint(30, 36)})
            EXPECT_EQ(sq.pixel(edge), c.bottomRightEdge);
        if (c.raised) {  // open squares shade from dark at the top left to light
            // The two points mirror each other, three pixels in from opposite corners, and so lie
            // clear of the two-pixel edges.
            EXPECT_LT(brightness(sq.pixel(3, 3)), brightness(sq.pixel(38, 34)));
        }
    }
}

TEST(Squares, KnightHeadsAreGoldAndGrey)
{
    const QRgb gold = art::render(art::pictureByName("square_knight"), 1).pixel(24, 24);
    EXPECT_GT(qRed(gold), 150);
    // Red far above blue is what separates gold from a light grey, which would pass the check on
    // red alone.
    EXPECT_GT(qRed(gold), qBlue(gold) + 80);
    const QRgb grey = art::render(art::pictureByName("square_spare"), 1).pixel(24, 24);
    EXPECT_LT(std::abs(qRed(grey) - qBlue(grey)), 20);
    // The two share their edge colours and shading in the table above, so only the head can tell
    // them apart.
    EXPECT_FALSE(art::render(art::pictureByName("square_empty"), 1) == art::render(art::pictureByName("square_spare"), 1));
}

// The player bar's buttons: colour says a button can be pressed, grey that it cannot.
TEST(PlayerBar, EnabledPicturesAreColouredAndDisabledOnesGrey)
{
    for (const char* name : {"bar_play", "bar_pause", "bar_stop"}) {
        for (bool enabled : {true, false}) {
            const QString picture = QLatin1String(name) + (enabled ? "" : "_off");
            SCOPED_TRACE(picture.toStdString());
            const QImage image = art::render(art::pictureByName(picture), 2).convertToFormat(QImage::Format_ARGB32);
            int painted = 0, coloured = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    const QRgb c = image.pixel(x, y);
                    // Partly transparent pixels, as on smoothed outlines, count neither as painted
                    // nor as coloured.
                    if (qAlpha(c) < 255)
                        continue;
                    ++painted;
                    // Adds one when the strongest and weakest channels lie more than 40 apart:
                    // (200, 160, 60) has a spread of 140 and counts, (130, 128, 125) has 5 and
                    // does not.
                    coloured += std::max({qRed(c), qGreen(c), qBlue(c)}) - std::min({qRed(c), qGreen(c), qBlue(c)}) > 40;
                }
            // More than a fifth of the picture must be painted; otherwise an empty picture would
            // pass as grey, with no coloured pixel in it.
            EXPECT_GT(painted, image.width() * image.height() / 5);
            if (enabled)
                EXPECT_GT(coloured, painted / 2);
            else
                EXPECT_EQ(coloured, 0);
        }
    }
    // The checks on colour would also pass if two buttons had the same symbol.
    EXPECT_FALSE(art::render(art::pictureByName("bar_play"), 1) == art::render(art::pictureByName("bar_stop"), 1));
}

}  // namespace
