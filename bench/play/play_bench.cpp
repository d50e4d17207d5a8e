// The reel animation is thousands of moves back to back; this measures what
// the game itself spends on them (the toolkit here only stores the Top), and
// a whole accepted click of play through the fakes.
#include <benchmark/benchmark.h>

#include <array>
#include "machine/reel_animation.h"
#include "tests/fakes/fake_services.h"
#include "tests/fakes/fake_toolkit.h"
#include "tests/fakes/play_rig.h"

namespace {

// Keeps only the last Top per reel, so the figure is the animation's own.
class TopOnlyToolkit : public fakes::FakeToolkit {
public:
    long count = 0;
    void moveReel(int reel, double top) override {
        reelTop[static_cast<size_t>(reel)] = top;
        ++count;
    }
};

void BM_animateReels(benchmark::State& st) {
    TopOnlyToolkit ui;
    fakes::FakeSound sound;
    machine::MachineState s;
    s.speedSetting = static_cast<int16_t>(st.range(0));
    s.speedStep = static_cast<int16_t>(300 - 30 * (st.range(0) - 2));
    for (int r = 1; r <= 5; ++r) s.reelTop[static_cast<size_t>(r)] = -1350 * (3 * r);
    for (auto _ : st) {
        machine::animateReels(s, ui, sound);
        sound.played.clear();
        sound.log.clear();
        benchmark::DoNotOptimize(ui.reelTop);
    }
    st.counters["moves"] = benchmark::Counter(static_cast<double>(ui.count), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_animateReels)->Arg(2)->Arg(7);

void BM_playClick(benchmark::State& st) {
    fakes::PlayRigWith<fakes::FakeRandom, TopOnlyToolkit> rig;
    rig.startFirstRunAtTheFastestSpeed();
    uint32_t x = 12345;
    for (auto _ : st) {
        if (rig.state().credit < 25) rig.state().credit += 100000;  // outside the meters' balance: speed only
        for (int i = 0; i < 40; ++i) {
            x = x * 1664525u + 1013904223u;
            rig.random.values.push_back(static_cast<float>(x >> 8) / 16777216.0f);
        }
        rig.game.play_Click(1);
        rig.random.values.clear();
        rig.ui.log.clear();
        rig.sound.played.clear();
        rig.sound.log.clear();
    }
}
BENCHMARK(BM_playClick);

}  // namespace

BENCHMARK_MAIN();
