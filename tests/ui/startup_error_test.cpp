/*
 * Runs the program against a store with a malformed value and reads the error box it puts up, then
 * checks the same kind of box for an exception thrown inside a running event loop. A modal box
 * blocks its caller, so each test queues a timer beforehand. The timer fires in the box's own
 * loop, copies what is shown into locals and accepts the box, and the checks run once control is
 * back. The tests share the one application object made in main.
 */
#include "ui/app.h"
#include "ui/forms.h"

#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include "tests/ui/broken_store.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Filled while the box is open, since the box may be gone once the run returns; seen stays false
// if the timer finds no message box.
struct SeenBox {
    bool seen = false;
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    int visibleWindows = 0;
};

}

TEST(StartUp, UnreadableStoreShowsTheErrorAndNoWindow)
{
    QTemporaryDir dir;
    const std::string store = dir.filePath(QStringLiteral("registry.sqlite")).toStdString();
    WriteBrokenStore(store);
    qputenv("BRAMBLEROUTE_REGISTRY", QByteArray::fromStdString(store));

    SeenBox box;
    QTimer::singleShot(0, [&] {
        auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!shown)
            return;
        box.seen = true;
        box.caption = shown->windowTitle();
        box.text = shown->text();
        box.icon = shown->icon();
        box.buttons = shown->standardButtons();
        for (QWidget* window : QApplication::topLevelWidgets())
            box.visibleWindows += window->isVisible() && window != shown;
        // Ends the box's loop; until then RunBrambleroute waits for an answer and can't return.
        shown->accept();
    });
    EXPECT_EQ(RunBrambleroute(), 0);

    ASSERT_TRUE(box.seen);
    EXPECT_EQ(box.caption, QStringLiteral("Brambleroute"));
    EXPECT_EQ(box.text, QStringLiteral("'x' is not a valid integer value."));
    EXPECT_EQ(box.icon, QMessageBox::Critical);
    EXPECT_EQ(box.buttons, QMessageBox::Ok);
    EXPECT_EQ(box.visibleWindows, 0);
    EXPECT_EQ(Form1, nullptr);
}

// The store is outside input: markup in a value is shown as the characters
// it is made of, never drawn, and an <img> in it loads nothing.
TEST(StartUp, MarkupInAStoredValueIsShownLiterally)
{
    // Only the part between the square brackets is expected in the message, in quotes; the name
    // before them is not.
    const struct {
        const char* value;
        const char* shown;
    } cases[] = {
        {"Bob[<b>7</b>]", "'<b>7</b>' is not a valid integer value."},
        {"Eve[<img src=\"/tmp/x.png\">]", "'<img src=\"/tmp/x.png\">' is not a valid integer value."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        QTemporaryDir dir;
        const std::string store = dir.filePath(QStringLiteral("registry.sqlite")).toStdString();
        WriteBrokenStore(store, c.value);
        qputenv("BRAMBLEROUTE_REGISTRY", QByteArray::fromStdString(store));

        bool seen = false;
        QString text;
        // Starts at a value the last check rejects, so a box without a label matching the text
        // fails too.
        Qt::TextFormat labelFormat = Qt::AutoText;
        // A local timer rather than a static singleShot: it dies with this round, so a timeout
        // that never fired can't write later to locals that are gone.
        QTimer answer;
        answer.setSingleShot(true);
        QObject::connect(&answer, &QTimer::timeout, [&] {
            auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!shown)
                return;
            seen = true;
            text = shown->text();
            // The label that draws the text decides how it is read.
            for (const QLabel* label : shown->findChildren<QLabel*>())
                if (label->text() == text)
                    labelFormat = label->textFormat();
            shown->accept();
        });
        answer.start(0);
        EXPECT_EQ(RunBrambleroute(), 0);

        ASSERT_TRUE(seen);
        EXPECT_EQ(text, QString::fromUtf8(c.shown));
        EXPECT_EQ(labelFormat, Qt::PlainText);
    }
}

// An exception out of an event handler is shown and the loop goes on.
TEST(EventLoop, HandlerErrorIsShownAndTheLoopGoesOn)
{
    QWidget mainWindow;  // closing the box must not look like closing the last window
    mainWindow.show();
    QString shownText;
    QTimer::singleShot(0, [] { throw std::runtime_error("Device not open"); });
    // Queued behind the throwing timer, so it runs in the nested loop of the box which that error
    // opens.
    QTimer::singleShot(0, [&] {
        if (auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shownText = shown->text();
            shown->accept();
        }
    });
    bool goesOn = false;
    QTimer::singleShot(10, [&] {
        goesOn = true;
        QApplication::quit();
    });
    QApplication::exec();
    EXPECT_EQ(shownText, QStringLiteral("Device not open."));
    EXPECT_TRUE(goesOn);
}

int main(int argc, char** argv)
{
    // Takes the test library's own flags out of argv, so list_tests is known below and the
    // application doesn't get them.
    testing::InitGoogleTest(&argc, argv);
    if (testing::GTEST_FLAG(list_tests))  // test discovery at build time has no display
        return RUN_ALL_TESTS();
    TApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
