// What one reel move costs in the real window on a real X server (Xvfb of
// its own), and how long the animation of one spin takes at each speed with
// the fixed presentation time per move.
#include <benchmark/benchmark.h>
#include "machine/reel_animation.h"
#include "platform/qt_toolkit.h"
#include "tests/fakes/fake_services.h"
#include "tests/support/reel_spin.h"
#include "tests/support/shown_window.h"
#include "tests/support/xvfb_application.h"

namespace {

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

// One spin's animation with the presentation time, as the player sees it.
void BM_spinAnimation(benchmark::State& state) {
    toolkit->setReelMovePresentation(platform::QtToolkit::kReelMovePresentation);
    fakes::FakeSound sound;
    int spin = 0;
    for (auto _ : state) {
        const machine::MachineState game = testsupport::reelSpin(static_cast<int>(state.range(0)), spin);
        machine::animateReels(game, *toolkit, sound);
        ++spin;
    }
}
BENCHMARK(BM_spinAnimation)->DenseRange(2, 7)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);

// The same without the presentation time: what the moves alone cost.
void BM_spinAnimationMovesOnly(benchmark::State& state) {
    toolkit->setReelMovePresentation(std::chrono::microseconds(0));
    const machine::MachineState game = testsupport::reelSpin(static_cast<int>(state.range(0)), 0);
    fakes::FakeSound sound;
    for (auto _ : state) machine::animateReels(game, *toolkit, sound);
}
BENCHMARK(BM_spinAnimationMovesOnly)->Arg(2)->Arg(7)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    testsupport::XvfbApplication app(argc, argv);
    if (!app.running()) return 1;
    testsupport::ShownWindow shown;
    if (!shown.show()) return 1;
    toolkit = &shown.toolkit;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
