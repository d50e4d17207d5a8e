// One spin's animation in the real window on an Xvfb of its own, at each
// speed, two ways side by side in one run: as the game paces it now (a plain
// sleep to each move's slot on a timer slack of 1 us, the window system's
// events let through every 15 ms) and as it did before (a sleep, then a spin
// on the clock for the last 150 us of each move, on the default slack, with
// no event let through until the spin ends).
// BM_spinCost: the spin's wall time and the process's CPU share during it.
// BM_spinPing: the longest a _NET_WM_PING waits for its answer, with a ping
// sent every 10 ms from a connection of its own (that traffic costs CPU of
// its own, so the cost is measured without it).
#include <QTest>
#include <benchmark/benchmark.h>
#include <sys/prctl.h>
#include <algorithm>
#include <cstdio>
#include <map>
#include <thread>
#include "machine/reel_animation.h"
#include "platform/qt_toolkit.h"
#include "platform/tamblor_window.h"
#include "platform/window_definitions.h"
#include "tests/fakes/fake_services.h"
#include "tests/fakes/fake_toolkit.h"
#include "tests/support/reel_spin.h"
#include "tests/support/shown_window.h"
#include "tests/support/work_cost.h"
#include "tests/support/xvfb_application.h"
// Last: Xlib's macros break the headers above.
#include "tests/support/ping_client.h"

namespace {

using Clock = std::chrono::steady_clock;

platform::TamblorWindow* window = nullptr;
platform::QtToolkit* toolkit = nullptr;
testsupport::PingClient* pinger = nullptr;

// The moves as they were paced before, for the figures beside today's.
class EarlierMoves : public fakes::FakeToolkit {
public:
    void moveReel(int reel, double top) override {
        using namespace std::chrono;
        const auto start = steady_clock::now();
        QWidget* strip = window->strip(reel);
        strip->move(0, platform::pixels(top));
        strip->parentWidget()->repaint();
        const auto deadline = start + platform::QtToolkit::kReelMovePresentation;
        constexpr auto kSpin = microseconds(150);
        if (deadline - steady_clock::now() > kSpin) std::this_thread::sleep_until(deadline - kSpin);
        while (steady_clock::now() < deadline) {
        }
    }
};

struct Figures {
    double wall = 0, cpu = 0, longestPing = 0;
    int spins = 0;
};
std::map<std::pair<int, bool>, Figures> costs, pings;  // (speed, earlier)

struct Spin {
    double wall, cpu, longestPing;
};

Spin spinOnce(int speed, bool earlier, int number) {
    EarlierMoves earlierMoves;
    machine::Toolkit& moves = earlier ? static_cast<machine::Toolkit&>(earlierMoves) : *toolkit;
    // The UI thread's timer slack as each way had it.
    ::prctl(PR_SET_TIMERSLACK, earlier ? 50000UL : 1000UL, 0UL, 0UL, 0UL);
    machine::MachineState game = testsupport::reelSpin(speed, number);
    fakes::FakeSound sound;
    QTest::qWait(50);  // what came before is answered and painted first
    const testsupport::WorkCost cost = testsupport::costOf([&] { machine::animateReels(game, moves, sound); });
    QTest::qWait(100);  // answers still owed come once the event loop runs
    return {cost.wallSeconds(), cost.cpuSeconds,
            std::chrono::duration<double>(pinger->longestWait(cost.start, cost.end, Clock::now())).count()};
}

// range(0): speed; range(1): 1 for the earlier pacing. Each spin is added
// to `f`; pings are sent all through when `pinging`.
void spinAndAdd(benchmark::State& state, bool pinging, Figures& f) {
    const int speed = static_cast<int>(state.range(0));
    const bool earlier = state.range(1) == 1;
    pinger->setSending(pinging);
    for (auto _ : state) {
        const Spin s = spinOnce(speed, earlier, f.spins);
        state.SetIterationTime(s.wall);
        f.wall += s.wall;
        f.cpu += s.cpu;
        f.longestPing = std::max(f.longestPing, s.longestPing);
        ++f.spins;
    }
    pinger->setSending(false);
}

std::pair<int, bool> speedAndPacing(const benchmark::State& state) {
    return {static_cast<int>(state.range(0)), state.range(1) == 1};
}

void BM_spinCost(benchmark::State& state) {
    Figures& f = costs[speedAndPacing(state)];
    spinAndAdd(state, false, f);
    state.counters["cpu_share"] = f.cpu / f.wall;
}
BENCHMARK(BM_spinCost)
    ->ArgsProduct({benchmark::CreateDenseRange(2, 7, 1), {1, 0}})
    ->ArgNames({"speed", "earlier"})
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_spinPing(benchmark::State& state) {
    Figures& f = pings[speedAndPacing(state)];
    spinAndAdd(state, true, f);
    state.counters["longest_ping_ms"] = f.longestPing * 1000;
}
BENCHMARK(BM_spinPing)
    ->ArgsProduct({benchmark::CreateDenseRange(2, 7, 1), {1, 0}})
    ->ArgNames({"speed", "earlier"})
    ->Iterations(2)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void printRatios() {
    std::printf("\nspeed | spin wall time: before   now   now/before | CPU share: before  now  now/before"
                " | longest unanswered ping: before   now\n");
    for (int speed = 2; speed <= 7; ++speed) {
        const Figures& cb = costs[{speed, true}];
        const Figures& cn = costs[{speed, false}];
        const Figures& pb = pings[{speed, true}];
        const Figures& pn = pings[{speed, false}];
        if (cb.spins == 0 || cn.spins == 0) continue;
        const double wb = cb.wall / cb.spins, wn = cn.wall / cn.spins;
        const double sb = cb.cpu / cb.wall, sn = cn.cpu / cn.wall;
        std::printf("  %d   |               %6.3f s %6.3f s  %6.3f    |       %5.1f %% %5.1f %%  %5.2f     |"
                    "                    %6.0f ms %4.0f ms\n",
                    speed, wb, wn, wn / wb, 100 * sb, 100 * sn, sn / sb, 1000 * pb.longestPing,
                    1000 * pn.longestPing);
    }
}

}  // namespace

int main(int argc, char** argv) {
    testsupport::XvfbApplication app(argc, argv);
    if (!app.running()) return 1;
    testsupport::ShownWindow shown;
    if (!shown.show()) return 1;
    window = &shown.window;
    toolkit = &shown.toolkit;
    testsupport::PingClient ping(app.server().display(), shown.window.winId(), std::chrono::milliseconds(10));
    if (!ping.connected()) return 1;
    pinger = &ping;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    ping.stop();
    printRatios();
    return 0;
}
