#pragma once
// The settlement of an evaluated spin: the multiplier, the meters and the
// payout control that withholds large wins while the lifetime return is
// above 90 %.
#include <cstdint>
#include "machine_state.h"

namespace machine {

inline constexpr double kPayoutCeiling = 90.0;

// An accepted spin is shown and paid; a voided one is drawn again.
enum class SpinOutcome : uint8_t { accepted, voided };

struct Settlement {
    SpinOutcome outcome = SpinOutcome::accepted;
    float spinWin = 0.0f;  // multiplied by betMultiplier
};

// betCost x 2.5 in single precision; the multiplier does not enter it.
float voidThreshold(int16_t betCost);

// Multiplies the unit win, books the stake and the win on totalWon,
// totalWagered, gamesPlayed and credit and sets payoutCapped. A voided spin
// leaves those four meters exactly as they were (payoutCapped stays as the
// control set it); an accepted one leaves them settled.
Settlement settleSpin(MachineState& state, float unitWin);

}  // namespace machine
