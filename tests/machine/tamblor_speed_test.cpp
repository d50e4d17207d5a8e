// The speed panel, the slider and the first-run message.
#include <gtest/gtest.h>

#include <string>
#include "machine/first_run_message.h"
#include "tests/fakes/play_rig.h"

namespace {

using machine::Panel;
using fakes::PlayRig;

// Drives the speed panel's handlers on a PlayRig, whose fakes hold the slider and panel and log
// the calls made on them. Slider1_Change turns the slider value into a setting and step kept in
// the machine state, Slider1_Click hides the panel, and mnuadjustspeed_Click shows it again with
// the stored setting. play_Click depends on that state: with a setting of 0 it brings back the
// panel and the message instead of spinning. Setting and step move as a pair, the step falling by
// 30 a notch from 300 at 2 to 150 at 7.
struct SlideCase {
    // Wider than the stored setting, so the limit has to be applied before narrowing: 99999 cut to
    // 16 bits is -31073, which would end at 2 instead of 7.
    int32_t value;
    int16_t setting, step;
};

class SliderChange : public testing::TestWithParam<SlideCase> {};

TEST_P(SliderChange, storesTheValueShowsItAloneAndTakesTheStepFromTheTable) {
    const SlideCase& c = GetParam();
    PlayRig rig;
    rig.start(0, 0, 0);
    // Shown beforehand so that the last check can tell that a change leaves the panel up; hiding
    // it belongs to Slider1_Click.
    rig.ui.panelVisible[Panel::panspeed] = true;
    rig.ui.slider = c.value;
    rig.game.Slider1_Change();
    EXPECT_EQ(rig.state().speedSetting, c.setting);
    EXPECT_EQ(rig.state().speedStep, c.step);
    EXPECT_EQ(rig.ui.panelCaption[Panel::panspeed], std::to_string(c.setting));
    EXPECT_TRUE(rig.ui.panelVisible[Panel::panspeed]);
}

INSTANTIATE_TEST_SUITE_P(Table, SliderChange,
                         testing::Values(SlideCase{2, 2, 300}, SlideCase{3, 3, 270}, SlideCase{4, 4, 240},
                                         SlideCase{5, 5, 210}, SlideCase{6, 6, 180}, SlideCase{7, 7, 150},
                                         // the real slider stays in 2..7; beyond it the nearest end
                                         SlideCase{0, 2, 300}, SlideCase{-70000, 2, 300},
                                         SlideCase{99999, 7, 150}));

TEST(Speed, toSevenAndBackToTwoLeavesTwo) {
    PlayRig rig;
    rig.start(0, 0, 0);
    for (int32_t v : {7, 2}) {
        rig.ui.slider = v;
        rig.game.Slider1_Change();
    }
    EXPECT_EQ(rig.state().speedSetting, 2);
    EXPECT_EQ(rig.state().speedStep, 300);
}

TEST(Speed, adjustSpeedShowsTheCurrentSettingAndMovesTheKnob) {
    PlayRig rig;
    rig.start(0, 6, 180);
    rig.game.mnuadjustspeed_Click();
    // The whole log is compared, so an extra call or another order fails too.
    EXPECT_EQ(rig.ui.log, (std::vector<std::string>{"panel panspeed show", "panelcaption panspeed Current Setting 6",
                                                    "slider 6"}));
    EXPECT_EQ(rig.state().speedSetting, 6);
    EXPECT_EQ(rig.state().speedStep, 180);
}

// Before any choice, or from a foreign record, the knob is set to a value
// the real slider clamps; the fake keeps it and nothing breaks.
TEST(Speed, adjustSpeedWithAForeignSettingChangesNoState) {
    // The braces give the list the type int16_t; plain literals would make it a list of int.
    for (int16_t setting : {int16_t{0}, int16_t{-1}, int16_t{32767}}) {
        PlayRig rig;
        rig.start(0, setting, 77);
        rig.game.mnuadjustspeed_Click();
        EXPECT_EQ(rig.ui.slider, setting);
        EXPECT_EQ(rig.ui.panelCaption[Panel::panspeed], "Current Setting " + std::to_string(setting));
        EXPECT_EQ(rig.state().speedSetting, setting);
        EXPECT_EQ(rig.state().speedStep, 77);
    }
}

TEST(Speed, clickingTheSliderWithoutMovingItHidesThePanelAndChoosesNothing) {
    PlayRig rig;
    rig.start(100, 0, 0);
    rig.game.Slider1_Click();
    EXPECT_FALSE(rig.ui.panelVisible[Panel::panspeed]);
    EXPECT_EQ(rig.state().speedSetting, 0);
    // Drops the entry for hiding the panel, so the log below holds only what play_Click does.
    rig.ui.log.clear();
    rig.game.play_Click(1);
    EXPECT_EQ(rig.ui.log, (std::vector<std::string>{"panel panspeed show",
                                                    "message " + std::string(machine::kFirstRunTitle)}));
}

TEST(Speed, firstRunMessageTextAndTitleExactly) {
    EXPECT_EQ(machine::kFirstRunTitle, std::string(15, ' ') + "DOVRANE'S 243 LINE POKER MACHINE");
    EXPECT_EQ(machine::kFirstRunText,
              "FIRST TIME USAGE   As you are using this program for the first time you will have to adjust the "
              "speed to suit your machine's speed.");
}

TEST(Speed, choosingASpeedLetsPlaySpin) {
    PlayRig rig;
    rig.start(100, 0, 0);
    rig.ui.slider = 4;
    rig.game.Slider1_Change();
    rig.game.Slider1_Click();
    rig.queue(fakes::noWinStops());
    rig.game.play_Click(1);
    // One game counted means the click reached the spin, which a setting of 0 would have
    // prevented.
    EXPECT_EQ(rig.state().gamesPlayed, 1);
    // Speed 4 (step 240): 795 + 420 + 390 + 354 + 324 moves in the stages, 122 to settle.
    EXPECT_EQ(rig.ui.moves.size(), 2405u);
}

}  // namespace
