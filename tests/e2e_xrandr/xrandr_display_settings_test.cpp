// XrandrDisplaySettings and the display-mode module against a real X server
// whose modes change, checked with the xrandr tool as a person would.
#include "platform/xrandr_display_settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "displaymode/mod_change_res.h"
#include "dummy_xorg.h"

namespace {

using displaymode::DevMode;
using displaymode::MODchangeRes;
using platform::XrandrDisplaySettings;
using testsupport::commandOutput;
using testsupport::DummyXorg;

DummyXorg* gServer = nullptr;

class ServerEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        gServer = new DummyXorg();
        // The layer's default is the display the program runs on.
        if (gServer->running()) setenv("DISPLAY", gServer->display().c_str(), 1);
    }
    void TearDown() override {
        delete gServer;
        gServer = nullptr;
    }
};

struct Screen {
    int width = 0, height = 0;            // the screen
    std::string activeMode;               // the output's mode in force, "800x600"
    std::vector<std::string> modeNames;   // the output's modes in xrandr's order
};

Screen queryScreen() {
    Screen s;
    std::string out = commandOutput("xrandr -d " + gServer->display() + " --current 2>&1");
    std::smatch m;
    if (std::regex_search(out, m, std::regex(R"(current (\d+) x (\d+))"))) {
        s.width = std::stoi(m[1]);
        s.height = std::stoi(m[2]);
    }
    bool inOutput = false;
    std::regex modeLine(R"(^\s+(\d+x\d+i?)\s+(.*)$)");
    size_t pos = 0;
    while (pos < out.size()) {
        size_t end = out.find('\n', pos);
        std::string line = out.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
        pos = end == std::string::npos ? out.size() : end + 1;
        if (line.rfind("DUMMY0 ", 0) == 0) {
            inOutput = true;
            continue;
        }
        if (!line.empty() && line[0] != ' ') inOutput = false;
        if (inOutput && std::regex_match(line, m, modeLine)) {
            s.modeNames.push_back(m[1]);
            if (std::string(m[2]).find('*') != std::string::npos) s.activeMode = m[1];
        }
    }
    return s;
}

// Runs the xrandr tool on the test's server, as a person at the display would.
void xrandr(const std::string& args) { commandOutput("xrandr -d " + gServer->display() + " " + args + " 2>&1"); }

// Sets the output's mode (and the screen to its size) behind the layer's back.
void setModeByHand(const std::string& size) { xrandr("--output DUMMY0 --mode " + size + " --fb " + size); }

// A change of the size alone; 0 x 0 asks for the mode the server started in.
DevMode sizeChange(uint32_t width, uint32_t height) {
    DevMode mode{};
    mode.dmFields = displaymode::kWidthAndHeight;
    mode.dmPelsWidth = width;
    mode.dmPelsHeight = height;
    return mode;
}

class XrandrTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!gServer || !gServer->running()) GTEST_SKIP() << (gServer ? gServer->error() : "no server");
        resetServer();
        Screen s = queryScreen();
        ASSERT_EQ(s.activeMode, "1024x768");
        ASSERT_EQ(s.width, 1024);
    }
    void TearDown() override {
        if (gServer && gServer->running()) resetServer();
    }
    static void resetServer() {
        setModeByHand("1024x768");
        xrandr("--delmode DUMMY0 700x500");
        xrandr("--rmmode 700x500");
    }
    static void expectScreen(int width, int height) {
        Screen s = queryScreen();
        EXPECT_EQ(s.width, width);
        EXPECT_EQ(s.height, height);
        EXPECT_EQ(s.activeMode, std::to_string(width) + "x" + std::to_string(height));
    }
};

TEST_F(XrandrTest, enumeratesTheModesOfTheLitOutput) {
    XrandrDisplaySettings settings;
    std::vector<std::string> listed;
    DevMode mode{};
    int32_t i = 0;
    for (; settings.enumDisplaySettings(i, mode); ++i) {
        listed.push_back(std::to_string(mode.dmPelsWidth) + "x" + std::to_string(mode.dmPelsHeight) +
                         ((mode.dmDisplayFlags & displaymode::kDmInterlaced) ? "i" : ""));
        EXPECT_STREQ(mode.dmDeviceName, "DUMMY0");
        EXPECT_EQ(mode.dmBitsPerPel, 24u);
        EXPECT_EQ(mode.dmSize, sizeof(DevMode));
        if (listed.back() == "1024x768") {
            EXPECT_EQ(mode.dmDisplayFrequency, 60u);
        }
    }
    // xrandr prints modes of one size and several rates on one line.
    std::vector<std::string> sizes = listed;
    sizes.erase(std::unique(sizes.begin(), sizes.end()), sizes.end());
    EXPECT_EQ(sizes, queryScreen().modeNames);
    for (const char* wanted : {"1024x768", "800x600", "640x480"})
        EXPECT_NE(std::find(listed.begin(), listed.end(), wanted), listed.end()) << wanted;

    // Past the last mode the record stays as the last mode left it.
    DevMode before = mode;
    EXPECT_FALSE(settings.enumDisplaySettings(i, mode));
    EXPECT_FALSE(settings.enumDisplaySettings(-1, mode));
    EXPECT_EQ(std::memcmp(&before, &mode, sizeof mode), 0);
}

TEST_F(XrandrTest, bothButtonsTakeEffectAndRestoreReturnsToTheStartingMode) {
    XrandrDisplaySettings settings;
    MODchangeRes module(settings);
    module.changeResolution(800.0f, 600.0f);
    expectScreen(800, 600);
    module.changeResolution(640.0f, 480.0f);
    expectScreen(640, 480);
    module.changeResolution(800.0f, 600.0f);
    expectScreen(800, 600);
    module.restoreResolution(0, 0);
    expectScreen(1024, 768);
    // A second restore has nothing left to undo.
    module.restoreResolution(0, 0);
    expectScreen(1024, 768);
}

TEST_F(XrandrTest, theSameButtonTwiceKeepsTheModeAndRestoreStillReturns) {
    XrandrDisplaySettings settings;
    MODchangeRes module(settings);
    for (int press = 0; press < 2; ++press) {
        module.changeResolution(640.0f, 480.0f);
        expectScreen(640, 480);
    }
    module.restoreResolution(0, 0);
    expectScreen(1024, 768);
}

// What the program found at its first change is what it returns to, even
// when the display stood elsewhere than the largest mode.
TEST_F(XrandrTest, restoreReturnsToTheModeFoundAtTheFirstChange) {
    setModeByHand("800x600");
    expectScreen(800, 600);
    XrandrDisplaySettings settings;
    MODchangeRes module(settings);
    module.restoreResolution(0, 0);  // no change yet: nothing moves
    expectScreen(800, 600);
    module.changeResolution(640.0f, 480.0f);
    expectScreen(640, 480);
    module.restoreResolution(0, 0);
    expectScreen(800, 600);
}

TEST_F(XrandrTest, aSizeTheOutputLacksChangesNothing) {
    XrandrDisplaySettings settings;
    DevMode mode = sizeChange(1000, 700);
    EXPECT_EQ(settings.changeDisplaySettings(mode, 0), XrandrDisplaySettings::kChangeBadMode);
    expectScreen(1024, 768);

    MODchangeRes module(settings);
    module.changeResolution(800.0f, 600.0f);
    module.changeResolution(1000.0f, 700.0f);
    expectScreen(800, 600);
    module.restoreResolution(0, 0);
    expectScreen(1024, 768);
}

TEST_F(XrandrTest, aSizeLargerThanTheScreenGrowsTheScreenToFit) {
    // Starting small: the way back to the largest mode needs a larger screen.
    setModeByHand("640x480");
    expectScreen(640, 480);
    XrandrDisplaySettings settings;
    DevMode mode = sizeChange(1024, 768);
    EXPECT_EQ(settings.changeDisplaySettings(mode, 0), XrandrDisplaySettings::kChangeSuccessful);
    expectScreen(1024, 768);
    mode = sizeChange(0, 0);
    EXPECT_EQ(settings.changeDisplaySettings(mode, 0), XrandrDisplaySettings::kChangeSuccessful);
    expectScreen(640, 480);
}

// The mode to return to has gone from the server by the time of the restore:
// the server refuses, the refusal is caught, and the program goes on.
TEST_F(XrandrTest, aRefusedRestoreFailsQuietlyAndLeavesTheDisplay) {
    xrandr("--newmode 700x500 29.00 700 728 800 900 500 503 513 525 -hsync +vsync");
    xrandr("--addmode DUMMY0 700x500");
    setModeByHand("700x500");
    expectScreen(700, 500);

    XrandrDisplaySettings settings;
    MODchangeRes module(settings);
    module.changeResolution(800.0f, 600.0f);
    expectScreen(800, 600);
    xrandr("--delmode DUMMY0 700x500");
    xrandr("--rmmode 700x500");

    DevMode restore = sizeChange(0, 0);
    EXPECT_EQ(settings.changeDisplaySettings(restore, 0), XrandrDisplaySettings::kChangeFailed);
    expectScreen(800, 600);
    // The connection is still good for the next change.
    module.changeResolution(640.0f, 480.0f);
    expectScreen(640, 480);
}

// With the output switched off there is no mode to list or change.
TEST_F(XrandrTest, anOutputWithoutACrtcHasNoModes) {
    xrandr("--output DUMMY0 --off");
    XrandrDisplaySettings settings;
    DevMode mode{};
    EXPECT_FALSE(settings.enumDisplaySettings(0, mode));
    mode = sizeChange(800, 600);
    EXPECT_EQ(settings.changeDisplaySettings(mode, 0), XrandrDisplaySettings::kChangeFailed);
    EXPECT_EQ(queryScreen().activeMode, "");
}

// Without an X server every call fails quietly and the module goes on.
TEST(XrandrWithoutDisplayTest, failsQuietly) {
    std::string name;
    for (int n = 900; n < 1000 && name.empty(); ++n) {
        struct stat st;
        std::string socket = "/tmp/.X11-unix/X" + std::to_string(n);
        if (stat(socket.c_str(), &st) != 0) name = ":" + std::to_string(n);
    }
    ASSERT_FALSE(name.empty());
    XrandrDisplaySettings settings(name.c_str());
    DevMode mode{};
    EXPECT_FALSE(settings.enumDisplaySettings(0, mode));
    mode = sizeChange(800, 600);
    EXPECT_EQ(settings.changeDisplaySettings(mode, 0), XrandrDisplaySettings::kChangeFailed);
    MODchangeRes module(settings);
    module.changeResolution(800.0f, 600.0f);
    module.restoreResolution(0, 0);
    EXPECT_EQ(module.devMode().dmPelsWidth, 0u);
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new ServerEnvironment);
    return RUN_ALL_TESTS();
}
