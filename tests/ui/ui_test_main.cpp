#include "app.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

// Window tests need the application object, and a store of their own so the
// player's high scores are never read or written.
int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (testing::GTEST_FLAG(list_tests))  // test discovery at build time has no display
        return RUN_ALL_TESTS();
    QTemporaryDir storeDir;
    qputenv("BRAMBLEROUTE_REGISTRY", storeDir.filePath(QStringLiteral("registry.sqlite")).toLocal8Bit());
    TApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
