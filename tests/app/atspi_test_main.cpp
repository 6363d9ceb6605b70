// The main of the programs that read the game through the accessibility bus.

#include "tests/app/atspi_client.h"

#include <QGuiApplication>
#include <QtGlobal>

#include <gtest/gtest.h>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

int main(int argc, char** argv)
{
#ifdef __SANITIZE_ADDRESS__
    // The leak check is for the game the test starts, which inherits it. The
    // client's own memory is libatspi's and GLib's, which now and then leave a
    // copied object name behind when a rename arrives as the test ends.
    __lsan_disable();
#endif
    testing::InitGoogleTest(&argc, argv);
    // Only for the picture resources; the program under test draws on the display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const int result = RUN_ALL_TESTS();
    // Takes what the bus still delivers and lets libatspi free what it holds,
    // so the leak check of the sanitized build sees only what is ours.
    atspiclient::Listen();
    atspi_exit();
    return result;
}
