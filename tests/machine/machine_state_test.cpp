// The state as the main window creates it, before start-up fills it.
#include <gtest/gtest.h>

#include "machine/machine_state.h"

namespace {

using namespace machine;

// Default-constructs one state and reads its members with no start-up call between, so the zeros
// must come from the type itself.
TEST(MachineState, everyFieldIsZeroOrEmptyAtCreation) {
    const MachineState s;
    // An OR is zero only when every operand is, so negatives cannot cancel out; a failure does not
    // say which field was set.
    EXPECT_EQ(s.credit | s.gamesPlayed | s.totalWagered | s.totalWon | s.totalInvested, 0);
    EXPECT_EQ(s.betCost | s.betMultiplier | s.payoutCapped | s.speedSetting | s.speedStep, 0);
    // Index 0 is checked too, although reels are numbered from 1.
    for (int r = 0; r <= 5; ++r) EXPECT_EQ(s.reelStop[r] | s.reelTop[r] | s.reelScatterCell[r], 0) << r;
    for (const CellArray& cells : s.symbolCells)
        for (Fixed4 v : cells) EXPECT_EQ(v, Fixed4{});
    for (int16_t f : s.scatterFlag) EXPECT_EQ(f, 0);
    for (int16_t f : s.ballFlag) EXPECT_EQ(f, 0);
    for (const Clip& c : s.winSounds) EXPECT_TRUE(c.empty());
    EXPECT_TRUE(s.reelStopSound.empty());
    EXPECT_TRUE(s.spinStartSound.empty());
}

}  // namespace
