// The reel animation is thousands of moves back to back; this measures what
// the game itself spends on them (the toolkit here only stores the Top), and
// a whole accepted click of play through the fakes.
#include <benchmark/benchmark.h>

#include <array>
#include "machine/reel_animation.h"
#include "machine/tamblor.h"
#include "tests/fakes/fake_services.h"
#include "tests/fakes/fake_toolkit.h"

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
    TopOnlyToolkit ui;
    fakes::FakeSound sound;
    fakes::FakeRandom random;
    fakes::FakeStatsFile file;
    fakes::FakeResources resources;
    machine::Tamblor game{{ui, sound, random, file, resources, [] {}}};
    game.Form_Load();
    ui.slider = 3;
    game.Slider1_Change();
    ui.slider = 2;
    game.Slider1_Change();
    uint32_t x = 12345;
    for (auto _ : st) {
        if (game.state().credit < 25) game.state().credit += 100000;  // outside the meters' balance: speed only
        for (int i = 0; i < 40; ++i) {
            x = x * 1664525u + 1013904223u;
            random.values.push_back(static_cast<float>(x >> 8) / 16777216.0f);
        }
        game.play_Click(1);
        random.values.clear();
        ui.log.clear();
        sound.played.clear();
        sound.log.clear();
    }
}
BENCHMARK(BM_playClick);

}  // namespace

BENCHMARK_MAIN();
