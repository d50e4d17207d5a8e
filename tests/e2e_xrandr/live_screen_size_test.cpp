// Right after a change of mode the live size is the new one, though Qt has
// not yet read the events that tell its QScreen.
#include "platform/live_screen_size.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <cstdlib>
#include <memory>

#include "dummy_xorg.h"

namespace {

using testsupport::commandOutput;
using testsupport::DummyXorg;

TEST(LiveScreenSizeTest, followsAChangeOfModeAtOnce) {
    DummyXorg server;
    if (!server.running()) GTEST_SKIP() << server.error();
    setenv("DISPLAY", server.display().c_str(), 1);
    int argc = 1;
    char name[] = "live_screen_size_test";
    char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "xcb");
    auto app = std::make_unique<QGuiApplication>(argc, argv);

    EXPECT_EQ(platform::liveScreenSize(), QSize(1024, 768));
    std::string xrandr = "xrandr -d " + server.display() + " --output DUMMY0 ";
    commandOutput(xrandr + "--mode 800x600 --fb 800x600");
    EXPECT_EQ(platform::liveScreenSize(), QSize(800, 600));
    commandOutput(xrandr + "--mode 640x480 --fb 640x480");
    EXPECT_EQ(platform::liveScreenSize(), QSize(640, 480));
    app.reset();
}

TEST(LiveScreenSizeTest, isEmptyOffX) {
    // No application at all, and one on a platform that is not X.
    EXPECT_FALSE(platform::liveScreenSize().has_value());
    int argc = 1;
    char name[] = "live_screen_size_test";
    char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    EXPECT_FALSE(platform::liveScreenSize().has_value());
}

}  // namespace
