// What the win display costs in the real window while a big win animates:
// the CPU time of one tick of each timer (the tick, then the repaint it
// causes), and the share of one core that the four timers take together at
// their real intervals. Runs under an Xvfb of its own; with --offscreen on
// Qt's offscreen platform instead.
//
// The win: stops 21 1 16 2 8 at 243 ways,
//     H  T  H  V  P
//     P  B  P  Q  S
//     S  K  B  B  H
// the portrait on five reels through three balls, the harp on five reels,
// two scatters: every one of the four animations has cells to draw.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <QWindow>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "assets/asset_resources.h"
#include "tests/support/work_cost.h"
#include "tests/support/x_server.h"
#include "platform/tamblor_window.h"
#include "tests/windisplay_window/form_window.h"
#include "platform/window_system_setup.h"

namespace {

using machine::Timer;

struct BigWin : wintest::FormWindow {
    BigWin() : FormWindow(wintest::playableRecord(100000)) {
        random.queueStops({21, 1, 16, 2, 8});
        form.play_Click(1);
        QCoreApplication::processEvents();  // the window painted once
    }
    bool allRunning() const {
        for (Timer t : wintest::TimerGate::kTimers)
            if (!window.timer(t)->isActive()) return false;
        return true;
    }
};

BigWin* gWin = nullptr;
pid_t gServerPid = -1;  // the Xvfb, when the window is on one

// Counts the repaints of the main window: a tick that changes an overlay
// asks for one, which Qt delivers to the window as an update request.
class RepaintCounter : public QObject {
public:
    int64_t count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::UpdateRequest || event->type() == QEvent::UpdateLater) {
            ++count;
        }
        return QObject::eventFilter(watched, event);
    }
};

// One tick through the QTimer and the repaint it causes, with real ticks
// held back: the tick posts its update request at once, and the events run
// after it deliver it and paint. The blinking's pause beat changes nothing
// and asks for no repaint.
void BM_Tick(benchmark::State& state, Timer timer) {
    if (!gWin->allRunning()) {
        state.SkipWithError("the scripted spin did not start every animation");
        return;
    }
    QTimer* t = gWin->window.timer(timer);
    RepaintCounter repaints;
    gWin->window.installEventFilter(&repaints);
    for (auto _ : state) {
        gWin->gate.fire(t);
        QCoreApplication::processEvents();
    }
    gWin->window.removeEventFilter(&repaints);
    state.counters["repaints_per_tick"] =
        benchmark::Counter(static_cast<double>(repaints.count) / static_cast<double>(state.iterations()));
}
BENCHMARK_CAPTURE(BM_Tick, Timerkrell, Timer::Timerkrell)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Tick, timerballflash, Timer::timerballflash)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Tick, Timerscatter, Timer::Timerscatter)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Tick, Timerflash, Timer::Timerflash)->Unit(benchmark::kMicrosecond);

// The share of one core taken by the process while the event loop runs for
// three seconds; the X server's share beside it.
struct Share {
    double process = 0, server = 0;
};
Share coreShareOver3s() {
    const testsupport::WorkCost cost = testsupport::costOf(
        [] {
            QEventLoop loop;
            QTimer::singleShot(3000, &loop, &QEventLoop::quit);
            loop.exec();
        },
        gServerPid);
    const double seconds = cost.wallSeconds();
    return {cost.cpuSeconds / seconds, cost.serverCpuSeconds / seconds};
}

void reportShare(benchmark::State& state, const Share& share) {
    state.counters["core_pct"] = 100.0 * share.process;
    if (gServerPid > 0) state.counters["xvfb_pct"] = 100.0 * share.server;
}

// The real thing: the four timers fire at 60, 100, 10 and 100 ms and every
// tick is delivered and painted. Nothing else happens in the window.
void BM_BigWinCoreShare(benchmark::State& state) {
    if (!gWin->allRunning()) {
        state.SkipWithError("the scripted spin did not start every animation");
        return;
    }
    Share share;
    const int64_t ticks0 = gWin->gate.realTicks();
    for (auto _ : state) {
        gWin->gate.setHoldingBack(false);
        share = coreShareOver3s();
        gWin->gate.setHoldingBack(true);
    }
    reportShare(state, share);
    state.counters["ticks"] = static_cast<double>(gWin->gate.realTicks() - ticks0);
}
BENCHMARK(BM_BigWinCoreShare)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The event loop's own part: the four timers run at their intervals but
// every tick is dropped before it reaches the window, so nothing is drawn.
void BM_TimersWithoutTicksCoreShare(benchmark::State& state) {
    Share share;
    for (auto _ : state) share = coreShareOver3s();
    reportShare(state, share);
}
BENCHMARK(BM_TimersWithoutTicksCoreShare)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The baseline: the same window with the four timers stopped, the event
// loop idle. The timers' own share is the difference.
void BM_IdleWindowCoreShare(benchmark::State& state) {
    Share share;
    for (auto _ : state) {
        for (Timer t : wintest::TimerGate::kTimers) gWin->window.timer(t)->stop();
        share = coreShareOver3s();
        for (Timer t : wintest::TimerGate::kTimers) gWin->window.timer(t)->start();
    }
    reportShare(state, share);
}
BENCHMARK(BM_IdleWindowCoreShare)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    bool offscreen = false;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--offscreen") == 0) offscreen = true;

    std::unique_ptr<testsupport::Xvfb> xvfb;
    if (offscreen) {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        ::unsetenv("DISPLAY");
    } else {
        xvfb = std::make_unique<testsupport::Xvfb>();
        if (!xvfb->running()) {
            std::fprintf(stderr, "windisplay_ticks: Xvfb did not start; try --offscreen\n");
            return 1;
        }
        ::setenv("QT_QPA_PLATFORM", "xcb", 1);
        ::setenv("DISPLAY", xvfb->display().c_str(), 1);
        gServerPid = xvfb->pid();
    }
    int qtArgc = 1;
    platform::prepareWindowSystem();
    QApplication app(qtArgc, argv);
    initAssetResources();
    {
        BigWin win;
        gWin = &win;
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        gWin = nullptr;
    }
    return 0;
}
