// The program itself on a display whose modes change, driven as a player
// would: menus by their access keys, buttons by the mouse, windows closed by
// their close box (the window manager's delete request).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "tests/e2e_xrandr/dummy_xorg.h"

// Last: Xlib's macros (None, Bool, Status) would break the headers above.
#include <X11/Xlib.h>
#include "tests/support/close_request.h"

namespace {

using namespace std::chrono_literals;
using testsupport::commandOutput;
using testsupport::DummyXorg;

constexpr const char* kMainTitle = "dovrane's 243 liner (ondrel theme)";
constexpr const char* kPayTableTitle = "PAYTABLE";
// The height is also what clickClient subtracts to find the menu bar.
constexpr int kClientWidth = 647, kClientHeight = 469;

// One server serves the whole run, so a display mode left by one test would carry over to the
// next; ProgramTest sets it back at both ends.
DummyXorg* gServer = nullptr;

// The device pixels to the program's pixel: QT_SCALE_FACTOR for the program,
// from TEST_SCALE_FACTOR (a whole number; 1 when unset).
int scale() {
    const char* factor = std::getenv("TEST_SCALE_FACTOR");
    // Text that atoi can't read counts as 0 and so gives 1, and a fraction is cut: "2" gives 2,
    // "1.5" gives 1.
    return factor != nullptr && std::atoi(factor) > 1 ? std::atoi(factor) : 1;
}

// Starts the server before the first test and stops it after the last. Fixtures construct an
// XClient that reads gServer, so the pointer has to be set by then.
class ServerEnvironment : public ::testing::Environment {
public:
    void SetUp() override { gServer = new DummyXorg(); }
    void TearDown() override {
        delete gServer;
        gServer = nullptr;
    }
};

// The last check after the deadline catches a condition that came true during the final sleep.
bool waitFor(const std::function<bool()>& condition, std::chrono::milliseconds limit = 20s) {
    auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
        if (condition()) return true;
        std::this_thread::sleep_for(50ms);
    }
    return condition();
}

// Our own connection to the server, to find and close the program's windows.
class XClient {
public:
    XClient() : display_(XOpenDisplay(gServer->display().c_str())) {}
    ~XClient() {
        if (display_) XCloseDisplay(display_);
    }
    XClient(const XClient&) = delete;
    XClient& operator=(const XClient&) = delete;
    bool connected() const { return display_ != nullptr; }

    // The mapped top-level windows with this title.
    std::vector<Window> windows(const std::string& title) {
        std::vector<Window> found;
        // Only the root's direct children are searched, so a window that a manager had moved into
        // a frame would not be found. The fixture starts no window manager.
        Window root = DefaultRootWindow(display_), parent = 0, *children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(display_, root, &root, &parent, &children, &count)) return found;
        for (unsigned int i = 0; i < count; ++i) {
            XWindowAttributes attributes;
            // Windows that exist but aren't shown are skipped, so "no window" also covers one that
            // has been hidden.
            if (!XGetWindowAttributes(display_, children[i], &attributes) || attributes.map_state != IsViewable)
                continue;
            char* name = nullptr;
            if (XFetchName(display_, children[i], &name) && name) {
                if (title == name) found.push_back(children[i]);
                XFree(name);
            }
        }
        if (children) XFree(children);
        return found;
    }
    std::optional<Window> window(const std::string& title) {
        auto all = windows(title);
        if (all.empty()) return std::nullopt;
        // XQueryTree lists children from the bottom of the stack up, so with several matches this
        // is the lowest one.
        return all.front();
    }

    struct Geometry {
        int x, y, width, height;
    };
    Geometry geometry(Window w) {
        XWindowAttributes a{};
        XGetWindowAttributes(display_, w, &a);
        int x = 0, y = 0;
        Window child = 0;
        // Translated to the root so that the position is on the screen, whatever the window's
        // parent is.
        XTranslateCoordinates(display_, w, DefaultRootWindow(display_), 0, 0, &x, &y, &child);
        return {x, y, a.width, a.height};
    }

    // What the window manager sends when the close box is pressed.
    void requestClose(Window w) { testsupport::sendCloseRequest(display_, w); }

private:
    Display* display_;
};

// Callers that send keys or clicks ignore the text returned, so a failed xdotool shows up only as
// an effect that never comes.
std::string xdotool(const std::string& args) {
    return commandOutput("DISPLAY=" + gServer->display() + " xdotool " + args + " 2>&1");
}

struct Mode {
    int width = 0, height = 0;
};
// Asks the server through xrandr rather than trusting what the program reports. If the output has
// no "current W x H", the result is 0 x 0, which matches no size the tests expect.
Mode currentMode() {
    Mode m;
    std::smatch match;
    std::string out = commandOutput("xrandr -d " + gServer->display() + " --current 2>&1");
    if (std::regex_search(out, match, std::regex(R"(current (\d+) x (\d+))"))) {
        m.width = std::stoi(match[1]);
        m.height = std::stoi(match[2]);
    }
    return m;
}

// One run of the program in a working directory of its own, with a
// statistics record whose speed is chosen (so no first-run message).
class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Skips instead of failing when no server could be started. TearDown still runs after a
        // skip, which is why it checks the pid, the server and the directory.
        if (!gServer || !gServer->running()) GTEST_SKIP() << (gServer ? gServer->error() : "no server");
        commandOutput("xrandr -d " + gServer->display() + " --output DUMMY0 --mode 1024x768 --fb 1024x768 2>&1");
        // Makes sure the reset took effect, since the tests expect the exit to bring back exactly
        // this mode.
        ASSERT_EQ(currentMode().width, 1024);
        char pattern[] = "/tmp/dovrane-run-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        // Written by offset, with low bytes first: 44 + 1 * 256 makes the 300 at offset 18. The
        // other bytes stay zero.
        std::vector<uint8_t> record(24, 0);
        record[4] = 100;  // credit
        record[16] = 2;   // speedSetting
        record[18] = 44;  // speedStep 300
        record[19] = 1;
        std::ofstream(dir_ + "/slotondrel.qzv", std::ios::binary)
            .write(reinterpret_cast<const char*>(record.data()), static_cast<std::streamsize>(record.size()));

        ASSERT_TRUE(x_.connected());
        pid_ = fork();
        if (pid_ == 0) {
            if (chdir(dir_.c_str()) != 0) _exit(126);
            setenv("DISPLAY", gServer->display().c_str(), 1);
            setenv("QT_QPA_PLATFORM", "xcb", 1);
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            // The same factor that clickClient multiplies by; if the two differed, the clicks
            // would miss the buttons.
            setenv("QT_SCALE_FACTOR", std::to_string(scale()).c_str(), 1);
            unsetenv("WAYLAND_DISPLAY");
            std::string out = dir_ + "/out";
            if (!freopen(out.c_str(), "w", stdout) || !freopen(out.c_str(), "a", stderr)) _exit(126);
            execl(DOVRANE_PROGRAM, DOVRANE_PROGRAM, static_cast<char*>(nullptr));
            // _exit leaves without running the test program's exit handlers or flushing output
            // buffers copied by the fork.
            _exit(127);
        }
        ASSERT_GT(pid_, 0);
        // The pid alone doesn't show that the program is usable, so this waits for a viewable main
        // window, and prints the program's output if none comes.
        ASSERT_TRUE(waitFor([&] { return x_.window(kMainTitle).has_value(); })) << output();
        main_ = *x_.window(kMainTitle);
    }

    // A test that failed midway can leave the program running and the mode changed, so both are
    // undone here. After ended() has reaped the process pid_ is -1, and nothing is killed.
    void TearDown() override {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (gServer && gServer->running())
            commandOutput("xrandr -d " + gServer->display() + " --output DUMMY0 --mode 1024x768 --fb 1024x768 2>&1");
        if (!dir_.empty()) std::filesystem::remove_all(dir_);
    }

    std::string output() {
        std::ifstream in(dir_ + "/out");
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    // The exit status once the program has ended, or nothing while it runs.
    std::optional<int> ended() {
        if (exitStatus_) return exitStatus_;
        int status = 0;
        // Without WNOHANG this would block until the program ended, and waitFor could not time
        // out.
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            exitStatus_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            pid_ = -1;
        }
        return exitStatus_;
    }

    void keys(const std::string& sequence) {
        // Focus is set explicitly because no window manager is started here to give it; --sync
        // waits until it has moved.
        xdotool("windowfocus --sync " + std::to_string(main_));
        xdotool("key --delay 150 " + sequence);
    }
    void chooseMenu(const std::string& accessKeys) { keys(accessKeys); }

    // Keys can reach the window before the menu they open has taken the
    // keyboard: what did not take effect is tried again, from a closed menu.
    bool tryUntil(const std::function<void()>& act, const std::function<bool()>& done) {
        // Up to three attempts of five seconds each, so act has to be harmless when repeated. Two
        // Escapes close a submenu as well as the menu that opened it.
        for (int attempt = 0; attempt < 3; ++attempt) {
            act();
            if (waitFor(done, 5s)) return true;
            keys("Escape Escape");
        }
        return false;
    }

    // A point of the main window's client area, below its menu bar, in the
    // program's pixels.
    void clickClient(int x, int y) {
        auto g = x_.geometry(main_);
        // Measured from the real window rather than assumed, since the menu bar's height depends
        // on font and style.
        int menuBar = g.height - kClientHeight * scale();
        xdotool("mousemove --sync " + std::to_string(g.x + x * scale()) + " " +
                std::to_string(g.y + menuBar + y * scale()) + " click 1");
    }
    // The buttons of screenreso, from their definitions (15 twips a pixel).
    void press800() { clickClient((2880 + 1740 + 1545 / 2) / 15, (1320 + 360 + 435 / 2) / 15); }
    // Works out to 3712 / 15 = 247 and 1897 / 15 = 126 in the program's pixels; the 800 button
    // lies on the same row at 5392 / 15 = 359.
    void press640() { clickClient((2880 + 60 + 1545 / 2) / 15, (1320 + 360 + 435 / 2) / 15); }

    void expectCentredOn(int screenWidth, int screenHeight) {
        // The move follows the mode change, so the position is polled rather than read once. On a
        // 640-pixel screen the 647-pixel window is expected at (640 - 647) / 2 = -3, give or take
        // a pixel.
        ASSERT_TRUE(waitFor([&] {
            auto g = x_.geometry(main_);
            return std::abs(g.x - (screenWidth - g.width) / 2) <= 1 &&
                   std::abs(g.y - (screenHeight - g.height) / 2) <= 1;
        }, 5s)) << "window at " << x_.geometry(main_).x << ", " << x_.geometry(main_).y;
    }

    XClient x_;
    std::string dir_;
    pid_t pid_ = -1;
    std::optional<int> exitStatus_;
    Window main_ = 0;
};

// The two ways out of the program; the test runs once for each, as both have to bring the display
// back.
enum class Exit { menu, closeBox };
class ResolutionProgramTest : public ProgramTest, public ::testing::WithParamInterface<Exit> {};

TEST_P(ResolutionProgramTest, panelSwitchesTheDisplayAndTheExitReturnsIt) {
    // Two items answer to c; the first is chosen.
    ASSERT_TRUE(tryUntil([&] { chooseMenu("alt+o c Return");
                             press800(); },
                         [] { return currentMode().width == 800; }))
        << output();
    EXPECT_EQ(currentMode().height, 600);
    expectCentredOn(800, 600);

    // The panel hid itself after the first button, so the menu has to open it again.
    ASSERT_TRUE(tryUntil([&] { chooseMenu("alt+o c Return");
                             press640(); },
                         [] { return currentMode().width == 640; }));
    EXPECT_EQ(currentMode().height, 480);
    expectCentredOn(640, 480);  // wider than the screen: a negative Left

    if (GetParam() == Exit::menu)
        keys("alt+e");
    else
        x_.requestClose(main_);
    ASSERT_TRUE(waitFor([&] { return ended().has_value(); })) << output();
    EXPECT_EQ(*ended(), 0) << output();
    // Read after the process has been reaped, so the mode must have been restored before the
    // program ended.
    Mode back = currentMode();
    EXPECT_EQ(back.width, 1024);
    EXPECT_EQ(back.height, 768);
}

INSTANTIATE_TEST_SUITE_P(Exits, ResolutionProgramTest, ::testing::Values(Exit::menu, Exit::closeBox),
                         [](const auto& p) { return std::string(p.param == Exit::menu ? "exitMenu" : "closeBox"); });

TEST_F(ProgramTest, payTableOutlivesTheMainWindowAndKeepsTheProcess) {
    ASSERT_TRUE(tryUntil([&] { chooseMenu("alt+o p"); }, [&] { return x_.window(kPayTableTitle).has_value(); }))
        << output();
    // Choosing the item again while the pay table is open must not open a second one.
    chooseMenu("alt+o p");
    // A second window that should never appear can't be waited for, so the test allows it a fixed
    // time to show up.
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(x_.windows(kPayTableTitle).size(), 1u);

    x_.requestClose(main_);
    ASSERT_TRUE(waitFor([&] { return !x_.window(kMainTitle).has_value(); })) << output();
    // Gives the process time to end if closing the main window were going to end it.
    std::this_thread::sleep_for(500ms);
    EXPECT_FALSE(ended().has_value()) << output();
    ASSERT_TRUE(x_.window(kPayTableTitle).has_value());
    // The record keeps its 24 bytes while the pay table is still open; file_size throws if the
    // file is gone.
    EXPECT_EQ(std::filesystem::file_size(dir_ + "/slotondrel.qzv"), 24u);

    // With the main window already closed, closing this last window is what lets the process end.
    x_.requestClose(*x_.window(kPayTableTitle));
    ASSERT_TRUE(waitFor([&] { return ended().has_value(); })) << output();
    EXPECT_EQ(*ended(), 0);
}

TEST_F(ProgramTest, exitMenuEndsBothWindowsAtOnce) {
    ASSERT_TRUE(tryUntil([&] { chooseMenu("alt+o p"); }, [&] { return x_.window(kPayTableTitle).has_value(); }))
        << output();
    // Unlike closing the main window, the exit menu doesn't leave the pay table holding the
    // process open.
    keys("alt+e");
    ASSERT_TRUE(waitFor([&] { return ended().has_value(); })) << output();
    EXPECT_EQ(*ended(), 0);
    // Asked over the test's own connection, which outlives the program's.
    EXPECT_FALSE(x_.window(kPayTableTitle).has_value());
    EXPECT_FALSE(x_.window(kMainTitle).has_value());
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new ServerEnvironment);
    // The registered environment now belongs to GoogleTest, which deletes it, so nothing is freed
    // here.
    return RUN_ALL_TESTS();
}
