// The reel animation: the moves of every stage, the creeps, the rest
// positions and the sounds, at valid and at foreign speeds.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>
#include "machine/reel_animation.h"
#include "tests/fakes/fake_toolkit.h"

namespace {

using machine::MachineState;

// Notes how many moves had been made when each clip started.
class MarkingSound : public machine::Sound {
public:
    explicit MarkingSound(const fakes::FakeToolkit& ui) : ui_(ui) {}
    struct Mark {
        const machine::Clip* clip;
        size_t movesBefore;
    };
    std::vector<Mark> marks;
    int stops = 0;
    void playClip(const machine::Clip& clip) override { marks.push_back({&clip, ui_.moves.size()}); }
    void stopSound() override { ++stops; }

private:
    const fakes::FakeToolkit& ui_;
};

struct Animated {
    fakes::FakeToolkit ui;
    MarkingSound sound{ui};
    MachineState state;

    Animated(int16_t speedSetting, int16_t speedStep, std::array<int, 5> stops = {22, 1, 8, 11, 9}) {
        state.speedSetting = speedSetting;
        state.speedStep = speedStep;
        state.spinStartSound = {'s'};
        state.reelStopSound = {'c'};
        for (int r = 1; r <= 5; ++r) state.reelTop[static_cast<size_t>(r)] = -1350 * stops[static_cast<size_t>(r - 1)];
        machine::animateReels(state, ui, sound);
    }
    int32_t top(int reel) const { return state.reelTop[static_cast<size_t>(reel)]; }
    // Moves made in stage 1..5 (between the clicks), or in the final settle (6).
    std::vector<fakes::ReelMove> stage(int s) const {
        size_t from = sound.marks.at(static_cast<size_t>(s - 1)).movesBefore;
        size_t to = s < 6 ? sound.marks.at(static_cast<size_t>(s)).movesBefore : ui.moves.size();
        return {ui.moves.begin() + static_cast<long>(from), ui.moves.begin() + static_cast<long>(to)};
    }
    std::vector<double> movesOf(int s, int reel) const {
        std::vector<double> tops;
        for (const auto& m : stage(s))
            if (m.reel == reel) tops.push_back(m.top);
        return tops;
    }
};

struct SpeedCase {
    int16_t setting, step;
    std::array<int, 5> landingMoves;  // moves of the landing reel in stages 1..5
    int total;
};

class ValidSpeed : public testing::TestWithParam<SpeedCase> {};

TEST_P(ValidSpeed, landingReelsMoveAsTheStageTableCountsAndTheWholeRunAddsUp) {
    const SpeedCase& c = GetParam();
    Animated a(c.setting, c.step);
    ASSERT_EQ(a.sound.marks.size(), 6u);
    for (int s = 1; s <= 5; ++s)
        EXPECT_EQ(a.movesOf(s, s).size(), static_cast<size_t>(c.landingMoves[static_cast<size_t>(s - 1)])) << "stage " << s;
    EXPECT_EQ(static_cast<int>(a.ui.moves.size()), c.total);
}

INSTANTIATE_TEST_SUITE_P(Table, ValidSpeed,
                         testing::Values(SpeedCase{2, 300, {42, 45, 64, 80, 170}, 1224},
                                         SpeedCase{7, 150, {522, 256, 306, 390, 645}, 6289}));

class EverySpeed : public testing::TestWithParam<int16_t> {};

// Every creep completes inside its stage and every reel ends at its rest.
TEST_P(EverySpeed, everyReelComesToRestAndEveryCreepCompletes) {
    const int16_t setting = GetParam();
    const auto step = static_cast<int16_t>(300 - 30 * (setting - 2));
    Animated a(setting, step);
    const std::array<int, 6> creepMoves{0, 0, 40, 30, 60, 60};
    for (int s = 2; s <= 5; ++s) {
        auto creep = a.movesOf(s, s - 1);
        EXPECT_EQ(static_cast<int>(creep.size()), creepMoves[static_cast<size_t>(s)]) << "stage " << s;
    }
    EXPECT_EQ(a.ui.reelTop[1], a.top(1) - 45);
    EXPECT_NEAR(a.ui.reelTop[2], a.top(2) - 54, 1e-9);
    EXPECT_EQ(a.ui.reelTop[3], a.top(3) - 45);
    EXPECT_EQ(a.ui.reelTop[4], a.top(4) - 45);
    EXPECT_EQ(a.ui.reelTop[5], a.top(5) - 45);
    // Nothing moves a reel after its rest but reel 5's final settle.
    for (int r = 1; r <= 4; ++r) {
        bool movedLater = false;
        for (int s = r + 2; s <= 6; ++s) movedLater |= !a.movesOf(s, r).empty();
        EXPECT_FALSE(movedLater) << "reel " << r;
    }
}

INSTANTIATE_TEST_SUITE_P(Slider, EverySpeed, testing::Values(2, 3, 4, 5, 6, 7));

TEST(ReelAnimation, sweepsStartAndEndWhereTheSpeedPutsThem) {
    Animated fast(2, 300);
    auto s1 = fast.movesOf(1, 1);
    EXPECT_EQ(s1.front(), fast.top(1) - 12150 + 1155);
    EXPECT_EQ(s1.back(), fast.top(1) - 260 + 1155);
    // Stage 3 at speed 2: steps of 270 divide the span, the last value is reelTop(3).
    EXPECT_EQ(fast.movesOf(3, 3).back(), fast.top(3) + 1155);
    // Spinning reels follow the landing reel's sweep, not their own stops.
    auto s1reel4 = fast.movesOf(1, 4);
    ASSERT_EQ(s1reel4.size(), 42u);
    EXPECT_EQ(s1reel4.front(), fast.top(1) - 12150 - 45);
    // Reel 5 lands at sweepTop - 45: it has no creep of its own in stage 5.
    auto s5 = fast.movesOf(5, 5);
    EXPECT_EQ(s5.front(), fast.top(5) - 4050 - 45);

    Animated slow(7, 150);
    EXPECT_EQ(slow.movesOf(1, 1).back(), slow.top(1) - 110 + 1155);
    EXPECT_EQ(slow.movesOf(1, 1).size(), 6u * 87u);

    Animated six(6, 180);
    EXPECT_EQ(six.movesOf(3, 3).back(), six.top(3) + 1155);
    EXPECT_EQ(six.movesOf(4, 4).back(), six.top(4) + 1155);
}

TEST(ReelAnimation, oneStartSoundThenFiveClicksTheLastBeforeTheFinalSettle) {
    Animated a(2, 300);
    ASSERT_EQ(a.sound.marks.size(), 6u);
    EXPECT_EQ(a.sound.marks[0].clip, &a.state.spinStartSound);
    EXPECT_EQ(a.sound.marks[0].movesBefore, 0u);
    for (size_t i = 1; i < 6; ++i) EXPECT_EQ(a.sound.marks[i].clip, &a.state.reelStopSound);
    EXPECT_EQ(a.sound.stops, 0);
    // The final settle: 121 moves of reel 5 from landingTop(5) up by 10, then its rest.
    auto settle = a.stage(6);
    ASSERT_EQ(settle.size(), 122u);
    for (size_t i = 0; i < 121; ++i) {
        EXPECT_EQ(settle[i].reel, 5);
        EXPECT_EQ(settle[i].top, a.top(5) + 1155 - 10 * static_cast<double>(i));
    }
    EXPECT_EQ(settle.back().top, a.top(5) - 45);
}

TEST(ReelAnimation, creepOfReelTwoStepsBy40point3InDouble) {
    Animated a(2, 300);
    auto creep = a.movesOf(3, 2);
    ASSERT_EQ(creep.size(), 30u);
    double offset = 0;
    for (double t : creep) {
        offset += 40.3;
        EXPECT_DOUBLE_EQ(t, a.top(2) + 1155 - offset);
    }
}

// Reel 1 at stop 22 starts its sweep far below the strip picture's end.
TEST(ReelAnimation, lastStopStartsEveryWindowBeyondTheStrip) {
    Animated a(2, 300, {22, 22, 22, 22, 22});
    for (int r = 1; r <= 5; ++r) EXPECT_LE(a.ui.moves[static_cast<size_t>(r - 1)].top, -29700 - 12150 + 1155);
}

struct ForeignCase {
    int16_t setting, step;
    int16_t sameAsSetting, sameAsStep;  // the valid pace it must behave like
};

class ForeignSpeed : public testing::TestWithParam<ForeignCase> {};

// A speed the slider cannot give animates like the nearest valid pace: it
// neither hangs nor runs away, and every reel still comes to rest.
TEST_P(ForeignSpeed, animatesLikeTheNearestValidPace) {
    const ForeignCase& c = GetParam();
    Animated foreign(c.setting, c.step);
    Animated valid(c.sameAsSetting, c.sameAsStep);
    ASSERT_EQ(foreign.ui.moves.size(), valid.ui.moves.size());
    for (size_t i = 0; i < foreign.ui.moves.size(); ++i) {
        ASSERT_EQ(foreign.ui.moves[i].reel, valid.ui.moves[i].reel) << i;
        ASSERT_EQ(foreign.ui.moves[i].top, valid.ui.moves[i].top) << i;
    }
    EXPECT_LE(foreign.ui.moves.size(), 6289u);
    EXPECT_EQ(foreign.sound.marks.size(), 6u);
    EXPECT_EQ(foreign.ui.reelTop[1], foreign.top(1) - 45);
    EXPECT_EQ(foreign.ui.reelTop[5], foreign.top(5) - 45);
}

INSTANTIATE_TEST_SUITE_P(Records, ForeignSpeed,
                         testing::Values(ForeignCase{0, 0, 2, 150}, ForeignCase{1, 300, 2, 300},
                                         ForeignCase{-32768, -32768, 2, 150}, ForeignCase{32767, 32767, 7, 300},
                                         ForeignCase{5, 55, 5, 150}, ForeignCase{3, 40, 3, 150},
                                         ForeignCase{8, 301, 7, 300}));

// A valid setting with a step of another row is used as stored.
TEST(ReelAnimation, storedStepOfAnotherRowIsUsedAsIs) {
    Animated a(5, 300);
    EXPECT_EQ(a.movesOf(1, 1).size(), 4u * 42u);
    EXPECT_EQ(a.movesOf(5, 5).size(), 13u * 17u);
}

}  // namespace
