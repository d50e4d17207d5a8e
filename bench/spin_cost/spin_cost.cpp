// The cost of one spin's rules: clear the last result, draw and record five
// reels, evaluate. No window, no sound: exactly the functions the spin chain
// calls between its toolkit calls. A figure to follow, not a goal: no player
// sees a spin's rules, which run once a click.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>
#include "machine/clock_random.h"
#include "machine/evaluation.h"
#include "machine/reel_draw.h"
#include "machine/reel_strips.h"

namespace {

using namespace machine;

// A source without a clock, to time the rules alone.
class CounterRandom : public RandomSource {
public:
    void reseed() override {}
    float next() override {
        state_ += 0x9E3779B97F4A7C15ULL;
        uint64_t z = state_;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return static_cast<float>((z ^ (z >> 31)) >> 40) * 0x1p-24f;
    }

private:
    uint64_t state_ = 1;
};

// One spin: the five draws (each reseed, value, stop and record) and the
// evaluation; with `clear` also the preamble's clearing of the last result,
// which the draw itself does not need since each record rewrites its cells.
void spin(RandomSource& random, int16_t betCost, bool clear, benchmark::State& bm) {
    MachineState state;
    for (auto _ : bm) {
        if (clear) {
            clearSpinFlags(state);
            clearSpinCells(state);
        }
        for (int reel = 1; reel <= kReels; ++reel) {
            random.reseed();
            recordReel(state, reel, stopFromUniform(random.next()));
        }
        Evaluation found = evaluateSpin(state, betCost);
        benchmark::DoNotOptimize(found);
        benchmark::ClobberMemory();
    }
}

void BM_DrawnAndEvaluatedSpin(benchmark::State& bm) {
    CounterRandom random;
    spin(random, static_cast<int16_t>(bm.range(0)), false, bm);
}
BENCHMARK(BM_DrawnAndEvaluatedSpin)->Arg(1)->Arg(25);

void BM_SpinWithPreambleClear(benchmark::State& bm) {
    CounterRandom random;
    spin(random, 25, true, bm);
}
BENCHMARK(BM_SpinWithPreambleClear);

void BM_SpinWithClockRandom(benchmark::State& bm) {
    ClockRandom random;
    spin(random, 25, false, bm);
}
BENCHMARK(BM_SpinWithClockRandom);

void BM_RecordFiveReels(benchmark::State& bm) {
    MachineState state;
    int stop = 1;
    for (auto _ : bm) {
        for (int reel = 1; reel <= kReels; ++reel) recordReel(state, reel, stop);
        stop = stop % kStops + 1;
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RecordFiveReels);

void BM_EvaluateOnly(benchmark::State& bm) {
    MachineState state;
    const int stops[5] = {12, 1, 9, 15, 16};
    for (int reel = 1; reel <= kReels; ++reel) recordReel(state, reel, stops[reel - 1]);
    for (auto _ : bm) {
        Evaluation found = evaluateSpin(state, 25);
        benchmark::DoNotOptimize(found);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_EvaluateOnly);

// The evaluation alone over many drawn spins: unlike one fixed state, whose
// wins every branch predictor learns, these win as a real run of play does.
void BM_EvaluateDrawnSpins(benchmark::State& bm) {
    CounterRandom random;
    std::vector<MachineState> states(16);  // their cells stay in the first-level cache
    for (MachineState& state : states)
        for (int reel = 1; reel <= kReels; ++reel) recordReel(state, reel, stopFromUniform(random.next()));
    size_t next = 0;
    for (auto _ : bm) {
        Evaluation found = evaluateSpin(states[next], static_cast<int16_t>(bm.range(0)));
        next = (next + 1) % states.size();
        benchmark::DoNotOptimize(found);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_EvaluateDrawnSpins)->Arg(1)->Arg(25);

}  // namespace

BENCHMARK_MAIN();
