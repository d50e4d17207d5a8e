// The program under a real window manager (openbox) on an Xvfb of the
// test's own, at the device pixel ratios of 1080p and 4K laptops: the framed
// window opens centred and wholly on the screen without a jump, the manager
// is offered no maximise, the program answers the manager's pings within a
// second all through a spin at the slowest speed, and the close box pressed
// in the middle of that spin still leaves the paid spin in the record.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/x_server.h"

// Last: Xlib's macros (None, Bool, Status) would break the headers above.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include "tests/support/ping_client.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// findClient compares the whole title, so a change to the program's caption makes SetUp time out.
constexpr const char* kMainTitle = "dovrane's 243 liner (ondrel theme)";
// click() subtracts this, scaled, from the real client height to find how tall the menu bar is.
constexpr int kClientHeight = 469;  // logical pixels, below the menu bar

struct Desktop {
    const char* name;
    const char* screen;   // Xvfb's -screen
    int width, height;    // device pixels
    // An empty string makes spawn remove the variable from the child's environment rather than set
    // it to nothing.
    const char* scaleFactor;  // QT_SCALE_FACTOR, or empty
    int xftDpi;           // 0: none set
    // Stated by hand and used to turn logical into device pixels, so it must agree with the two
    // fields above: 144 dpi over the usual 96 gives 1.5.
    double ratio;         // the device pixel ratio Qt takes from the two
};

const Desktop kDesktops[] = {
    {"scale1", "1024x768x24", 1024, 768, "", 0, 1.0},
    {"qtScaleFactor2", "1400x1100x24", 1400, 1100, "2", 0, 2.0},
    {"xftDpi144", "1400x1100x24", 1400, 1100, "", 144, 1.5},
};

// Polls every 20 ms and asks once more after the deadline, so a condition that came true during
// the last sleep still counts. The condition may have side effects: findClient stores the window
// and ended() reaps the process.
bool waitFor(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
    const auto deadline = Clock::now() + limit;
    while (Clock::now() < deadline) {
        if (condition()) return true;
        std::this_thread::sleep_for(20ms);
    }
    return condition();
}

// Reads a list of 32-bit items from a window property. The result is empty when the property is
// missing, has another type or format, or can't be read, so callers test the size. At most length
// items are returned and a longer list is cut without notice.
std::vector<unsigned long> property(Display* d, Window w, const char* name, Atom type, long length = 64) {
    Atom actual = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::vector<unsigned long> values;
    // Xlib hands format 32 data over as an array of long, even where a long has 64 bits, which is
    // why the cast below is to unsigned long and not to a 32-bit type.
    if (XGetWindowProperty(d, w, XInternAtom(d, name, False), 0, length, False, type, &actual, &format, &count,
                           &after, &data) == Success &&
        actual == type && format == 32 && data)
        values.assign(reinterpret_cast<unsigned long*>(data), reinterpret_cast<unsigned long*>(data) + count);
    if (data) XFree(data);
    return values;
}

// Starts a program in dir with its output appended to log, and returns its pid at once. A failed
// fork returns -1, which stop() ignores. Failures in the child can only be seen as exit status:
// 126 when the directory or log can't be used, 127 when the program can't be run.
pid_t spawn(const std::vector<std::string>& argv, const std::vector<std::pair<std::string, std::string>>& env,
            const std::string& dir, const std::string& log) {
    const pid_t pid = fork();
    if (pid != 0) return pid;
    for (const auto& [name, value] : env) {
        if (value.empty())
            unsetenv(name.c_str());
        else
            setenv(name.c_str(), value.c_str(), 1);
    }
    if (chdir(dir.c_str()) != 0) _exit(126);
    // Both streams open the same file in append mode, so neither overwrites what the other has
    // written.
    if (!freopen(log.c_str(), "a", stdout) || !freopen(log.c_str(), "a", stderr)) _exit(126);
    std::vector<char*> args;
    // execvp wants char* but doesn't modify the strings, and argv outlives the call, so the cast
    // pointers stay valid.
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    execvp(args[0], args.data());
    _exit(127);
}

// Kills and reaps the process, then marks the pid as gone so that a second call does nothing. The
// guard matters: kill with pid -1 would signal every process the user may signal.
void stop(pid_t& pid) {
    if (pid <= 0) return;
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    pid = -1;
}

// The fields of the 24-byte statistics file in file order: four 4-byte values, two 2-byte values
// and one more 4-byte value.
struct Record {
    int32_t gamesPlayed, credit, totalWon, totalWagered;
    int16_t speedSetting, speedStep;
    int32_t totalInvested;
    // A quantity that a completed spin leaves alone whatever it wins. From credit 100 and invested
    // 100 it is 0; after a stake of 25 and a win of 10 the credit is 85, and 85 - 100 + 25 - 10 is
    // 0 again.
    int64_t balance() const {
        return int64_t{credit} - totalInvested + totalWagered - totalWon;
    }
};

// Writes byte by byte with the lowest first, so the file doesn't depend on struct padding or on
// the machine's byte order: a speedStep of 150 becomes the bytes 150 and 0.
void writeRecord(const std::string& path, const Record& r) {
    std::vector<uint8_t> bytes;
    auto put = [&](int64_t v, int width) {
        for (int i = 0; i < width; ++i) bytes.push_back(static_cast<uint8_t>((v >> (8 * i)) & 0xff));
    };
    put(r.gamesPlayed, 4), put(r.credit, 4), put(r.totalWon, 4), put(r.totalWagered, 4);
    put(r.speedSetting, 2), put(r.speedStep, 2), put(r.totalInvested, 4);
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), 24);
}

// Gives nothing when the file is missing or shorter than 24 bytes. Values are put together
// unsigned and then narrowed, which brings negative numbers back with their sign.
std::optional<Record> readRecord(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> b(24);
    if (!in.read(reinterpret_cast<char*>(b.data()), 24)) return std::nullopt;
    auto get = [&](size_t at, int width) {
        uint64_t v = 0;
        for (int i = 0; i < width; ++i) v |= uint64_t{b[at + static_cast<size_t>(i)]} << (8 * i);
        return v;
    };
    return Record{static_cast<int32_t>(get(0, 4)), static_cast<int32_t>(get(4, 4)), static_cast<int32_t>(get(8, 4)),
                  static_cast<int32_t>(get(12, 4)), static_cast<int16_t>(get(16, 2)),
                  static_cast<int16_t>(get(18, 2)), static_cast<int32_t>(get(20, 4))};
}

class WindowManagerTest : public ::testing::TestWithParam<Desktop> {
protected:
    // The order is needed: the server first, then the dpi resource that Qt reads as it starts,
    // then the window manager so that it is there to frame the window, then the record, and the
    // program last.
    void SetUp() override {
        const Desktop& desktop = GetParam();
        server_ = std::make_unique<testsupport::Xvfb>(desktop.screen);
        ASSERT_TRUE(server_->running()) << "Xvfb did not start";
        display_ = XOpenDisplay(server_->display().c_str());
        ASSERT_NE(display_, nullptr);
        root_ = DefaultRootWindow(display_);
        if (desktop.xftDpi > 0) {
            const std::string resources = "Xft.dpi:\t" + std::to_string(desktop.xftDpi) + "\n";
            XChangeProperty(display_, root_, XA_RESOURCE_MANAGER, XA_STRING, 8, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(resources.data()),
                            static_cast<int>(resources.size()));
            // Waits until the server has handled the property, because the program reads it over a
            // connection of its own.
            XSync(display_, False);
        }
        char pattern[] = "/tmp/dovrane-desktop-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        // Home, config and cache all point into the temporary directory, so the user's own
        // settings don't leak into the run. The empty WAYLAND_DISPLAY is removed for the children.
        const std::vector<std::pair<std::string, std::string>> session{
            {"DISPLAY", server_->display()}, {"HOME", dir_}, {"XDG_CONFIG_HOME", dir_ + "/config"},
            {"XDG_CACHE_HOME", dir_ + "/cache"}, {"WAYLAND_DISPLAY", ""}};
        windowManager_ = spawn({"openbox", "--sm-disable"}, session, dir_, dir_ + "/openbox.log");
        ASSERT_TRUE(waitFor([&] { return windowManagerRuns(); }, 20s)) << log("openbox.log");

        writeRecord(dir_ + "/slotondrel.qzv", start_);
        auto env = session;
        env.insert(env.end(), {{"QT_QPA_PLATFORM", "xcb"}, {"SDL_AUDIODRIVER", "dummy"},
                               {"QT_SCALE_FACTOR", desktop.scaleFactor}});
        program_ = spawn({DOVRANE_PROGRAM}, env, dir_, dir_ + "/program.log");
        ASSERT_TRUE(waitFor([&] { return findClient(); }, 30s)) << log("program.log");
    }

    // Runs even when an ASSERT in SetUp stopped halfway, so each step copes with something that
    // never started. The clients go before the server they are connected to, and the directory
    // goes last because the processes write their logs there.
    void TearDown() override {
        stop(program_);
        stop(windowManager_);
        if (display_) XCloseDisplay(display_);
        server_.reset();
        if (!dir_.empty()) std::filesystem::remove_all(dir_);
    }

    // A running manager names a helper window on the root, and that window carries the same
    // property pointing at itself. Comparing the two rejects a value on the root that no such
    // window confirms.
    bool windowManagerRuns() {
        const auto check = property(display_, root_, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
        return check.size() == 1 &&
               property(display_, static_cast<Window>(check[0]), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW) == check;
    }

    // The program's main window, once the manager lists it, has framed it
    // and it is viewable.
    bool findClient() {
        for (unsigned long w : property(display_, root_, "_NET_CLIENT_LIST", XA_WINDOW, 256)) {
            char* name = nullptr;
            const bool ours = XFetchName(display_, static_cast<Window>(w), &name) && name && kMainTitle == std::string(name);
            if (name) XFree(name);
            XWindowAttributes a{};
            // The frame extents are required here because frameRect reads all four with at(),
            // which throws if they are absent.
            if (ours && XGetWindowAttributes(display_, static_cast<Window>(w), &a) && a.map_state == IsViewable &&
                property(display_, static_cast<Window>(w), "_NET_FRAME_EXTENTS", XA_CARDINAL).size() == 4) {
                client_ = static_cast<Window>(w);
                return true;
            }
        }
        return false;
    }

    struct Rect {
        int x, y, width, height;
    };
    Rect clientRect() {
        XWindowAttributes a{};
        XGetWindowAttributes(display_, client_, &a);
        int x = 0, y = 0;
        Window child = 0;
        // A framed window's own x and y are relative to the frame, so its origin is translated to
        // root coordinates instead.
        XTranslateCoordinates(display_, client_, root_, 0, 0, &x, &y, &child);
        return {x, y, a.width, a.height};
    }
    Rect frameRect() {
        const auto e = property(display_, client_, "_NET_FRAME_EXTENTS", XA_CARDINAL);  // left, right, top, bottom
        const Rect c = clientRect();
        const int l = static_cast<int>(e.at(0)), r = static_cast<int>(e.at(1));
        const int t = static_cast<int>(e.at(2)), b = static_cast<int>(e.at(3));
        return {c.x - l, c.y - t, c.width + l + r, c.height + t + b};
    }

    // A point of the client area below the menu bar, in logical pixels.
    void click(int x, int y) {
        const double ratio = GetParam().ratio;
        const Rect c = clientRect();
        // What remains above the scaled client area is the menu bar. At ratio 1.5 the client area
        // is 469 * 1.5 = 703.5, rounded to 704 device pixels.
        const int menuBar = c.height - static_cast<int>(kClientHeight * ratio + 0.5);
        const int at_x = c.x + static_cast<int>(x * ratio), at_y = c.y + menuBar + static_cast<int>(y * ratio);
        // With --sync, xdotool waits for the pointer to arrive before it clicks.
        const std::string command = "DISPLAY=" + server_->display() + " xdotool mousemove --sync " +
                                    std::to_string(at_x) + " " + std::to_string(at_y) + " click 1";
        ASSERT_EQ(std::system(command.c_str()), 0);
    }

    // What a pager sends when the close box is pressed on its behalf: the
    // manager passes it on as WM_DELETE_WINDOW.
    void closeThroughTheWindowManager() {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = client_;
        event.xclient.message_type = XInternAtom(display_, "_NET_CLOSE_WINDOW", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = CurrentTime;
        event.xclient.data.l[1] = 2;  // a pager
        // The message goes to the root window with the substructure masks, because that is where a
        // window manager listens for such requests; the program itself doesn't receive it.
        XSendEvent(display_, root_, False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
        // No reply is awaited, so without the flush the request could stay in Xlib's buffer.
        XFlush(display_);
    }

    // Gives the exit status, or nothing while the program runs. A process can be reaped only once,
    // so the status is kept for later calls, and program_ is reset so that TearDown can't signal a
    // pid the system has reused. Death by a signal reads as 128 plus its number, so SIGKILL gives
    // 137.
    std::optional<int> ended() {
        int status = 0;
        if (program_ > 0 && waitpid(program_, &status, WNOHANG) == program_) {
            program_ = -1;
            status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
        return status_;
    }

    std::string log(const std::string& name) {
        std::ifstream in(dir_ + "/" + name);
        return name + ":\n" + std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // Credit and invested are both 100, so the balance starts at 0.
    const Record start_{3, 100, 0, 0, 7, 150, 100};  // speed 7: the longest spin
    std::unique_ptr<testsupport::Xvfb> server_;
    Display* display_ = nullptr;
    Window root_ = 0;
    Window client_ = 0;
    std::string dir_;
    pid_t windowManager_ = -1;
    pid_t program_ = -1;
    std::optional<int> status_;
};

TEST_P(WindowManagerTest, framedWindowOpensCentredWhollyOnTheScreenWithoutAJump) {
    const Desktop& desktop = GetParam();
    const Rect first = frameRect();
    // Leaves time for a late move, such as one made after the frame is added, to show up in the
    // second reading.
    std::this_thread::sleep_for(500ms);
    const Rect frame = frameRect();
    EXPECT_EQ(frame.x, first.x) << "the window moved after it showed";
    EXPECT_EQ(frame.y, first.y) << "the window moved after it showed";
    // The frame is centred, not the client area, so the title bar's height counts. Two pixels
    // allow for rounding.
    EXPECT_NEAR(frame.x, (desktop.width - frame.width) / 2.0, 2.0);
    EXPECT_NEAR(frame.y, (desktop.height - frame.height) / 2.0, 2.0);
    EXPECT_GE(frame.x, 0);
    EXPECT_GE(frame.y, 0);
    EXPECT_LE(frame.x + frame.width, desktop.width);
    EXPECT_LE(frame.y + frame.height, desktop.height);
    // The client area has its design size at the screen's ratio.
    EXPECT_NEAR(clientRect().width, 647 * desktop.ratio, 1.0);

    std::vector<std::string> actions;
    for (unsigned long atom : property(display_, client_, "_NET_WM_ALLOWED_ACTIONS", XA_ATOM)) {
        char* name = XGetAtomName(display_, static_cast<Atom>(atom));
        actions.emplace_back(name ? name : "");
        if (name) XFree(name);
    }
    // Also proves that the list was read: with an empty list the refusals below would hold without
    // meaning anything.
    EXPECT_NE(std::find(actions.begin(), actions.end(), "_NET_WM_ACTION_CLOSE"), actions.end());
    for (const char* refused : {"_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT",
                                "_NET_WM_ACTION_RESIZE"})
        EXPECT_EQ(std::find(actions.begin(), actions.end(), refused), actions.end()) << refused;
}

TEST_P(WindowManagerTest, pingsAreAnsweredThroughASpinAndTheCloseBoxThenSavesThePaidSpin) {
    testsupport::PingClient pings(server_->display(), client_, 50ms);
    ASSERT_TRUE(pings.connected());
    std::this_thread::sleep_for(300ms);
    // Taken before the click, so the measured time includes running xdotool and can't come out
    // shorter than the spin.
    const auto pressed = Clock::now();
    // The middle of the button in twips, divided by 15: 1297 / 15 = 86 and 6420 / 15 = 428 logical
    // pixels. At ratio 1.5 that is 129 and 642 device pixels.
    click((600 + 1395 / 2) / 15, (6120 + 600 / 2) / 15);  // play(1): a stake of 25
    // Well inside the animation, which takes 4.4 s at speed 7.
    std::this_thread::sleep_for(1200ms);
    closeThroughTheWindowManager();
    ASSERT_TRUE(waitFor([&] { return ended().has_value(); }, 30s)) << log("program.log");
    const auto gone = Clock::now();
    pings.stop();
    EXPECT_EQ(*ended(), 0) << log("program.log");
    // The close waited for the spin: it was in the middle of the animation.
    EXPECT_GT(gone - pressed, 3s);

    // Every ping sent while the program ran was answered within a second
    // (those of its last second may have met the window gone).
    int sent = 0;
    for (const auto& p : pings.pings()) sent += p.sent >= pressed && p.sent <= gone - 1s;
    // Guards the next check, since a longest wait over few or no pings would prove little.
    EXPECT_GT(sent, 30);
    const auto longest = pings.longestWait(pressed, gone - 1s, gone);
    EXPECT_LT(longest, 1s) << "a ping waited " << std::chrono::duration_cast<std::chrono::milliseconds>(longest).count()
                           << " ms";

    const auto end = readRecord(dir_ + "/slotondrel.qzv");
    ASSERT_TRUE(end.has_value());
    EXPECT_EQ(end->gamesPlayed, start_.gamesPlayed + 1);
    EXPECT_EQ(end->totalWagered, start_.totalWagered + 25);
    EXPECT_EQ(end->totalInvested, start_.totalInvested);
    // The win is random, so credit and totalWon can't be predicted one by one; the balance shows
    // that they agree with the stake.
    EXPECT_EQ(end->balance(), start_.balance());
    EXPECT_EQ(end->speedSetting, start_.speedSetting);
}

INSTANTIATE_TEST_SUITE_P(Desktops, WindowManagerTest, ::testing::ValuesIn(kDesktops),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
