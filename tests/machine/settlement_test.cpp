// The settlement's meters and the payout control's exact comparisons.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include "machine/settlement.h"

namespace {

using namespace machine;

struct Meters {
    int32_t won, wagered, games, credit;
    bool operator==(const Meters&) const = default;
};

Meters metersOf(const MachineState& s) { return {s.totalWon, s.totalWagered, s.gamesPlayed, s.credit}; }

struct Case {
    const char* what;
    Meters before;
    int16_t betCost, betMultiplier;
    float unitWin;
    SpinOutcome outcome;
    float spinWin;
    int16_t payoutCapped;
};

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

const Case kCases[] = {
    {"no win", {0, 0, 0, 100}, 25, 1, 0.0f, SpinOutcome::accepted, 0.0f, 0},
    {"no win while capped", {5000, 1000, 40, 100}, 25, 20, 0.0f, SpinOutcome::accepted, 0.0f, 1},
    {"first win of a fresh record", {0, 0, 0, 100}, 25, 1, 100.0f, SpinOutcome::voided, 100.0f, 1},
    {"exactly 90 % after the spin", {800, 975, 39, 100}, 25, 1, 100.0f, SpinOutcome::accepted, 100.0f, 0},
    {"just above 90 %", {838, 975, 39, 100}, 25, 1, 63.0f, SpinOutcome::voided, 63.0f, 1},
    {"62 at 243 ways while capped", {10000, 10000, 400, 100}, 25, 1, 62.0f, SpinOutcome::accepted, 62.0f, 1},
    {"63 at 243 ways while capped", {10000, 10000, 400, 100}, 25, 1, 63.0f, SpinOutcome::voided, 63.0f, 1},
    {"2 at 3 ways while capped", {10000, 10000, 400, 100}, 1, 1, 2.0f, SpinOutcome::accepted, 2.0f, 1},
    {"3 at 3 ways while capped", {10000, 10000, 400, 100}, 1, 1, 3.0f, SpinOutcome::voided, 3.0f, 1},
    {"unit 2 times 20 at 3 ways, capped", {10000, 10000, 400, 100}, 1, 20, 2.0f, SpinOutcome::voided, 40.0f, 1},
    {"unit 2 times 20 at 3 ways, low return", {100, 100000, 400, 100}, 1, 20, 2.0f, SpinOutcome::accepted, 40.0f, 0},
    {"17 and 18 at 27 ways", {10000, 10000, 400, 100}, 7, 1, 17.0f, SpinOutcome::accepted, 17.0f, 1},
    {"18 at 27 ways", {10000, 10000, 400, 100}, 7, 1, 18.0f, SpinOutcome::voided, 18.0f, 1},
    {"37 at 81 ways", {10000, 10000, 400, 100}, 15, 1, 37.0f, SpinOutcome::accepted, 37.0f, 1},
    {"38 at 81 ways", {10000, 10000, 400, 100}, 15, 1, 38.0f, SpinOutcome::voided, 38.0f, 1},
    {"7 and 8 at 9 ways", {10000, 10000, 400, 100}, 3, 1, 7.0f, SpinOutcome::accepted, 7.0f, 1},
    {"8 at 9 ways", {10000, 10000, 400, 100}, 3, 1, 8.0f, SpinOutcome::voided, 8.0f, 1},
    {"the largest win, multiplied", {0, 100000000, 0, 500}, 25, 20, 12000.0f, SpinOutcome::accepted, 240000.0f, 0},
    // The meters stop at the ends of their range; the void still gives back
    // exactly what they held.
    {"won meter at its end", {kMax - 10, 1000, 40, 100}, 25, 1, 100.0f, SpinOutcome::voided, 100.0f, 1},
    {"credit at its low end", {0, 0, 0, std::numeric_limits<int32_t>::min() + 3}, 25, 1, 0.0f,
     SpinOutcome::accepted, 0.0f, 0},
};

class Settle : public ::testing::TestWithParam<Case> {};

TEST_P(Settle, booksTheSpinOrRestoresEveryMeter) {
    const Case& c = GetParam();
    MachineState st;
    st.totalWon = c.before.won;
    st.totalWagered = c.before.wagered;
    st.gamesPlayed = c.before.games;
    st.credit = c.before.credit;
    st.totalInvested = 777;
    st.betCost = c.betCost;
    st.betMultiplier = c.betMultiplier;
    st.payoutCapped = 1;  // every settlement starts the flag afresh

    const Settlement s = settleSpin(st, c.unitWin);
    EXPECT_EQ(s.outcome, c.outcome);
    EXPECT_EQ(s.spinWin, c.spinWin);
    EXPECT_EQ(st.payoutCapped, c.payoutCapped);
    EXPECT_EQ(st.totalInvested, 777);
    if (c.outcome == SpinOutcome::voided) {
        EXPECT_EQ(metersOf(st), c.before);
        return;
    }
    const int64_t stake = int64_t{c.betCost} * c.betMultiplier;
    auto clamp = [](int64_t v) {
        return static_cast<int32_t>(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), kMax));
    };
    const Meters settled{clamp(c.before.won + static_cast<int64_t>(c.spinWin)), clamp(c.before.wagered + stake),
                         clamp(c.before.games + 1), clamp(c.before.credit - stake)};
    EXPECT_EQ(metersOf(st), settled);
}

INSTANTIATE_TEST_SUITE_P(Cases, Settle, ::testing::ValuesIn(kCases));

TEST(VoidThreshold, isTwoAndAHalfTimesTheBetCostWithoutTheMultiplier) {
    const std::pair<int16_t, float> table[] = {{1, 2.5f}, {3, 7.5f}, {7, 17.5f}, {15, 37.5f}, {25, 62.5f}};
    for (const auto& [betCost, threshold] : table) EXPECT_EQ(voidThreshold(betCost), threshold);
}

}  // namespace
