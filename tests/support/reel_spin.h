#pragma once
// The state one spin's reel animation starts from, for the benchmarks that
// animate the real window's reels without a game behind them: the speed's
// step, and stops that differ from one spin to the next. No Qt here.
#include <cstddef>
#include <cstdint>
#include "machine/machine_state.h"
#include "machine/speed_table.h"

namespace testsupport {

// Speed 2..7; spin `number` 0, 1, ... stops reel r at 1 + (number + r) % 22.
inline machine::MachineState reelSpin(int speed, int number) {
    machine::MachineState state;
    state.speedSetting = static_cast<int16_t>(speed);
    state.speedStep = machine::speedStepFor(state.speedSetting);
    for (int r = 1; r <= 5; ++r) state.reelTop[static_cast<size_t>(r)] = -1350 * (1 + (number + r) % 22);
    return state;
}

}  // namespace testsupport
