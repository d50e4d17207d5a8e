// Payment: credit, the three labels, the blinking and the win sound's band.
#include <gtest/gtest.h>

#include <string>
#include "machine/payment.h"
#include "tests/fakes/play_rig.h"
#include "tests/fakes/fake_services.h"
#include "tests/fakes/fake_toolkit.h"

namespace {

using machine::Label;
using machine::Timer;

// Runs one payWin on fresh fakes inside the constructor, so a test builds a Paid and then only
// reads the state and the two logs. The win is passed already multiplied: a credit of 500 and a
// win of 400 end at 900.
struct Paid {
    fakes::FakeToolkit ui;
    fakes::FakeSound sound;
    machine::MachineState state;

    // The defaults give a stake of 25 * 20 = 500.
    Paid(float win, int32_t credit = 1000, int16_t betCost = 25, int16_t multiplier = 20) {
        // Slots 1 to 16 get the names 101 to 116, each different, so the sound log tells which
        // slot was played. Slot 0 keeps its default and has no name to match.
        for (int k = 1; k <= 16; ++k) {
            std::string n = "RESOURCE_ID_" + std::to_string(100 + k);
            state.winSounds[static_cast<size_t>(k)] = machine::Clip(n.begin(), n.end());
        }
        state.credit = credit;
        state.betCost = betCost;
        state.betMultiplier = multiplier;
        machine::payWin(state, win, ui, sound);
    }
};

struct BandCase {
    float win;
    const char* clip;  // nullptr: silence
    const char* labwin;
};

class WinBand : public testing::TestWithParam<BandCase> {};

TEST_P(WinBand, firstBandHoldingTheWinChoosesTheClipAndLabwinShowsTheWin) {
    const BandCase& c = GetParam();
    Paid p(c.win);
    if (c.clip) {
        // ASSERT ends the test here when nothing was played, since the next line reads log[0].
        ASSERT_EQ(p.sound.log.size(), 1u);
        EXPECT_EQ(p.sound.log[0], std::string("play ") + c.clip);
    } else {
        EXPECT_TRUE(p.sound.log.empty());
    }
    EXPECT_EQ(p.ui.captions[Label::LABWIN], c.labwin);
}

// Most cases stand in pairs on either side of a limit, which shows that a band includes its top:
// 10 still plays 101 and 11 already plays 102. The last pair starts band 16 at 1501, and 12000
// shows it still holding far above that.
INSTANTIATE_TEST_SUITE_P(
    Limits, WinBand,
    testing::Values(BandCase{0, nullptr, "No Win"}, BandCase{1, "RESOURCE_ID_101", "1"},
                    BandCase{10, "RESOURCE_ID_101", "10"}, BandCase{11, "RESOURCE_ID_102", "11"},
                    BandCase{20, "RESOURCE_ID_102", "20"}, BandCase{21, "RESOURCE_ID_103", "21"},
                    BandCase{100, "RESOURCE_ID_104", "100"}, BandCase{101, "RESOURCE_ID_105", "101"},
                    BandCase{300, "RESOURCE_ID_108", "300"}, BandCase{301, "RESOURCE_ID_109", "301"},
                    BandCase{400, "RESOURCE_ID_109", "400"}, BandCase{800, "RESOURCE_ID_113", "800"},
                    BandCase{801, "RESOURCE_ID_114", "801"}, BandCase{1000, "RESOURCE_ID_114", "1000"},
                    BandCase{1001, "RESOURCE_ID_115", "1001"}, BandCase{1500, "RESOURCE_ID_115", "1500"},
                    BandCase{1501, "RESOURCE_ID_116", "1501"}, BandCase{12000, "RESOURCE_ID_116", "12000"}));

// Every whole win 1..3000 falls into exactly one band and the bands follow
// one another without a gap.
TEST(Payment, everyWholeWinHasABandAndBandsRiseWithTheWin) {
    // Starting at 0 makes a win of 1 begin no higher than band 1.
    int lastBand = 0;
    for (int w = 1; w <= 3000; ++w) {
        Paid p(static_cast<float>(w));
        ASSERT_EQ(p.sound.log.size(), 1u) << w;
        // Turns the logged name back into the slot number: "play RESOURCE_ID_109" leaves 109, less
        // 100 is band 9.
        int band = std::stoi(p.sound.log[0].substr(std::string("play RESOURCE_ID_").size())) - 100;
        // The band may stay or rise by one; a skipped band or a step back fails at the win that
        // causes it.
        ASSERT_TRUE(band == lastBand || band == lastBand + 1) << w;
        lastBand = band;
    }
    // Rising from 0 to 16 by single steps means that each of the 16 bands was played.
    EXPECT_EQ(lastBand, 16);
}

TEST(Payment, winIsCreditedAndLabelsShowCreditAndStake) {
    Paid p(400, 500);  // credit after a stake of 500
    EXPECT_EQ(p.state.credit, 900);
    EXPECT_EQ(p.ui.captions[Label::PANELBANK], "900");
    // The stake is worked out from the state as betCost * betMultiplier, 25 * 20, and does not
    // depend on the win.
    EXPECT_EQ(p.ui.captions[Label::LABLAST], "500");
    EXPECT_EQ(p.ui.captions[Label::LABWIN], "400");
    EXPECT_TRUE(p.ui.timers[Timer::Timerflash]);
    // Comparing the whole log fixes the order of the calls as well, and fails on an extra one.
    EXPECT_EQ(p.ui.log, (std::vector<std::string>{"caption PANELBANK 900", "caption LABLAST 500",
                                                  "timer Timerflash on", "caption LABWIN 400"}));
}

TEST(Payment, noWinLeavesCreditAndSwitchesNothingOn) {
    // A credit below zero must pass through unchanged and keep its sign in the caption.
    Paid p(0, -40, 1, 1);
    EXPECT_EQ(p.state.credit, -40);
    EXPECT_EQ(p.ui.captions[Label::PANELBANK], "-40");
    EXPECT_EQ(p.ui.captions[Label::LABLAST], "1");
    EXPECT_EQ(p.ui.captions[Label::LABWIN], "No Win");
    EXPECT_FALSE(p.ui.anyTimerOn());
}

// Play cannot reach the end of the range; a credit there stops at it.
TEST(Payment, creditStopsAtTheTopOfItsRange) {
    // 2147483000 + 1000 is 353 above the int32_t maximum, so a plain 32-bit sum would overflow.
    Paid p(1000, 2147483000);
    EXPECT_EQ(p.state.credit, 2147483647);
    EXPECT_EQ(p.ui.captions[Label::PANELBANK], "2147483647");
}

// A whole accepted spin: the stake shows at the settlement's yield, the
// multiplied win after the reels have stopped.
TEST(Payment, unitWinOfTwentyAtBetTwentyIsPaidAsFourHundred) {
    const fakes::Stops twenty = fakes::findStops([](float w) { return w == 20.0f; });
    // Stops count from 1, so a 0 means the search found no stops that give exactly 20.
    ASSERT_NE(twenty[0], 0);
    fakes::PlayRig rig;
    machine::MeterRecord r;
    r.credit = 2000;
    r.totalWagered = 100000;  // far below 90 % returned: nothing is voided
    r.gamesPlayed = 4000;
    r.speedSetting = 2;
    r.speedStep = 300;
    rig.startFrom(r);
    rig.queue(twenty);
    std::string creditAtSettlement;
    // The hook must be set before play_Click, because the caption with the stake taken off, 2000 -
    // 500, is overwritten once the win is paid.
    rig.ui.onYield = [&] {
        if (rig.ui.yields == 3) creditAtSettlement = rig.ui.captions[Label::PANELBANK];
    };
    rig.game.play_Click(5);
    EXPECT_EQ(creditAtSettlement, "1500");
    // 1500 left after the stake plus 20 * 20 = 400.
    EXPECT_EQ(rig.state().credit, 1900);
    EXPECT_EQ(rig.ui.captions[Label::PANELBANK], "1900");
    EXPECT_EQ(rig.ui.captions[Label::LABWIN], "400");
    EXPECT_EQ(rig.ui.captions[Label::LABLAST], "500");
    EXPECT_TRUE(rig.ui.timers[Timer::Timerflash]);
    ASSERT_FALSE(rig.sound.log.empty());
    // The same band as the 400 case in the table above.
    EXPECT_EQ(rig.sound.log.back(), "play RESOURCE_ID_109");
    // stop (preamble), start, five clicks, the win
    EXPECT_EQ(rig.sound.log.size(), 8u);
}

}  // namespace
