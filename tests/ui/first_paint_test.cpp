// The start-up hook that runs work once the first window has painted.
#include "ui/first_paint.h"

#include <QPaintEvent>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

class NotingWindow : public QWidget {
public:
    explicit NotingWindow(Log& log) : log_(log) { resize(60, 40); }

protected:
    void paintEvent(QPaintEvent*) override { log_.push_back("paint"); }

private:
    Log& log_;
};

TEST(FirstPaint, WorkRunsOnceAfterTheFirstWindowPainted)
{
    Log log;
    AfterFirstPaint([&log] { log.push_back("work"); });
    NotingWindow window(log);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_TRUE(QTest::qWaitFor([&] { return log.size() >= 2; }, 2000));
    EXPECT_EQ(Log(log.begin(), log.begin() + 2), (Log{"paint", "work"}));

    // Later paints of this or another window leave it be.
    NotingWindow second(log);
    second.show();
    window.repaint();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&second));
    QTest::qWait(50);
    EXPECT_EQ(std::count(log.begin(), log.end(), "work"), 1);
}

}  // namespace
