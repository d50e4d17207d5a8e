// The cost of one spin's rules: clear the last result, draw and record five
// reels, evaluate. No window, no sound: exactly the functions the spin chain
// calls between its toolkit calls.
#include <benchmark/benchmark.h>

#include <cstdint>
#include "machine/clock_random.h"
#include "machine/evaluation.h"
#include "machine/reel_draw.h"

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

void spin(MachineState& state, RandomSource& random, int16_t betCost, benchmark::State& bm) {
    for (auto _ : bm) {
        clearSpinFlags(state);
        clearSpinCells(state);
        for (int reel = 1; reel <= kReels; ++reel) {
            random.reseed();
            recordReel(state, reel, stopFromUniform(random.next()));
        }
        Evaluation found = evaluateSpin(state, betCost);
        benchmark::DoNotOptimize(found);
        benchmark::ClobberMemory();
    }
}

void BM_SpinRules(benchmark::State& bm) {
    MachineState state;
    CounterRandom random;
    spin(state, random, static_cast<int16_t>(bm.range(0)), bm);
}
BENCHMARK(BM_SpinRules)->Arg(1)->Arg(25);

void BM_SpinWithClockRandom(benchmark::State& bm) {
    MachineState state;
    ClockRandom random;
    spin(state, random, static_cast<int16_t>(bm.range(0)), bm);
}
BENCHMARK(BM_SpinWithClockRandom)->Arg(25);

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

}  // namespace

BENCHMARK_MAIN();
