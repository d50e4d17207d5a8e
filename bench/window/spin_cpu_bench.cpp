// The game's CPU during one spin as a player starts it: the whole game, as
// the program builds it (app/real_game.h), on an Xvfb of its own, a click
// on "Bet 1", timed from the click until the spin has been paid. CPU time is
// the process's, every thread included (the sound's too); the X server's own
// work is not in it. Spins at speeds 2 and 7 are interleaved; the medians of
// the CPU time, the wall time and their ratio (the share of one core) are
// printed beside the goal for speed 2, and beside a baseline run in the same
// process: the same spin's reel moves without their presentation time, which
// is what the moves themselves cost.
// Usage: spin_cpu_bench [RUNS]
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <sys/resource.h>
#include <vector>
#include "app/real_game.h"
#include "machine/reel_animation.h"
#include "machine/speed_table.h"
#include "tests/fakes/fake_services.h"
#include "tests/support/work_cost.h"
#include "tests/support/xvfb_application.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kGoalShareAtSpeed2 = 0.12;

struct Sample {
    double cpuMs;
    double wallMs;
    double serverCpuMs;
};

pid_t serverPid = -1;

template <typename F>
Sample measure(F&& run) {
    const testsupport::WorkCost cost = testsupport::costOf(run, serverPid);
    return {1e3 * cost.cpuSeconds, 1e3 * cost.wallSeconds(), 1e3 * cost.serverCpuSeconds};
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Lets the win animations of the last spin run a while, as between a
// player's clicks; not measured.
void pause(int ms) {
    const auto end = Clock::now() + std::chrono::milliseconds(ms);
    while (Clock::now() < end) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

std::string loadAverage() {
    std::ifstream f("/proc/loadavg");
    std::string one, five, fifteen;
    f >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    testsupport::XvfbApplication app(argc, argv);
    if (!app.running()) return 1;
    serverPid = app.server().pid();

    QTemporaryDir dir;
    const std::string record = QDir(dir.path()).filePath("slotondrel.qzv").toStdString();
    {
        // Credit for every spin, speed 2 chosen: no first-run message.
        const unsigned char bytes[24] = {0, 0, 0, 0, 0x40, 0x42, 0x0f, 0, 0, 0, 0, 0,
                                         0, 0, 0, 0, 2,    0,    44,   1, 0, 0, 0, 0};
        std::ofstream(record, std::ios::binary).write(reinterpret_cast<const char*>(bytes), sizeof bytes);
    }

    RealGame game(record);
    game.form.Form_Load();
    game.window.show();
    if (!QTest::qWaitForWindowExposed(&game.window)) return 1;
    game.sound.open();
    platform::QtToolkit& toolkit = game.toolkit;
    auto* bet1 = static_cast<QAbstractButton*>(game.window.control("play", 1));
    machine::MachineState& state = game.form.game().state();

    const std::string loadBefore = loadAverage();
    const int speeds[] = {2, 7};
    std::map<int, std::vector<double>> cpu, wall, share, movesCpu, serverCpu;
    fakes::FakeSound silent;
    for (int i = 0; i < runs; ++i) {
        for (const int speed : speeds) {
            state.speedSetting = static_cast<int16_t>(speed);
            state.speedStep = machine::speedStepFor(state.speedSetting);
            const Sample spin = measure([&] { bet1->click(); });
            cpu[speed].push_back(spin.cpuMs);
            wall[speed].push_back(spin.wallMs);
            share[speed].push_back(spin.cpuMs / spin.wallMs);
            serverCpu[speed].push_back(spin.serverCpuMs);
            pause(200);

            toolkit.setReelMovePresentation(std::chrono::microseconds(0));
            const Sample moves = measure([&] { machine::animateReels(state, toolkit, silent); });
            toolkit.setReelMovePresentation(platform::QtToolkit::kReelMovePresentation);
            movesCpu[speed].push_back(moves.cpuMs);
            pause(50);
        }
    }

    std::printf("runs: %d each, interleaved, medians (Xvfb); load average %s before, %s after\n", runs,
                loadBefore.c_str(), loadAverage().c_str());
    std::printf("%-6s %10s %12s %14s %16s %18s %15s\n", "speed", "wall ms", "game CPU ms", "share of core",
                "moves alone ms", "CPU / moves alone", "X server CPU ms");
    for (const int speed : speeds) {
        const double c = median(cpu[speed]), m = median(movesCpu[speed]);
        std::printf("%-6d %10.0f %12.1f %13.1f%% %16.1f %18.2f %15.0f", speed, median(wall[speed]), c,
                    100.0 * median(share[speed]), m, c / m, median(serverCpu[speed]));
        if (speed == 2) std::printf("   (goal: at most %.0f%% of a core)", 100.0 * kGoalShareAtSpeed2);
        std::printf("\n");
    }
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    std::printf("peak memory after the spins: %ld KiB\n", usage.ru_maxrss);
    return 0;
}
