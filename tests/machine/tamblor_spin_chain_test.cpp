// The spin chain through the fakes: the preamble, the five draws, the
// settlement's outcome and the loop of redraws.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>
#include "machine/clock_random.h"
#include "machine/evaluation.h"
#include "machine/win_length_lists.h"
#include "tests/fakes/play_rig.h"

namespace {

using namespace machine;

// The state of a play that has passed its stake check, set without a
// start-up: bet 1 at the fastest speed, the lines and meters as given.
void readyToSpin(MachineState& st, int16_t betCost, int32_t credit, int32_t totalWagered, int32_t totalWon = 0) {
    st.betCost = betCost;
    // With a multiplier of 1 the stake equals betCost, so a bet of 25 takes a credit of 1000 to
    // 975.
    st.betMultiplier = 1;
    st.credit = credit;
    st.totalWagered = totalWagered;
    st.totalWon = totalWon;
    // Setting and step are written directly, so they must be a matching pair from the slider's
    // table.
    st.speedSetting = 2;
    st.speedStep = 300;
}

class SpinChain : public ::testing::Test {
protected:
    // Must stay the first member: the references below are bound to its parts, and members are
    // initialised in the order they are declared.
    fakes::PlayRig rig;
    fakes::FakeToolkit& toolkit = rig.ui;
    fakes::FakeSound& sound = rig.sound;
    fakes::FakeRandom& random = rig.random;
    Tamblor& game = rig.game;
    MachineState& st = rig.state();

    void SetUp() override {
        // A long history near 0 % return: nothing is capped.
        readyToSpin(st, 25, 1000, 1000000);
        // SpinChain tests that check the game count expect one more than this after a spin,
        // however many draws it took.
        st.gamesPlayed = 40000;
    }

    // Returns the log from index from through the first entry equal to last, that entry included.
    // If last does not occur, the whole rest comes back, so a comparison with an expected list
    // fails instead of reading past the end.
    std::vector<std::string> logUpTo(const std::string& last, size_t from = 0) const {
        auto end = std::find(toolkit.log.begin() + static_cast<std::ptrdiff_t>(from), toolkit.log.end(), last);
        if (end != toolkit.log.end()) ++end;
        return {toolkit.log.begin() + static_cast<std::ptrdiff_t>(from), end};
    }
};

constexpr std::initializer_list<int> kNoWin{1, 4, 4, 12, 4};
constexpr std::initializer_list<int> kThreeScatters{1, 7, 1, 12, 4};  // 125 coins at 243 ways
constexpr std::initializer_list<int> kEveryTimer{8, 1, 7, 1, 7};      // scatters, a portrait ball win

TEST_F(SpinChain, preambleEndsTheLastSpinInOrderBeforeTheFirstDraw) {
    // Dirties what the last spin could have left behind, so the zeros checked later must come from
    // the preamble. Slot 0 is skipped here, as cells count from 1.
    for (CellArray& cells : st.symbolCells) std::fill(cells.begin() + 1, cells.end(), 3_fx);
    std::fill(st.scatterFlag.begin() + 1, st.scatterFlag.end(), int16_t{1});
    // The end is exclusive, so this sets cells 4 to 12, the range the check below reads.
    std::fill(st.ballFlag.begin() + 4, st.ballFlag.begin() + 13, int16_t{1});
    std::fill(st.reelScatterCell.begin() + 1, st.reelScatterCell.end(), int16_t{9});
    for (auto& [timer, on] : toolkit.timers) on = true;
    toolkit.overlayVisible.fill(true);
    toolkit.labelVisible[Label::pannomoney] = true;

    bool checked = false;
    // Runs inside stopReel1, at the one moment when the preamble has cleared the state and no reel
    // is drawn yet. The settlement yields as well, after the draw has filled the state again, so
    // only the first call may check.
    toolkit.onYield = [&] {
        if (checked) return;
        checked = true;
        EXPECT_EQ(random.reseeds, 0) << "the draw has not begun";
        EXPECT_EQ(sound.stops, 1);
        EXPECT_FALSE(toolkit.anyTimerOn());
        EXPECT_FALSE(toolkit.labelVisible[Label::pannomoney]);
        EXPECT_TRUE(toolkit.overlayVisible[1]) << "the overlays are hidden after the yield";
        for (const CellArray& cells : st.symbolCells)
            for (int i = 1; i <= kSymbolWon; ++i) EXPECT_EQ(cells[i], 0_fx) << i;
        for (int i = 1; i <= 17; ++i) EXPECT_EQ(st.scatterFlag[i], 0) << i;
        for (int i = 4; i <= 12; ++i) EXPECT_EQ(st.ballFlag[i], 0) << i;
        for (int r = 1; r <= 5; ++r) EXPECT_EQ(st.reelScatterCell[r], 0) << r;
    };
    random.queueStops(kNoWin);
    game.stopReel1();
    // Without this the test would pass with none of the checks above run, if no yield came.
    ASSERT_TRUE(checked);

    std::vector<std::string> expected{
        "label pannomoney hide",  "timer Timerscatter off", "timer Timerflash off",
        "timer timerballflash off", "timer Timerkrell off", "yield"};
    // Cells run from 1 to 15, hidden one by one in ascending order.
    for (int cell = 1; cell <= 15; ++cell) expected.push_back("overlay " + std::to_string(cell) + " hide");
    // The settlement's own four, then the credit less the stake and its yield.
    for (const char* t : {"Timerscatter", "Timerflash", "Timerkrell", "timerballflash"})
        expected.push_back(std::string("timer ") + t + " off");
    expected.push_back("caption PANELBANK 975");
    expected.push_back("yield");
    // The last expected entry is left out because logUpTo stops at the caption; the yield after it
    // is checked by index, once the size is known to reach that far.
    EXPECT_EQ(logUpTo("caption PANELBANK 975"), std::vector<std::string>(expected.begin(), expected.end() - 1));
    ASSERT_GE(toolkit.log.size(), expected.size());
    EXPECT_EQ(toolkit.log[expected.size() - 1], "yield");
    EXPECT_EQ(sound.log.front(), "stop");
}

// Logs the order of reseeds and values.
class LoggingRandom : public RandomSource {
public:
    std::vector<float> values;
    std::vector<std::string> log;
    size_t taken = 0;
    void reseed() override { log.push_back("reseed"); }
    float next() override {
        log.push_back("next");
        // at() throws when a sixth value is asked for, so a draw that takes too many numbers
        // cannot go unnoticed.
        return values.at(taken++);
    }
};

TEST(SpinDraw, eachReelIsDrawnAfterItsOwnReseedAndRecorded) {
    fakes::PlayRigWith<LoggingRandom> rig;
    readyToSpin(rig.state(), 25, 100, 1000000);
    // Stops 1, 22 (u just below 1), 22 (a faulty 1.0), 12 and 2.
    rig.random.values = {0.0f, 0.99999994f, 1.0f, 0.5f, 1.5f / 22.0f};
    rig.game.stopReel1();
    // Five pairs: a reseed shared by two reels, or all five reseeds made up front, would break the
    // alternation.
    const std::vector<std::string> alternating{"reseed", "next", "reseed", "next", "reseed",
                                               "next",   "reseed", "next", "reseed", "next"};
    EXPECT_EQ(rig.random.log, alternating);
    // Slot 0 is unused. The stops fit floor(u * 22) + 1, held to 22: 0.5 gives 11 + 1 = 12, 1.5 /
    // 22 gives 1 + 1 = 2, and 1.0 would give 23 without the limit.
    const std::array<int16_t, 6> stops{0, 1, 22, 22, 12, 2};
    EXPECT_EQ(rig.state().reelStop, stops);
    // The strip's top follows from the stop alone, for example -1350 * 12 = -16200 for reel 4.
    for (int r = 1; r <= 5; ++r) EXPECT_EQ(rig.state().reelTop[r], -1350 * stops[r]);
    EXPECT_EQ(rig.state().scatterFlag[1], 1);  // reel 1 at stop 1 shows the scatter in row 1
    EXPECT_EQ(rig.state().reelScatterCell[1], 1);
}

TEST_F(SpinChain, theTimersTheEvaluationFoundStartAfterTheFourAreOff) {
    random.queueStops(kEveryTimer);
    game.stopReel1();
    // The inner call's size is the number of entries through the preamble's yield, so the outer
    // search starts right after it and ends at the second yield.
    const auto log = logUpTo("yield", logUpTo("yield").size());  // up to the settlement's yield
    const std::vector<std::string> tail(log.end() - 9, log.end());
    // The order matters: a timer started before the four are switched off would be stopped again
    // at once. The caption shows 1000 - 25 = 975, the stake gone and the win not yet added,
    // although totalWon already counts it.
    const std::vector<std::string> expected{
        "timer Timerscatter off", "timer Timerflash off",    "timer Timerkrell off",
        "timer timerballflash off", "timer Timerscatter on", "timer timerballflash on",
        "timer Timerkrell on",    "caption PANELBANK 975",   "yield"};
    EXPECT_EQ(tail, expected);
    EXPECT_EQ(st.totalWon, 210);
}

TEST_F(SpinChain, voidedDrawsAreRedrawnAndOnlyTheLastOneShows) {
    // Won and wagered must be equal here, since the cap goes by their ratio; the 125 coins of
    // kThreeScatters are then above the limit.
    st.totalWon = 1000;
    st.totalWagered = 1000;  // 100 %: every win of 63 or more is voided
    st.credit = 500;
    const int voids = 3;
    for (int i = 0; i < voids; ++i) random.queueStops(kThreeScatters);
    random.queueStops(kNoWin);

    int preambleYields = 0;
    size_t logAtSettlementYield = 0;
    // Tells the two kinds of yield apart by the stop count. Each preamble stops the sound before
    // it yields, so sound.stops is then one ahead of preambleYields; at the settlement both stand
    // at 4 and the log length is noted.
    toolkit.onYield = [&] {
        if (sound.stops == preambleYields) {  // the settlement's yield: no stopSound before it
            logAtSettlementYield = toolkit.log.size();
            return;
        }
        ++preambleYields;
        EXPECT_TRUE(toolkit.moves.empty()) << "a voided draw was animated";
        EXPECT_TRUE(sound.played.empty()) << "a voided draw was sounded";
        // The log is read as a whole at each redraw, so a timer started or a caption set by an
        // earlier voided draw is still found here.
        for (const std::string& entry : toolkit.log) {
            EXPECT_EQ(entry.find(" on"), std::string::npos) << "a voided draw started " << entry;
            EXPECT_EQ(entry.find("caption"), std::string::npos) << "a voided draw showed " << entry;
        }
    };
    game.stopReel1();

    EXPECT_EQ(preambleYields, voids + 1);
    EXPECT_EQ(toolkit.yields, voids + 2);  // one per draw and the settlement's
    // Five reels for each of the four draws make 20 reseeds; a redraw replaces all reels, not just
    // some.
    EXPECT_EQ(random.reseeds, 5 * (voids + 1));
    ASSERT_GT(logAtSettlementYield, 0u);
    // Counts only entries up to the settlement's yield, so whatever the reels and the payout log
    // later does not disturb the numbers.
    const auto shown = [&](const std::string& entry) {
        return std::count(toolkit.log.begin(),
                          toolkit.log.begin() + static_cast<std::ptrdiff_t>(logAtSettlementYield), entry);
    };
    // The stake leaves the credit once, 500 - 25 = 475, not once per draw.
    EXPECT_EQ(shown("caption PANELBANK 475"), 1);
    // Each redraw runs the whole preamble again.
    EXPECT_EQ(shown("overlay 15 hide"), voids + 1);
    // Twice per draw, 8 in all: the preamble switches it off and the settlement's own four do so
    // again, for voided draws too.
    EXPECT_EQ(shown("timer Timerkrell off"), 2 * (voids + 1));
    EXPECT_EQ(shown("label pannomoney hide"), voids + 1);
    EXPECT_EQ(sound.stops, voids + 1);
    // One spin's worth of change.
    EXPECT_EQ(st.totalWon, 1000);
    EXPECT_EQ(st.totalWagered, 1025);
    EXPECT_EQ(st.gamesPlayed, 40001);
    EXPECT_EQ(st.credit, 475);
    const std::array<int16_t, 6> last{0, 1, 4, 4, 12, 4};
    EXPECT_EQ(st.reelStop, last);
    // The count belongs to the last draw alone; the three scatters of each voided draw are not
    // carried over.
    EXPECT_EQ(st.scatterFlag[kScatterCount], 1);
}

TEST(SpinDraw, everySpinLeavesAResultThatKeepsItsInvariants) {
    fakes::PlayRigWith<ClockRandom> rig;
    MachineState& st = rig.state();
    // Credit and wagers are large enough for 2000 stakes of at most 25, and the wagered total
    // still stays below the 32-bit limit of 2147483647.
    readyToSpin(st, 1, 1000000, 1000000000);  // never capped
    const int16_t betCosts[] = {1, 3, 7, 15, 25};
    for (int spin = 0; spin < 2000; ++spin) {
        st.betCost = betCosts[spin % 5];
        const int32_t wonBefore = st.totalWon;
        rig.game.stopReel1();
        // Emptied each round so that 2000 spins do not pile up their logs and moves.
        rig.ui.log.clear();
        rig.ui.moves.clear();
        // Counted again from the cells, then used both to check the stored count and to work out
        // the pay below.
        int scatters = 0;
        for (int cell = 1; cell <= 15; ++cell) scatters += st.scatterFlag[cell];
        ASSERT_EQ(st.scatterFlag[kScatterCount], scatters);
        ASSERT_EQ(st.scatterFlag[0], 0);
        ASSERT_EQ(st.scatterFlag[17], 0);
        // Ball flags may stand only in cells 4 to 12; the three cells at either end stay 0.
        for (int cell : {0, 1, 2, 3, 13, 14, 15}) ASSERT_EQ(st.ballFlag[cell], 0) << cell;
        ASSERT_EQ(st.reelScatterCell[0], 0);
        // Rebuilds the payout from the published tables and the cells, independently of totalWon:
        // the scatter part scales with betCost, and each symbol that wins adds its pay per way
        // times its ways.
        int paid = scatterFactor(scatters) * st.betCost;
        for (Symbol s : kPayOrder) {
            const CellArray& cells = st.cellsOf(s);
            ASSERT_EQ(cells[0], 0_fx);
            Fixed4 sum;
            for (int cell = 1; cell <= 15; ++cell) sum += cells[cell];
            // Fixed4 adds without rounding, so the stored sum can be compared exactly and used as
            // a key for the lookup.
            ASSERT_EQ(cells[kPatternSum], sum);
            // Two-reel rows are allowed for the ten alone; passing true for another symbol would
            // expect wins that are not paid.
            const auto row = lookupWinLength(sum, s == Symbol::ten);
            ASSERT_EQ(cells[kSymbolWon], row ? 1_fx : 0_fx);
            if (row) paid += payPerWay(s, row->length) * row->ways;
        }
        for (int reel = 1; reel <= 5; ++reel) {
            ASSERT_GE(st.reelStop[reel], 1);
            ASSERT_LE(st.reelStop[reel], 22);
            ASSERT_EQ(st.reelTop[reel], -1350 * st.reelStop[reel]);
        }
        // Compares the growth over this spin, since totalWon keeps adding up through the loop.
        ASSERT_EQ(st.totalWon - wonBefore, paid);
    }
}

// Gives the three-scatter spin a given number of times, then a losing one.
class VoidingRandom : public RandomSource {
public:
    // left_ counts numbers, not spins, and each spin takes five: 100000 spins are 500000 numbers.
    explicit VoidingRandom(long spins) : left_(spins * 5) {}
    void reseed() override {}
    float next() override {
        static constexpr int kWin[5] = {1, 7, 1, 12, 4};
        static constexpr int kLose[5] = {1, 4, 4, 12, 4};
        // The position within the spin picks the reel, which holds only while each draw takes
        // exactly five numbers.
        const int reel = static_cast<int>(drawn_++ % 5);
        const int stop = left_-- > 0 ? kWin[reel] : kLose[reel];
        // Aims at the middle of a stop's share, half a step from either edge, so float rounding
        // cannot shift it: stop 7 gives 6.5 / 22, about 0.295, which maps back to 7.
        return (static_cast<float>(stop) - 0.5f) / 22.0f;
    }

private:
    long left_;
    long drawn_ = 0;
};

TEST(SpinDraw, aLongRunOfVoidsKeepsTheStackFlat) {
    constexpr long kVoids = 100000;
    fakes::PlayRigWith<VoidingRandom> rig(kVoids);
    MachineState& st = rig.state();
    // Won equals wagered, so the winning draws are voided; the game count stays at its initial 0
    // and ends at 1.
    readyToSpin(st, 25, 500, 1000, 1000);

    // Start at the opposite extremes, so the first yield sets both.
    uintptr_t lowest = UINTPTR_MAX, highest = 0;
    rig.ui.onYield = [&] {
        // The address of a local marks how deep the stack is at this yield; volatile keeps it in
        // memory. Even one byte of growth per void would spread the addresses by 100000, well over
        // the 16384 allowed below.
        volatile char marker = 0;
        const auto at = reinterpret_cast<uintptr_t>(&marker);
        lowest = std::min(lowest, at);
        highest = std::max(highest, at);
        // Both logs would otherwise keep the entries of 100001 preambles.
        rig.ui.log.clear();
        rig.sound.log.clear();
    };
    rig.game.stopReel1();
    EXPECT_EQ(rig.ui.yields, kVoids + 2);
    // Every preamble yields at one depth; only the settlement's yield lies a
    // few frames deeper. A chain of calls would grow by a frame set per void.
    EXPECT_LT(highest - lowest, 16u * 1024u);
    // The meters move as for a single spin with no win: 1000 + 25 wagered, 500 - 25 credit, and
    // totalWon as it was.
    EXPECT_EQ(st.gamesPlayed, 1);
    EXPECT_EQ(st.totalWagered, 1025);
    EXPECT_EQ(st.totalWon, 1000);
    EXPECT_EQ(st.credit, 475);
}

}  // namespace
