#pragma once
// The stake of a play: betCost x betMultiplier, a 16-bit product like the two
// fields. The bet tables give at most 25 x 20 = 500; a product past the
// 16-bit range, which only a state set from outside can hold, wraps as a
// 16-bit field does.
#include <cstdint>
#include "machine_state.h"

namespace machine {

inline int16_t stakeOf(const MachineState& state) {
    return static_cast<int16_t>(state.betCost * state.betMultiplier);
}

}  // namespace machine
