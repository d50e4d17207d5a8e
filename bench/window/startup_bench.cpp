// What a player waits for and what the game holds: the time from exec until
// the window is painted, and the peak memory, of the game beside a bare Qt
// widgets window of the same size started the same way, on an Xvfb of the
// benchmark's own (optionally with openbox on it). Runs of the two are
// interleaved; the medians and their ratios are printed.
//
// The paint is seen by the server: X Damage on the root window reports every
// drawing into any window; the window counts as painted when the drawing
// since it was mapped covers 90 % of its area. The map time is printed too,
// since the gap between map and paint is where a slow first paint shows.
// Peak memory is the child's maximum resident set, taken when it ends after
// it has settled (no CPU time used for 200 ms, at least 300 ms after the
// paint), so that what start-up does after the first paint counts too.
//
// Usage: startup_bench DOVRANE243 BARE_WINDOW [RUNS] [--openbox]
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>
#include "tests/support/x_server.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kPaintedShare = 0.9;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Run {
    double mappedMs = -1;
    double paintedMs = -1;
    long maxRssKb = 0;
};

// Which pixels of one rectangle of the screen have been drawn.
class Coverage {
public:
    void reset(int x, int y, int width, int height) {
        x_ = x;
        y_ = y;
        width_ = std::max(0, width);
        height_ = std::max(0, height);
        drawn_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), false);
        count_ = 0;
    }
    void add(int x, int y, int width, int height) {
        const int left = std::max(x, x_), right = std::min(x + width, x_ + width_);
        const int top = std::max(y, y_), bottom = std::min(y + height, y_ + height_);
        for (int row = top; row < bottom; ++row)
            for (int col = left; col < right; ++col) {
                const auto i = static_cast<size_t>(row - y_) * static_cast<size_t>(width_) +
                               static_cast<size_t>(col - x_);
                if (!drawn_[i]) {
                    drawn_[i] = true;
                    ++count_;
                }
            }
    }
    double share() const {
        const double area = static_cast<double>(width_) * static_cast<double>(height_);
        return area > 0 ? static_cast<double>(count_) / area : 0.0;
    }

private:
    int x_ = 0, y_ = 0, width_ = 0, height_ = 0;
    std::vector<bool> drawn_;
    long count_ = 0;
};

class PaintWatch {
public:
    explicit PaintWatch(const std::string& name) : display_(XOpenDisplay(name.c_str())) {
        if (display_ == nullptr) return;
        int error = 0;
        if (!XDamageQueryExtension(display_, &damageEvent_, &error)) {
            XCloseDisplay(display_);
            display_ = nullptr;
            return;
        }
        root_ = DefaultRootWindow(display_);
        XSelectInput(display_, root_, SubstructureNotifyMask);
        damage_ = XDamageCreate(display_, root_, XDamageReportRawRectangles);
        XSync(display_, False);
    }
    ~PaintWatch() {
        if (display_ != nullptr) XCloseDisplay(display_);
    }
    bool ok() const { return display_ != nullptr; }

    // Forgets every event so far: the next window mapped is the program's.
    void forget() { XSync(display_, True); }

    // Waits (10 s at most) for the first top-level window to be mapped and then
    // painted; fills in both times.
    void waitForPaint(Clock::time_point start, Run& run) {
        const auto deadline = Clock::now() + std::chrono::seconds(10);
        const int fd = ConnectionNumber(display_);
        Coverage coverage;
        while (Clock::now() < deadline) {
            while (XPending(display_) > 0) {
                XEvent event;
                XNextEvent(display_, &event);
                if (event.type == MapNotify && run.mappedMs < 0 && !event.xmap.override_redirect &&
                    event.xmap.event == root_) {
                    run.mappedMs = msSince(start);
                    window_ = event.xmap.window;
                    XWindowAttributes a;
                    if (XGetWindowAttributes(display_, window_, &a) == 0) return;
                    coverage.reset(a.x, a.y, a.width + 2 * a.border_width, a.height + 2 * a.border_width);
                } else if (event.type == ConfigureNotify && run.mappedMs >= 0 &&
                           event.xconfigure.window == window_) {
                    const XConfigureEvent& c = event.xconfigure;
                    coverage.reset(c.x, c.y, c.width + 2 * c.border_width, c.height + 2 * c.border_width);
                } else if (event.type == damageEvent_ + XDamageNotify && run.mappedMs >= 0) {
                    const auto& d = reinterpret_cast<const XDamageNotifyEvent&>(event);
                    coverage.add(d.area.x, d.area.y, d.area.width, d.area.height);
                    if (coverage.share() >= kPaintedShare) {
                        run.paintedMs = msSince(start);
                        return;
                    }
                }
            }
            fd_set fds;
            FD_ZERO(&fds);
            FD_SET(fd, &fds);
            timeval timeout{0, 2000};
            ::select(fd + 1, &fds, nullptr, nullptr, &timeout);
        }
    }

private:
    Display* display_ = nullptr;
    Window root_ = 0;
    Window window_ = 0;
    Damage damage_ = 0;
    int damageEvent_ = 0;
};

// The CPU time a process has used so far, in clock ticks; nullopt once gone.
std::optional<long> cpuTicks(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line)) return std::nullopt;
    const size_t close = line.rfind(')');
    if (close == std::string::npos) return std::nullopt;
    // After the name: state is field 3; utime and stime are fields 14 and 15.
    std::vector<std::string> fields;
    size_t at = close + 2;
    while (at < line.size() && fields.size() < 13) {
        const size_t end = line.find(' ', at);
        fields.push_back(line.substr(at, end - at));
        if (end == std::string::npos) break;
        at = end + 1;
    }
    if (fields.size() < 13) return std::nullopt;
    return std::stol(fields[11]) + std::stol(fields[12]);
}

// Until the program has used no CPU for 200 ms, 300 ms at the least and 3 s
// at the most.
void waitUntilSettled(pid_t pid) {
    const auto start = Clock::now();
    std::optional<long> before = cpuTicks(pid);
    auto stillSince = Clock::now();
    while (msSince(start) < 3000) {
        ::usleep(20000);
        const std::optional<long> now = cpuTicks(pid);
        if (!now) return;
        if (now != before) {
            before = now;
            stillSince = Clock::now();
        }
        if (msSince(start) >= 300 && msSince(stillSince) >= 200) return;
    }
}

Run runOnce(PaintWatch& screen, const std::string& program, const std::string& xDisplay) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("startup_bench_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    {
        // A record with a speed chosen: no first-run message.
        const unsigned char record[24] = {0, 0, 0, 0, 100, 0, 0, 0, 0, 0, 0, 0,
                                          0, 0, 0, 0, 2,   0, 44, 1, 100, 0, 0, 0};
        std::ofstream(dir / "slotondrel.qzv", std::ios::binary)
            .write(reinterpret_cast<const char*>(record), sizeof record);
    }
    screen.forget();
    Run run;
    const auto start = Clock::now();
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (::chdir(dir.c_str()) != 0) ::_exit(126);
        ::setenv("DISPLAY", xDisplay.c_str(), 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        ::setenv("QT_QPA_PLATFORM", "xcb", 1);
        std::freopen("/dev/null", "w", stderr);
        ::execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    screen.waitForPaint(start, run);
    waitUntilSettled(pid);
    ::kill(pid, SIGTERM);
    int status = 0;
    rusage usage{};
    for (int i = 0; i < 500; ++i) {
        if (::wait4(pid, &status, WNOHANG, &usage) == pid) break;
        if (i == 499) {
            ::kill(pid, SIGKILL);
            ::wait4(pid, &status, 0, &usage);
        }
        ::usleep(10000);
    }
    std::filesystem::remove_all(dir);
    run.maxRssKb = usage.ru_maxrss;
    return run;
}

template <typename T>
T median(std::vector<T> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

std::string loadAverage() {
    std::ifstream f("/proc/loadavg");
    std::string one, five, fifteen;
    f >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

// openbox on the benchmark's server, for as long as this object lives.
class WindowManager {
public:
    explicit WindowManager(const std::string& display) {
        pid_ = ::fork();
        if (pid_ == 0) {
            ::setenv("DISPLAY", display.c_str(), 1);
            std::freopen("/dev/null", "w", stderr);
            std::freopen("/dev/null", "w", stdout);
            ::execlp("openbox", "openbox", "--sm-disable", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::usleep(500000);
    }
    ~WindowManager() { testsupport::stopServer(pid_); }
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;

private:
    pid_t pid_ = -1;
};

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    const bool openbox = std::erase(args, "--openbox") > 0;
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: %s DOVRANE243 BARE_WINDOW [RUNS] [--openbox]\n", argv[0]);
        return 2;
    }
    const int runs = args.size() > 2 ? std::max(1, std::atoi(args[2].c_str())) : 9;
    // Each program starts in a directory of its own.
    const std::string game = std::filesystem::absolute(args[0]).string();
    const std::string bare = std::filesystem::absolute(args[1]).string();
    testsupport::Xvfb server;
    if (!server.running()) {
        std::fprintf(stderr, "no Xvfb\n");
        return 1;
    }
    std::optional<WindowManager> wm;
    if (openbox) wm.emplace(server.display());
    PaintWatch screen(server.display());
    if (!screen.ok()) {
        std::fprintf(stderr, "no X Damage on the server\n");
        return 1;
    }

    const std::string loadBefore = loadAverage();
    std::vector<double> gamePaint, barePaint, gameMap, bareMap;
    std::vector<long> gameKb, bareKb;
    runOnce(screen, bare, server.display());  // warms the caches of both
    runOnce(screen, game, server.display());
    for (int i = 0; i < runs; ++i) {
        const Run bareRun = runOnce(screen, bare, server.display());
        const Run gameRun = runOnce(screen, game, server.display());
        for (const auto& [run, who] : {std::pair{bareRun, "the bare window"}, std::pair{gameRun, "the game"}}) {
            if (run.paintedMs < 0) {
                std::fprintf(stderr, "%s was not %s\n", who, run.mappedMs < 0 ? "shown" : "painted");
                return 1;
            }
        }
        barePaint.push_back(bareRun.paintedMs);
        gamePaint.push_back(gameRun.paintedMs);
        bareMap.push_back(bareRun.mappedMs);
        gameMap.push_back(gameRun.mappedMs);
        bareKb.push_back(bareRun.maxRssKb);
        gameKb.push_back(gameRun.maxRssKb);
    }

    const double gPaint = median(gamePaint), bPaint = median(barePaint);
    const double gMap = median(gameMap), bMap = median(bareMap);
    const long gKb = median(gameKb), bKb = median(bareKb);
    std::printf("runs: %d each, interleaved, medians (Xvfb%s); load average %s before, %s after\n", runs,
                openbox ? " with openbox" : "", loadBefore.c_str(), loadAverage().c_str());
    std::printf("%-12s %16s %12s %16s\n", "program", "first paint ms", "mapped ms", "peak memory KiB");
    std::printf("%-12s %16.1f %12.1f %16ld\n", "dovrane243", gPaint, gMap, gKb);
    std::printf("%-12s %16.1f %12.1f %16ld\n", "bare window", bPaint, bMap, bKb);
    std::printf("%-12s %16.2f %12.2f %16.2f   (goal: at most 1.3 for the first paint and the memory)\n", "ratio",
                gPaint / bPaint, gMap / bMap, static_cast<double>(gKb) / static_cast<double>(bKb));
    return 0;
}
