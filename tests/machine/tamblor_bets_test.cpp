// The line and play buttons: bet table, cover table, first-run check and the
// stake check.
#include <gtest/gtest.h>

#include <string>
#include <vector>
#include "tests/fakes/play_rig.h"

namespace {

using machine::ImageList;
using machine::Label;
using machine::Panel;
using machine::Timer;
using fakes::PlayRig;

struct LineCase {
    int16_t index, betCost;
    std::vector<int> covered;
};

class LineButton : public testing::TestWithParam<LineCase> {};

TEST_P(LineButton, setsBetCostAndAllEightCoversInOrder) {
    const LineCase& c = GetParam();
    PlayRig rig;
    rig.start();
    const int32_t credit = rig.state().credit;
    rig.game.line_Click(c.index);
    EXPECT_EQ(rig.state().betCost, c.betCost);
    std::vector<std::string> expected;
    for (int cell : {4, 7, 10, 13, 6, 9, 12, 15}) {
        bool on = std::find(c.covered.begin(), c.covered.end(), cell) != c.covered.end();
        expected.push_back("cover " + std::to_string(cell) + (on ? " show" : " hide"));
    }
    EXPECT_EQ(rig.ui.log, expected);  // nothing but the covers
    EXPECT_EQ(rig.state().credit, credit);
}

INSTANTIATE_TEST_SUITE_P(BetTable, LineButton,
                         testing::Values(LineCase{1, 1, {4, 6, 7, 9, 10, 12, 13, 15}},
                                         LineCase{2, 3, {7, 9, 10, 12, 13, 15}},
                                         LineCase{3, 7, {10, 12, 13, 15}}, LineCase{4, 15, {13, 15}},
                                         LineCase{5, 25, {}}));

TEST(LineButton, indexOutsideTheRowChangesNothing) {
    PlayRig rig;
    rig.start();
    for (int index : {0, 6, -1}) rig.game.line_Click(static_cast<int16_t>(index));
    EXPECT_EQ(rig.state().betCost, 25);
    EXPECT_TRUE(rig.ui.log.empty());
}

TEST(PlayButton, withoutASpeedShowsThePanelThenTheMessageAndChangesNothingElse) {
    for (int speed : {0, -1}) {
        PlayRig rig;
        rig.start(1000, static_cast<int16_t>(speed), 0);
        rig.state().betMultiplier = 5;
        rig.ui.timers[Timer::Timerflash] = true;
        rig.ui.captions[Label::LABWIN] = "40";
        rig.game.play_Click(1);
        ASSERT_EQ(rig.ui.log.size(), 2u);
        EXPECT_EQ(rig.ui.log[0], "panel panspeed show");
        EXPECT_EQ(rig.ui.log[1], "message                DOVRANE'S 243 LINE POKER MACHINE");
        EXPECT_EQ(rig.ui.messages.back().text.size(), 131u);
        EXPECT_EQ(rig.state().betMultiplier, 5);
        EXPECT_EQ(rig.ui.captions[Label::LABWIN], "40");
        EXPECT_TRUE(rig.ui.timers[Timer::Timerflash]);
        EXPECT_EQ(rig.random.draws, 0);
    }
}

struct StakeCase {
    int16_t line, play;
    int32_t credit;
    bool accepted;
};

class StakeCheck : public testing::TestWithParam<StakeCase> {};

TEST_P(StakeCheck, spinsOnlyWhenTheCreditCoversTheStake) {
    const StakeCase& c = GetParam();
    PlayRig rig;
    rig.start(c.credit);
    rig.game.line_Click(c.line);
    rig.queue(fakes::noWinStops());
    rig.ui.log.clear();
    rig.game.play_Click(c.play);
    EXPECT_EQ(rig.state().gamesPlayed, c.accepted ? 1 : 0);
    EXPECT_EQ(rig.ui.labelVisible[Label::pannomoney], !c.accepted);
    if (!c.accepted) {
        EXPECT_EQ(rig.state().betMultiplier, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Edges, StakeCheck,
                         testing::Values(StakeCase{5, 5, 500, true}, StakeCase{5, 5, 499, false},
                                         StakeCase{1, 1, 1, true}, StakeCase{1, 1, 0, false},
                                         StakeCase{3, 4, 70, true}, StakeCase{3, 4, 69, false},
                                         StakeCase{5, 1, -40, false}));

// Steps 2..5 have run by the time the stake check refuses; nothing after it.
TEST(PlayButton, refusedPlayResetsTheWinDisplayButKeepsTimerkrellCoversAndScatterCells) {
    PlayRig rig;
    rig.start(10);
    rig.ui.timers[Timer::Timerkrell] = true;
    rig.state().reelScatterCell[3] = 7;
    rig.game.play_Click(1);  // stake 25
    std::vector<std::string> expected{"caption LABWIN "};
    for (int cell = 1; cell <= 15; ++cell) {
        expected.push_back("picture " + std::to_string(cell) + " ImageList3 7");
        expected.push_back("overlay " + std::to_string(cell) + " hide");
    }
    expected.insert(expected.end(), {"timer Timerflash off", "timer Timerscatter off", "timer timerballflash off",
                                     "label pannomoney show"});
    EXPECT_EQ(rig.ui.log, expected);
    EXPECT_TRUE(rig.ui.timers[Timer::Timerkrell]);
    EXPECT_EQ(rig.state().reelScatterCell[3], 7);
    EXPECT_EQ(rig.state().betMultiplier, 0);
    EXPECT_EQ(rig.random.draws, 0);
}

TEST(PlayButton, acceptedPlayClearsScatterCellsCoversTimerkrellThenYieldsAndSpins) {
    PlayRig rig;
    rig.start(1000);
    rig.game.line_Click(2);
    rig.ui.coverVisible[7] = false;  // as the scatter animation leaves it
    rig.state().reelScatterCell[3] = 7;
    rig.ui.timers[Timer::Timerkrell] = true;
    rig.ui.log.clear();
    std::vector<std::string> atFirstYield;
    rig.ui.onYield = [&] {
        if (rig.ui.yields == 1) atFirstYield = rig.ui.log;
    };
    rig.queue(fakes::noWinStops());
    rig.game.play_Click(3);
    ASSERT_FALSE(atFirstYield.empty());
    // The tail of the click before its yield: covers, then Timerkrell off.
    std::vector<std::string> tail(atFirstYield.end() - 10, atFirstYield.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"cover 4 hide", "cover 7 show", "cover 10 show", "cover 13 show",
                                              "cover 6 hide", "cover 9 show", "cover 12 show", "cover 15 show",
                                              "timer Timerkrell off", "yield"}));
    EXPECT_EQ(rig.state().betMultiplier, 5);
    EXPECT_EQ(rig.state().totalWagered, 15);
    EXPECT_EQ(rig.state().gamesPlayed, 1);
    EXPECT_FALSE(rig.game.spinRunning());
}

// The blinking shows the overlays' pictures: after an accepted click every
// overlay holds the blank cell, even when a portrait tick tries to run at
// the click's yield.
TEST(PlayButton, overlaysHoldTheBlankCellWhenTheSpinStarts) {
    PlayRig rig;
    rig.start(1000);
    for (int cell = 1; cell <= 15; ++cell) rig.ui.overlayPicture[static_cast<size_t>(cell)] = {ImageList::ImageList2, 17};
    rig.ui.timers[Timer::Timerkrell] = true;
    bool krellOnAtYield = true;
    rig.ui.onYield = [&] {
        if (rig.ui.yields == 1) krellOnAtYield = rig.ui.timers[Timer::Timerkrell];
    };
    rig.queue(fakes::noWinStops());
    rig.game.play_Click(1);
    EXPECT_FALSE(krellOnAtYield);
    for (int cell = 1; cell <= 15; ++cell)
        EXPECT_EQ(rig.ui.overlayPicture[static_cast<size_t>(cell)], (fakes::Picture{ImageList::ImageList3, 7}));
}

}  // namespace
