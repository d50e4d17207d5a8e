/*
 * Books a spin on the meters first, then tests the lifetime return with that spin included, and
 * takes the booking back when the win is too large.
 */
#include "settlement.h"

#include "meter_arithmetic.h"
#include "stake.h"

namespace machine {

float voidThreshold(int16_t betCost) {
    return static_cast<float>(static_cast<double>(betCost) * 2.5);
}

Settlement settleSpin(MachineState& state, float unitWin) {
    Settlement result;
    result.spinWin = unitWin * static_cast<float>(state.betMultiplier);
    const int16_t stake = stakeOf(state);

    // The meters saturate at the ends of their range, where adding and then
    // subtracting would not give the old value back; a void restores this copy.
    const int32_t wonBefore = state.totalWon;
    const int32_t wageredBefore = state.totalWagered;
    const int32_t gamesBefore = state.gamesPlayed;
    const int32_t creditBefore = state.credit;

    // Cleared on each call, so the cap reflects only the totals including this spin.
    state.payoutCapped = 0;
    state.totalWon = meterPlus(state.totalWon, static_cast<double>(result.spinWin));
    state.totalWagered = meterAdd(state.totalWagered, stake);
    state.gamesPlayed = meterAdd(state.gamesPlayed, 1);
    state.credit = meterAdd(state.credit, -static_cast<int64_t>(stake));

    // With either total at zero no ratio is formed and the spin stands as accepted.
    if (state.totalWon != 0 && state.totalWagered != 0) {
        const double payoutRatio = returnPercent(state.totalWon, state.totalWagered);
        if (payoutRatio > kPayoutCeiling) state.payoutCapped = 1;
        // Equality voids too: at betCost 25 and betMultiplier 20, a unit win of 3.125 gives 62.5,
        // exactly the threshold.
        if (state.payoutCapped == 1 && voidThreshold(state.betCost) <= result.spinWin) {
            state.totalWagered = wageredBefore;
            state.totalWon = wonBefore;
            state.credit = creditBefore;
            state.gamesPlayed = gamesBefore;
            result.outcome = SpinOutcome::voided;
        }
    }
    return result;
}

}  // namespace machine
