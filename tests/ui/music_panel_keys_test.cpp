// The music panel from the keyboard: the bar's keys, and the keys once the
// panel that held the focus is hidden.
#include "tests/ui/music_panel_fixture.h"

using audio::PlayerMode;

TEST_F(MusicPanel, KeyboardOnTheBar)
{
    EXPECT_EQ(Marked(), "") << "no mark without the focus";
    QTest::keyClick(window, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), form->MediaPlayer1);
    EXPECT_EQ(Marked(), "Play");
    QTest::keyClick(window, Qt::Key_Space);
    EXPECT_TRUE(device->calls.empty()) << "nothing open: Space does nothing";
    EXPECT_TRUE(showings.empty());

    Choose(QStringLiteral("/music/tune.mid"));
    device->calls.clear();
    QTest::keyClick(window, Qt::Key_Right);
    EXPECT_EQ(Marked(), "Pause");
    QTest::keyClick(window, Qt::Key_Space);
    EXPECT_TRUE(device->calls.empty()) << "Pause is disabled";
    QTest::keyClick(window, Qt::Key_Left);
    QTest::keyClick(window, Qt::Key_Left);
    EXPECT_EQ(Marked(), "Play");
    QTest::keyClick(window, Qt::Key_Space);
    QTest::keyClick(window, Qt::Key_Right);
    QTest::keyClick(window, Qt::Key_Space);
    QTest::keyClick(window, Qt::Key_Right);
    QTest::keyClick(window, Qt::Key_Right);
    EXPECT_EQ(Marked(), "Stop");
    QTest::keyClick(window, Qt::Key_Space);
    EXPECT_EQ(device->calls, (std::vector<std::string>{"Play", "Pause", "Stop"}));
    EXPECT_EQ(Buttons(), (Enabled{true, false, false}));
    EXPECT_EQ(QApplication::focusWidget(), form->MediaPlayer1) << "the focus stays on the bar";
    EXPECT_TRUE(showings.empty());
}

namespace {

enum class FocusBy {
    Click,
    Tab
};

class HiddenBar : public MusicPanel, public testing::WithParamInterface<FocusBy> { };

}

// Hiding the panel takes the keyboard focus back to the main window, however
// the bar got it: the arrows move no hidden mark, and Space opens the name
// entry instead of playing hidden music.
TEST_P(HiddenBar, KeysGoToTheMainWindow)
{
    auto focusTheBar = [this] {
        if (GetParam() == FocusBy::Click)
            ClickBar(BarButton::Pause);  // disabled: the click only gives the focus
        else
            QTest::keyClick(window, Qt::Key_Tab);
    };
    Choose(QStringLiteral("/music/tune.mid"));
    ClickBar(BarButton::Play);
    ClickBar(BarButton::Stop);
    focusTheBar();
    ASSERT_EQ(QApplication::focusWidget(), form->MediaPlayer1);
    ASSERT_EQ(Marked(), "Play");
    ASSERT_EQ(device->mode, PlayerMode::Ready);
    device->calls.clear();

    PressAndRelease(form->Image3);
    ASSERT_FALSE(form->Panel1->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), form) << "the focus stayed on the hidden bar";
    QTest::keyClick(window, Qt::Key_Right);  // a mark that heard these would end on Pause
    QTest::keyClick(window, Qt::Key_Right);
    QTest::keyClick(window, Qt::Key_Left);
    PressAndRelease(form->Image3);
    focusTheBar();
    ASSERT_EQ(QApplication::focusWidget(), form->MediaPlayer1);
    EXPECT_EQ(Marked(), "Play") << "the arrows moved the hidden mark";

    PressAndRelease(form->Image3);
    EXPECT_EQ(QApplication::focusWidget(), form) << "the focus stayed on the hidden bar";
    Then(Type("Ann"));
    QTest::keyClick(window, Qt::Key_Space);
    EXPECT_TRUE(device->calls.empty()) << "a key reached the hidden player";
    EXPECT_EQ(device->mode, PlayerMode::Ready);
    ASSERT_EQ(showings.size(), 1u) << "Space did not open the name entry";
    EXPECT_EQ(showings[0].window, form5);
}

INSTANTIATE_TEST_SUITE_P(FocusBy, HiddenBar, testing::Values(FocusBy::Click, FocusBy::Tab),
                         [](const testing::TestParamInfo<FocusBy>& info) {
                             return std::string(info.param == FocusBy::Click ? "AfterAClickOnTheBar" : "AfterTab");
                         });
