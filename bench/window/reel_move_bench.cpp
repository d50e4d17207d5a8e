// What one reel move costs in the real window on a real X server (Xvfb of
// its own), and how long the animation of one spin takes at each speed with
// the fixed presentation time per move.
#include <QApplication>
#include <QTest>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include "assets/asset_resources.h"
#include "machine/reel_animation.h"
#include "platform/qt_toolkit.h"
#include "platform/tamblor_window.h"
#include "tests/fakes/fake_services.h"
#include "tests/support/x_server.h"
#include "platform/window_system_setup.h"

namespace {

platform::TamblorWindow* window = nullptr;
platform::QtToolkit* toolkit = nullptr;

// Without the presentation time: the move, the repaint of the reel window and
// its flush to the server. CPU time is this process's; the server's own work
// is in the real time.
void BM_reelMove(benchmark::State& state) {
    toolkit->setReelMovePresentation(std::chrono::microseconds(0));
    int i = 0;
    for (auto _ : state) {
        const int reel = 1 + i % 5;
        toolkit->moveReel(reel, -1350.0 * (1 + i % 22) - (i % 7) * 45.0);
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_reelMove)->MinTime(1.0);

int16_t speedStepOf(int speed) { return static_cast<int16_t>(300 - 30 * (speed - 2)); }

// One spin's animation with the presentation time, as the player sees it.
void BM_spinAnimation(benchmark::State& state) {
    toolkit->setReelMovePresentation(platform::QtToolkit::kReelMovePresentation);
    machine::MachineState game;
    game.speedSetting = static_cast<int16_t>(state.range(0));
    game.speedStep = speedStepOf(game.speedSetting);
    fakes::FakeSound sound;
    int spin = 0;
    for (auto _ : state) {
        for (int r = 1; r <= 5; ++r) game.reelTop[static_cast<size_t>(r)] = -1350 * (1 + (spin + r) % 22);
        machine::animateReels(game, *toolkit, sound);
        ++spin;
    }
}
BENCHMARK(BM_spinAnimation)->DenseRange(2, 7)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);

// The same without the presentation time: what the moves alone cost.
void BM_spinAnimationMovesOnly(benchmark::State& state) {
    toolkit->setReelMovePresentation(std::chrono::microseconds(0));
    machine::MachineState game;
    game.speedSetting = static_cast<int16_t>(state.range(0));
    game.speedStep = speedStepOf(game.speedSetting);
    fakes::FakeSound sound;
    for (auto _ : state) {
        for (int r = 1; r <= 5; ++r) game.reelTop[static_cast<size_t>(r)] = -1350 * (1 + r);
        machine::animateReels(game, *toolkit, sound);
    }
}
BENCHMARK(BM_spinAnimationMovesOnly)->Arg(2)->Arg(7)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    testsupport::Xvfb server;
    if (!server.running()) {
        std::fprintf(stderr, "no Xvfb\n");
        return 1;
    }
    ::setenv("DISPLAY", server.display().c_str(), 1);
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    platform::prepareWindowSystem();
    QApplication app(argc, argv);
    initAssetResources();
    platform::TamblorWindow w;
    platform::QtToolkit t(w);
    w.show();
    if (!QTest::qWaitForWindowExposed(&w)) return 1;
    window = &w;
    toolkit = &t;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
