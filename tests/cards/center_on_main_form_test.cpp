/*
 * Checks the arithmetic of CenteredPosition: the window goes to the middle of the main form's
 * outer rectangle, then back from the right or bottom screen edge if it would cross it. Each
 * Placement holds one set of inputs and the expected corner, and the single parameterised test
 * runs once for each. CaseName turns a row's description into its test name, so descriptions must
 * stay distinct once spaces and punctuation are dropped.
 */
#include <gtest/gtest.h>

#include "ui/center_on_main_form.h"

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

// Shown in the test's name instead of the raw bytes, which hold an address.
void PrintTo(const Placement& p, std::ostream* os)
{
    *os << p.what;
}

// "pulled back from the right edge" gives PulledBackFromTheRightEdge.
std::string CaseName(const testing::TestParamInfo<Placement>& info)
{
    std::string name;
    bool startsWord = true;
    for (const char* c = info.param.what; *c != '\0'; ++c) {
        // A negative char passed to isalnum or toupper is undefined behaviour, hence the unsigned
        // type.
        const auto letter = static_cast<unsigned char>(*c);
        if (std::isalnum(letter))
            name += static_cast<char>(startsWord ? std::toupper(letter) : letter);
        // GoogleTest names may not hold spaces or hyphens, so these are dropped and the next
        // letter is raised: "no pull-back" gives NoPullBack.
        startsWord = !std::isalnum(letter);
    }
    return name;
}

class CenteredPositionTest : public testing::TestWithParam<Placement> { };

TEST_P(CenteredPositionTest, PlacesTheWindow)
{
    const Placement& p = GetParam();
    EXPECT_EQ(CenteredPosition(p.mainOuter, p.window, p.screen), p.expected) << p.what;
}

const QSize kCard(317, 195);
const QSize kBigScreen(1920, 1080);

// Plain centering gives 100 + (645 - 317) / 2 = 264 and 50 + (505 - 195) / 2 = 205. At the bottom,
// 500 + 155 = 655 would end at 850, past 768, so y becomes 768 - 195 = 573. Left and top have no
// such limit: -400 + 164 stays -236.
INSTANTIATE_TEST_SUITE_P(
    Cases, CenteredPositionTest,
    testing::Values(
        Placement{"centered", QRect(100, 50, 645, 505), kCard, kBigScreen, QPoint(264, 205)},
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
    CaseName);

}  // namespace
