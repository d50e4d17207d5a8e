// Start-up until the window is mapped, and peak memory, of the game beside a
// bare Qt widgets window of the same size started the same way, on an Xvfb
// of the benchmark's own. Several runs of each, interleaved; medians and
// their ratios. Usage: startup_bench DOVRANE243 BARE_WINDOW [RUNS]
#include <X11/Xlib.h>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>
#include "tests/support/x_server.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Run {
    double startupMs;
    long maxRssKb;
};

// Waits for the first top-level window to be mapped; false after 10 s.
bool waitForMap(Display* display) {
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    const int fd = ConnectionNumber(display);
    while (Clock::now() < deadline) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && !event.xmap.override_redirect) return true;
        }
        fd_set fds;
        FD_ZERO(&fds);
        FD_SET(fd, &fds);
        timeval timeout{0, 5000};
        ::select(fd + 1, &fds, nullptr, nullptr, &timeout);
    }
    return false;
}

Run runOnce(Display* display, const std::string& program, const std::string& xDisplay) {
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
    XSync(display, True);  // forget earlier events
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
    const bool mapped = waitForMap(display);
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    // Let it paint and settle, then close it.
    ::usleep(300000);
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
    return {mapped ? ms : -1.0, usage.ru_maxrss};
}

template <typename T>
T median(std::vector<T> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s DOVRANE243 BARE_WINDOW [RUNS]\n", argv[0]);
        return 2;
    }
    const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 9;
    // Each program starts in a directory of its own.
    const std::string game = std::filesystem::absolute(argv[1]).string();
    const std::string bare = std::filesystem::absolute(argv[2]).string();
    testsupport::Xvfb server;
    if (!server.running()) {
        std::fprintf(stderr, "no Xvfb\n");
        return 1;
    }
    Display* display = XOpenDisplay(server.display().c_str());
    if (display == nullptr) return 1;
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);

    std::vector<double> gameMs, bareMs;
    std::vector<long> gameKb, bareKb;
    runOnce(display, bare, server.display());  // warms the caches of both
    runOnce(display, game, server.display());
    for (int i = 0; i < runs; ++i) {
        const Run bareRun = runOnce(display, bare, server.display());
        const Run gameRun = runOnce(display, game, server.display());
        if (bareRun.startupMs < 0 || gameRun.startupMs < 0) {
            std::fprintf(stderr, "%s was not shown\n", bareRun.startupMs < 0 ? "the bare window" : "the game");
            return 1;
        }
        bareMs.push_back(bareRun.startupMs);
        gameMs.push_back(gameRun.startupMs);
        bareKb.push_back(bareRun.maxRssKb);
        gameKb.push_back(gameRun.maxRssKb);
    }
    XCloseDisplay(display);

    const double gMs = median(gameMs), bMs = median(bareMs);
    const long gKb = median(gameKb), bKb = median(bareKb);
    std::printf("runs: %d each, medians (Xvfb)\n", runs);
    std::printf("%-12s %14s %16s\n", "program", "start-up ms", "peak memory KiB");
    std::printf("%-12s %14.1f %16ld\n", "dovrane243", gMs, gKb);
    std::printf("%-12s %14.1f %16ld\n", "bare window", bMs, bKb);
    std::printf("%-12s %14.2f %16.2f   (goal: at most 1.3 for both)\n", "ratio", gMs / bMs,
                static_cast<double>(gKb) / static_cast<double>(bKb));
    return 0;
}
