// The base return of each ways setting, from every one of the 22^5 stop
// combinations, through the game's own record and evaluation.
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <thread>
#include <vector>
#include "machine/evaluation.h"
#include "machine/reel_draw.h"
#include "machine/reel_strips.h"

namespace {

using namespace machine;

// Mean unit win over all combinations. A reel is recorded only when its stop
// changes: recordReel rewrites its own cells whole, and the out-of-play clearing
// of the evaluation gives the same cells whatever was cleared before.
double meanWin(int16_t betCost) {
    MachineState state;
    double total = 0;
    for (int s1 = 1; s1 <= kStops; ++s1) {
        recordReel(state, 1, s1);
        for (int s2 = 1; s2 <= kStops; ++s2) {
            recordReel(state, 2, s2);
            for (int s3 = 1; s3 <= kStops; ++s3) {
                recordReel(state, 3, s3);
                for (int s4 = 1; s4 <= kStops; ++s4) {
                    recordReel(state, 4, s4);
                    double sub = 0;  // whole numbers far below 2^53: exact
                    for (int s5 = 1; s5 <= kStops; ++s5) {
                        recordReel(state, 5, s5);
                        sub += static_cast<double>(evaluateSpin(state, betCost).spinWin);
                    }
                    total += sub;
                }
            }
        }
    }
    return total / std::pow(static_cast<double>(kStops), 5);
}

}  // namespace

// With --one-thread the settings run one after the other, which times the
// rules alone; by default each setting has a thread of its own (they share
// nothing, each has its own state).
int main(int argc, char** argv) {
    const bool oneThread = argc > 1 && std::strcmp(argv[1], "--one-thread") == 0;
    const auto start = std::chrono::steady_clock::now();
    constexpr std::array<std::pair<int, int16_t>, 5> kSettings{{{3, 1}, {9, 3}, {27, 7}, {81, 15}, {243, 25}}};
    std::array<double, kSettings.size()> mean{};
    if (oneThread) {
        for (size_t i = 0; i < kSettings.size(); ++i) mean[i] = meanWin(kSettings[i].second);
    } else {
        std::vector<std::thread> workers;
        for (size_t i = 0; i < kSettings.size(); ++i)
            workers.emplace_back([&mean, &kSettings, i] { mean[i] = meanWin(kSettings[i].second); });
        for (std::thread& w : workers) w.join();
    }
    for (size_t i = 0; i < kSettings.size(); ++i) {
        const auto& [ways, betCost] = kSettings[i];
        std::printf("ways %d: base return %.6f %%\n", ways, mean[i] / betCost * 100.0);
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    std::printf("wall time %.3f s (%s)\n", took.count(), oneThread ? "one thread" : "a thread per setting");
    return 0;
}
