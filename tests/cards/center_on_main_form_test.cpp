#include <gtest/gtest.h>

#include "center_on_main_form.h"

#include <cctype>
#include <ostream>
#include <string>

namespace {

struct Placement {
    const char* what;
    QRect mainOuter;
    QSize window;
    QSize screen;
    QPoint expected;
};

// "pulled back from the right edge" becomes PulledBackFromTheRightEdge.
std::string CaseName(const Placement& p)
{
    std::string name;
    bool wordStart = true;
    for (const char* c = p.what; *c; ++c) {
        if (!std::isalnum(static_cast<unsigned char>(*c))) {
            wordStart = true;
            continue;
        }
        name += wordStart ? static_cast<char>(std::toupper(static_cast<unsigned char>(*c))) : *c;
        wordStart = false;
    }
    return name;
}

// Test discovery puts the printed parameter into the test's name: the raw
// bytes gtest would print hold a pointer and change from run to run.
void PrintTo(const Placement& p, std::ostream* os) { *os << CaseName(p); }

class CenteredPositionTest : public testing::TestWithParam<Placement> {};

TEST_P(CenteredPositionTest, PlacesTheWindow)
{
    const Placement& p = GetParam();
    EXPECT_EQ(CenteredPosition(p.mainOuter, p.window, p.screen), p.expected) << p.what;
}

const QSize kCard(317, 195);
const QSize kBigScreen(1920, 1080);

INSTANTIATE_TEST_SUITE_P(
    Cases, CenteredPositionTest,
    testing::Values(
        Placement{"centred", QRect(100, 50, 645, 505), kCard, kBigScreen, QPoint(264, 205)},
        Placement{"pulled back from the right edge", QRect(500, 50, 645, 505), kCard, QSize(800, 600),
                  QPoint(483, 205)},
        // 300 + (645 - 317) / 2 = 464; 464 + 317 = 781, exactly the screen width.
        Placement{"right edge on the screen edge stays", QRect(300, 50, 645, 505), kCard, QSize(781, 600),
                  QPoint(464, 205)},
        Placement{"right edge one past the screen edge moves", QRect(300, 50, 645, 505), kCard,
                  QSize(780, 600), QPoint(463, 205)},
        Placement{"no pull-back at the left edge", QRect(-400, 50, 645, 505), kCard, kBigScreen,
                  QPoint(-236, 205)},
        Placement{"no pull-back at the top edge", QRect(100, -400, 645, 505), kCard, kBigScreen,
                  QPoint(264, -245)},
        Placement{"pulled back from the bottom edge", QRect(100, 500, 645, 505), kCard, QSize(1024, 768),
                  QPoint(264, 573)},
        Placement{"bottom edge on the screen edge stays", QRect(100, 500, 645, 505), kCard, QSize(1024, 850),
                  QPoint(264, 655)},
        // (645 - 316) / 2 = 164.5 and (100 - 317) / 2 = -108.5: both drop the half toward zero.
        Placement{"odd difference rounds down", QRect(0, 0, 645, 505), QSize(316, 249), kBigScreen,
                  QPoint(164, 128)},
        Placement{"window wider than main rounds toward zero", QRect(500, 500, 100, 100), kCard, kBigScreen,
                  QPoint(392, 453)},
        Placement{"both edges at once", QRect(700, 500, 645, 505), QSize(282, 104), QSize(800, 600),
                  QPoint(518, 496)}),
    [](const testing::TestParamInfo<Placement>& info) { return CaseName(info.param); });

} // namespace
