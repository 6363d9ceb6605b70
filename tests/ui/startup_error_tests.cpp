/*
 * Writes a small SQLite store holding one value that can't be read as a number, starts the program
 * on it and checks the error box, the return value and that no other window shows. A second test
 * throws from a timer and checks that the event loop survives. In both, a timer queued before the
 * blocking call answers the box from inside its modal loop and leaves its findings in locals for
 * the checks that follow.
 */
#include "app.h"
#include "forms.h"

#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

namespace {

// A store in the on-disk layout whose value "0" has no number in its brackets.
void WriteBrokenStore(const std::string& file)
{
    sqlite3* db = nullptr;
    // A failed ASSERT leaves only this helper, which must return void for it; the calling test
    // carries on.
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    // Each level of the path is a key row of its own, and the value row repeats the root and full
    // path of the deepest one.
    const char* sql = R"(
        CREATE TABLE registry_keys (root TEXT NOT NULL, path TEXT NOT NULL COLLATE NOCASE,
            PRIMARY KEY (root, path));
        CREATE TABLE registry_values (root TEXT NOT NULL, path TEXT NOT NULL COLLATE NOCASE,
            name TEXT NOT NULL COLLATE NOCASE, type INTEGER NOT NULL, data BLOB NOT NULL,
            PRIMARY KEY (root, path, name));
        INSERT INTO registry_keys VALUES ('HKEY_LOCAL_MACHINE', 'SOFTWARE'),
            ('HKEY_LOCAL_MACHINE', 'SOFTWARE\Marrowfield'),
            ('HKEY_LOCAL_MACHINE', 'SOFTWARE\Marrowfield\BRAMBLEROUTE');
        INSERT INTO registry_values VALUES ('HKEY_LOCAL_MACHINE', 'SOFTWARE\Marrowfield\BRAMBLEROUTE',
            '0', 1, CAST(X'426F625B785D00' AS BLOB));
    )";
    char* error = nullptr;
    // EXPECT rather than ASSERT, so the message is freed and the database closed even if a
    // statement fails; sqlite3_free does nothing with the null left by success.
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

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
        // The list also holds hidden windows and the box itself; neither counts, and each other
        // visible window adds 1.
        for (QWidget* window : QApplication::topLevelWidgets())
            box.visibleWindows += window->isVisible() && window != shown;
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

// An exception out of an event handler is shown and the loop goes on.
TEST(EventLoop, HandlerErrorIsShownAndTheLoopGoesOn)
{
    QWidget mainWindow;  // closing the box must not look like closing the last window
    mainWindow.show();
    QString shownText;
    // Thrown without a full stop; the box is expected to show the text with one added.
    QTimer::singleShot(0, [] { throw std::runtime_error("Device not open"); });
    QTimer::singleShot(0, [&] {
        if (auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shownText = shown->text();
            shown->accept();
        }
    });
    bool goesOn = false;
    // This quit is what ends exec below, as the main window stays open; reaching it shows that
    // timers still run after the error.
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
    testing::InitGoogleTest(&argc, argv);
    if (testing::GTEST_FLAG(list_tests))  // test discovery at build time has no display
        return RUN_ALL_TESTS();
    // Widgets need an application object, so it is made before the tests run and outlives them.
    TApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
