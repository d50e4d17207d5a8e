// The win display driven by the game's own spins, with the timers firing on a
// simulated clock: what the player sees after a win, after the next play and
// after a play refused for lack of credit.
#include <gtest/gtest.h>
#include <functional>
#include "machine/evaluation.h"
#include "machine/meter_record.h"
#include "machine/reel_draw.h"
#include "tests/fakes/fake_toolkit.h"
#include "tests/fakes/display_rig.h"
#include "timer_clock.h"

namespace {

using machine::ImageList;
using machine::MachineState;
using machine::Symbol;
using machine::Timer;
using fakes::Stops;

// The first stops, in counting order, whose evaluated result satisfies
// `wanted` at 243 ways.
Stops findResult(const std::function<bool(const MachineState&)>& wanted) {
    return fakes::firstStops([&](const Stops& s) {
        MachineState st = fakes::drawnState(s);
        machine::evaluateSpin(st, 25);
        return wanted(st);
    });
}

bool won(const MachineState& st, Symbol s) { return st.cellsOf(s)[machine::kSymbolWon] >= machine::Fixed4::whole(1); }

// The overlays holding a picture of the list.
std::vector<int> cellsShowing(const fakes::FakeToolkit& ui, ImageList list) {
    std::vector<int> cells;
    for (int c = 1; c <= machine::kCells; ++c)
        if (ui.overlayPicture[static_cast<size_t>(c)].list == list && ui.overlayPicture[static_cast<size_t>(c)].image != 0)
            cells.push_back(c);
    return cells;
}

struct Game : fakes::DisplayRig {
    // Starts with a record whose lifetime return is low, so no win is voided.
    void startForWins(int32_t credit) {
        machine::MeterRecord r;
        r.credit = credit;
        r.totalInvested = credit;
        r.totalWagered = 1000000;
        r.gamesPlayed = 40000;
        r.speedSetting = 2;
        r.speedStep = 300;
        startFrom(r);
    }
};

TEST(PlaySequence, refusedPlayLeavesThePortraitRunningAndItRestartsTheBlinking) {
    const Stops stops = findResult([](const MachineState& st) {
        return won(st, Symbol::portrait) && !won(st, Symbol::jack) && st.scatterFlag[machine::kScatterCount] < 2;
    });
    ASSERT_NE(stops[0], 0) << "no portrait win on the strips";

    Game g;
    g.startForWins(25);
    wintest::TimerClock clock(g.ui, g.display);
    g.queue(stops);
    g.game.play_Click(1);  // stake 25: the whole credit
    ASSERT_TRUE(won(g.state(), Symbol::portrait));
    ASSERT_TRUE(g.ui.timers[Timer::Timerkrell]);
    ASSERT_TRUE(g.ui.timers[Timer::Timerflash]);
    clock.run(1000);  // 16 portrait ticks, 10 blinking ticks
    const std::vector<int> portrait = cellsShowing(g.ui, ImageList::ImageList2);
    ASSERT_FALSE(portrait.empty());
    EXPECT_EQ(g.display.portraitFrame(), 16);
    const int16_t beat = g.display.flashBeat();
    const int16_t phase = g.display.flashPhase();

    // Credit is short of the stake unless the spin won it back; collect it.
    g.game.mnuzerocredit_Click();
    g.game.play_Click(1);
    ASSERT_TRUE(g.ui.labelVisible[machine::Label::pannomoney]) << "the play was not refused";
    EXPECT_TRUE(g.ui.timers[Timer::Timerkrell]);
    EXPECT_FALSE(g.ui.timers[Timer::Timerflash]);
    for (int c = 1; c <= machine::kCells; ++c) {
        EXPECT_FALSE(g.ui.overlayVisible[static_cast<size_t>(c)]) << c;
        EXPECT_EQ(g.ui.overlayPicture[static_cast<size_t>(c)], (fakes::Picture{ImageList::ImageList3, machine::kBlankCellImage}));
    }

    // The portrait goes on from frame 17; the blinking waits for its end of cycle.
    clock.run(60);
    for (int c : portrait) {
        EXPECT_EQ(g.ui.overlayPicture[static_cast<size_t>(c)], (fakes::Picture{ImageList::ImageList2, 17})) << c;
        EXPECT_TRUE(g.ui.overlayVisible[static_cast<size_t>(c)]) << c;
    }
    clock.run(13 * 60);  // frame 30
    EXPECT_EQ(g.display.flashBeat(), beat);
    EXPECT_EQ(g.display.flashPhase(), phase);
    EXPECT_FALSE(g.ui.timers[Timer::Timerflash]);
    clock.run(60);  // frame 31: end of the cycle
    EXPECT_EQ(g.display.portraitFrame(), 1);
    EXPECT_TRUE(g.ui.timers[Timer::Timerflash]);
    clock.run(100);
    EXPECT_EQ(g.display.flashBeat(), (beat + 1) % 3) << "the blinking resumes at the beat it had reached";
}

// After a win with portrait, ball and scatters, every animation runs; an
// accepted play stops them all before the next spin's reels are drawn, and
// the next win's animations resume where the last ones stopped.
TEST(PlaySequence, nextPlayStopsEveryAnimationAndTheCountersCarryOn) {
    const Stops rich = findResult([](const MachineState& st) {
        bool ball = false;
        for (int c = 4; c <= 12; ++c) ball = ball || st.ballFlag[static_cast<size_t>(c)] == 1;
        return won(st, Symbol::portrait) && ball && st.scatterFlag[machine::kScatterCount] >= 2;
    });
    ASSERT_NE(rich[0], 0) << "no portrait, ball and scatter win on the strips";

    Game g;
    g.startForWins(1000);
    wintest::TimerClock clock(g.ui, g.display);
    g.queue(rich);
    g.game.play_Click(1);
    for (Timer t : {Timer::Timerkrell, Timer::timerballflash, Timer::Timerscatter, Timer::Timerflash})
        EXPECT_TRUE(g.ui.timers[t]) << fakes::timerName(t);

    clock.run(240);  // 4 portrait, 2 ball, 24 scatter ticks
    EXPECT_EQ(g.display.portraitFrame(), 4);
    EXPECT_EQ(g.display.ballFrame(), 2);
    EXPECT_EQ(g.display.scatterFrame(), 12);  // 1..13, then 2..12
    for (int r = 1; r <= machine::kReels; ++r) {
        const int c = g.state().reelScatterCell[static_cast<size_t>(r)];
        if (c == 0) continue;
        EXPECT_EQ(g.ui.overlayPicture[static_cast<size_t>(c)], (fakes::Picture{ImageList::ImageList1, 12})) << c;
    }

    const Stops none = fakes::noWinStops();
    g.queue(none);
    g.game.play_Click(1);
    EXPECT_FALSE(g.ui.anyTimerOn()) << "a spin without a win leaves every animation off";
    clock.run(1000);
    EXPECT_EQ(g.display.portraitFrame(), 4);
    EXPECT_EQ(g.display.ballFrame(), 2);

    g.queue(rich);
    g.game.play_Click(1);
    clock.run(100);
    EXPECT_EQ(g.display.portraitFrame(), 5);
    EXPECT_EQ(g.display.ballFrame(), 3);
}

}  // namespace
