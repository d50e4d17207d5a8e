// Each event of the form reaches the part of the game that handles it, and
// both ways out return the display to its stored mode.
#include <gtest/gtest.h>
#include "app/tamblor_form.h"
#include "tests/fakes/fake_display_settings.h"
#include "tests/fakes/fake_services.h"
#include "tests/fakes/fake_toolkit.h"

namespace {

// The fakes stand before the form because members are constructed in the order written and the
// form is built from them. Destruction runs the other way round, so the form goes first, while the
// fakes still exist.
class Form : public ::testing::Test {
protected:
    // The record has to be in the fake before Form_Load, which is what reads it. Clearing the log
    // afterwards leaves a test with the lines of its own actions, while counters and captions from
    // the load, such as stats.reads, stay for the tests to check.
    void SetUp() override {
        // A record with a speed chosen and some credit: no first-run message.
        stats.bytes = {0, 0, 0, 0, 100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 44, 1, 100, 0, 0, 0};
        form.Form_Load();
        toolkit.log.clear();
    }
    fakes::FakeToolkit toolkit;
    fakes::FakeSound sound;
    fakes::FakeRandom random;
    fakes::FakeStatsFile stats;
    fakes::FakeResources resources;
    fakes::FakeDisplaySettings display;
    TamblorForm form{toolkit, sound, random, stats, resources, display};
};

}  // namespace

// SetUp has already loaded the form, so this test acts on nothing itself and checks what that one
// load left behind.
TEST_F(Form, loadReadsTheRecordAndTheClips) {
    EXPECT_EQ(stats.reads, 1);
    EXPECT_EQ(resources.loaded.size(), 18u);
    EXPECT_EQ(toolkit.captions[machine::Label::PANELBANK], "100");
    EXPECT_EQ(form.game().state().speedSetting, 2);
}

TEST_F(Form, closingWritesTheRecordRestoresTheDisplayAndStopsTheSound) {
    form.SSCommand1_Click();  // 800 x 600
    ASSERT_FALSE(display.changes.empty());
    EXPECT_EQ(display.changes.back().mode.dmPelsWidth, 800u);
    EXPECT_EQ(display.currentWidth, 800u);
    // The count before closing serves as a baseline: the test asks for at least one more stop and
    // does not depend on how often the earlier steps stopped the sound.
    const int stops = sound.stops;

    EXPECT_FALSE(form.Form_QueryUnload());
    EXPECT_EQ(stats.writes, 1);
    // Closing asks for a width of 0 instead of naming 1024. The fake takes that as the way back to
    // the mode in force before the first change, so request and outcome are checked apart.
    EXPECT_EQ(display.changes.back().mode.dmPelsWidth, 0u);
    EXPECT_EQ(display.currentWidth, 1024u);
    EXPECT_GT(sound.stops, stops);
}

// Leaving by the menu must also write the record once and bring 640 back to 1024. Unlike the
// closing test, this one expects the process to be ended as well.
TEST_F(Form, exitMenuEndsTheProcessAfterTheSameSteps) {
    form.SSCommand2_Click();  // 640 x 480
    EXPECT_EQ(display.currentWidth, 640u);
    form.mnuexit_Click();
    EXPECT_EQ(stats.writes, 1);
    EXPECT_EQ(display.currentWidth, 1024u);
    EXPECT_TRUE(toolkit.processEnded);
}

// The steps share one form and build on each other, so their order matters. The pay table is
// opened twice because its button and its own closing are separate ways to shut it, and both need
// an open window to prove anything.
TEST_F(Form, menusAndButtonsReachTheirHandlers) {
    form.mnuptble_Click();
    EXPECT_TRUE(toolkit.payTableOpen);
    form.Command1_Click();
    EXPECT_FALSE(toolkit.payTableOpen);
    form.mnuptble_Click();
    form.tamblorpays_QueryUnload();
    EXPECT_FALSE(toolkit.payTableOpen);

    form.mnuabout_Click();
    ASSERT_FALSE(toolkit.messages.empty());
    EXPECT_EQ(toolkit.messages.back().title, "DOVRANE'S 243 LINE  SLOT");

    form.mnures_Click();
    EXPECT_TRUE(toolkit.panelVisible[machine::Panel::screenreso]);

    form.mnuadjustspeed_Click();
    EXPECT_TRUE(toolkit.panelVisible[machine::Panel::panspeed]);
    // Slider1_Change takes no argument, so the new position must be in the toolkit before the
    // handler runs.
    toolkit.slider = 5;
    form.Slider1_Change();
    EXPECT_EQ(form.game().state().speedSetting, 5);
    form.Slider1_Click();
    EXPECT_FALSE(toolkit.panelVisible[machine::Panel::panspeed]);

    form.COINSIN_Click();
    // The record gave a credit of 100 and one click on COINSIN adds 20.
    EXPECT_EQ(form.game().state().credit, 120);
    form.line_Click(1);
    EXPECT_EQ(form.game().state().betCost, 1);
    form.play_Click(1);  // a spin: the reels move
    EXPECT_FALSE(toolkit.moves.empty());
    EXPECT_EQ(form.game().state().gamesPlayed, 1);
    form.mnuzerocredit_Click();
    EXPECT_EQ(form.game().state().credit, 0);
}

TEST_F(Form, timerTicksDriveTheWinDisplay) {
    // Find a spin that wins: the same stop on every reel, 1 to 22.
    bool won = false;
    // The loop ends with the first winning spin, so the timers that spin started are still as it
    // left them when the ticks begin.
    for (int stop = 1; stop <= 22 && !won; ++stop) {
        random.queueStops({stop, stop, stop, stop, stop});
        form.play_Click(1);
        won = toolkit.timers[machine::Timer::Timerflash];
    }
    // Without a win the timers below could all be off, and the loop over them would pass without
    // checking anything.
    ASSERT_TRUE(won);
    using Tick = void (TamblorForm::*)();
    const std::pair<machine::Timer, Tick> ticks[] = {
        {machine::Timer::Timerkrell, &TamblorForm::Timerkrell_Timer},
        {machine::Timer::Timerscatter, &TamblorForm::Timerscatter_Timer},
        {machine::Timer::timerballflash, &TamblorForm::timerballflash_Timer},
        {machine::Timer::Timerflash, &TamblorForm::Timerflash_Timer},
    };
    // Taken after the winning spin: the ticks show the win, and 40 of them per running timer must
    // leave the credit as it is.
    const int32_t credit = form.game().state().credit;
    for (const auto& [timer, tick] : ticks) {
        // Timers this win did not leave running are skipped, since which ones run depends on the
        // symbols that won.
        if (!toolkit.timers[timer]) continue;
        SCOPED_TRACE(fakes::timerName(timer));
        // Emptied for each timer, so that a picture change made by one handler cannot count for
        // the next.
        toolkit.log.clear();
        for (int i = 0; i < 40; ++i) (form.*tick)();
        bool overlaysChanged = false;
        // rfind with position 0 can match at the start of the line alone, which makes it a prefix
        // test.
        for (const std::string& line : toolkit.log)
            overlaysChanged |= line.rfind("overlay ", 0) == 0 || line.rfind("picture ", 0) == 0;
        EXPECT_TRUE(overlaysChanged);
    }
    EXPECT_EQ(form.game().state().credit, credit);
}

// The about box opened at a spin's yield holds the spin until a signal
// dismisses it; after the signal no about box opens, and the process ends
// once the spin has been paid.
TEST_F(Form, signalDismissesTheAboutBoxThatHoldsASpinAndNoOtherOpens) {
    int abouts = 0;
    // Runs while the message box is up, so the signal arrives inside the about box, which itself
    // sits inside a yield of the spin.
    toolkit.onMessage = [&](const fakes::FakeToolkit::Message&) {
        ++abouts;
        form.game().closeSignal();
    };
    toolkit.onYield = [&] { form.mnuabout_Click(); };
    form.play_Click(1);
    EXPECT_EQ(abouts, 1);
    EXPECT_EQ(toolkit.dismissals, 1);
    // The menu handler is called at each of the three yields, yet one box was counted: the clicks
    // after the signal open nothing, and the spin still runs to its end.
    EXPECT_EQ(toolkit.yields, 3);
    EXPECT_EQ(form.game().state().gamesPlayed, 1);
    EXPECT_EQ(stats.writes, 1);
    EXPECT_EQ(toolkit.endStatus, 0);
    EXPECT_EQ(toolkit.log.back(), "end process");
}
