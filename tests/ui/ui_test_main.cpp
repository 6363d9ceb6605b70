#include "ui/app.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Window tests need the application object, and a store of their own so the
// player's high scores are never read or written. A plain QApplication, not
// the program's: its last-resort catch would hide an error that escaped one
// of our handlers into Qt's event delivery; here such an error reaches the test.
int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (testing::GTEST_FLAG(list_tests))  // test discovery at build time has no display
        return RUN_ALL_TESTS();
    QTemporaryDir storeDir;
    qputenv("BRAMBLEROUTE_REGISTRY", storeDir.filePath(QStringLiteral("registry.sqlite")).toLocal8Bit());
    QApplication application(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(kApplicationTitle));
    return RUN_ALL_TESTS();
}
