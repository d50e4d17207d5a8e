// The main of a gtest program for the real window: one QApplication on
// the offscreen platform (never the session's display) for every test.
#include <QApplication>
#include <cstdlib>
#include <gtest/gtest.h>
#include "assets/asset_resources.h"

int main(int argc, char** argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::unsetenv("DISPLAY");
    QApplication app(argc, argv);
    initAssetResources();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
