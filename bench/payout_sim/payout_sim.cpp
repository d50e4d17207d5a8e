// The payout control at work: a million accepted spins per ways setting from
// zero meters, drawn by the real random source and settled by the real
// settlement, voided draws redrawn as the spin chain does.
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include "machine/clock_random.h"
#include "machine/evaluation.h"
#include "machine/reel_draw.h"
#include "machine/settlement.h"

namespace {

using namespace machine;

constexpr long kSpins = 1000000;

// Figures of one run; lifetimeReturn is a fraction, turned into a percentage when printed.
struct Run {
    double lifetimeReturn;
    double voidsPerSpin;
    double spinsPerSecond;
};

// One state serves the whole run, so the meters settled by one spin are those the next one starts
// from.
Run simulate(int16_t betCost) {
    MachineState state;
    state.betCost = betCost;
    state.betMultiplier = 1;
    ClockRandom random;
    long draws = 0;
    const auto start = std::chrono::steady_clock::now();
    for (long spin = 0; spin < kSpins; ++spin) {
        Settlement settled;
        do {
            // Cleared before every draw, redraws included, so that nothing of a voided draw
            // reaches the next evaluation.
            clearSpinFlags(state);
            clearSpinCells(state);
            for (int reel = 1; reel <= kReels; ++reel) {
                random.reseed();
                recordReel(state, reel, stopFromUniform(random.next()));
            }
            settled = settleSpin(state, evaluateSpin(state, betCost).spinWin);
            // Counts voided draws too: 1,250,000 draws for the million accepted spins would give
            // 0.25 voids per spin.
            ++draws;
        } while (settled.outcome == SpinOutcome::voided);
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    // The speed counts accepted spins, though the time includes the voided draws between them.
    return {static_cast<double>(state.totalWon) / static_cast<double>(state.totalWagered),
            static_cast<double>(draws - kSpins) / static_cast<double>(kSpins),
            static_cast<double>(kSpins) / took.count()};
}

}  // namespace

int main() {
    // Ways and bet cost. Just the cost reaches the simulation; the ways label the output, so the
    // two have to be kept matching by hand.
    constexpr std::array<std::pair<int, int16_t>, 5> kSettings{{{3, 1}, {9, 3}, {27, 7}, {81, 15}, {243, 25}}};
    for (const auto& [ways, betCost] : kSettings) {
        const Run r = simulate(betCost);
        std::printf("ways %d: lifetime return %.4f %%, %.4f voided draws per spin, %.0f spins/s\n", ways,
                    r.lifetimeReturn * 100.0, r.voidsPerSpin, r.spinsPerSecond);
    }
    return 0;
}
