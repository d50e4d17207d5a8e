// The win blinking: its beats, the walk through the symbol groups, which
// cells a turn covers and what an uncover beat hides.
#include <gtest/gtest.h>
#include <cstdio>
#include <string>
#include <vector>
#include "tests/fakes/screen_letters.h"
#include "tests/fakes/fake_toolkit.h"
#include "windisplay/win_display.h"

namespace {

using machine::MachineState;
using windisplay::WinDisplay;
using fakes::Cells;
using fakes::Screen;

// What one blinking tick did, in a short form: "" (nothing), "cover 1 4 7"
// (the overlays it showed), "uncover" (Timerflash switched on, then every
// overlay hidden) or "uncover but 2 5" (those overlays left alone). Anything
// else is spelled out so that a comparison shows it.
std::string summary(const std::vector<std::string>& log) {
    std::string covers, rest;
    Cells hidden;
    bool flash = false, flashFirst = false;
    for (const std::string& entry : log) {
        int cell = 0;
        if (entry.ends_with(" show") && std::sscanf(entry.c_str(), "overlay %d", &cell) == 1) {
            covers.append(" ").append(std::to_string(cell));
        } else if (entry.ends_with(" hide") && std::sscanf(entry.c_str(), "overlay %d", &cell) == 1) {
            hidden.insert(cell);
        } else if (entry == "timer Timerflash on") {
            flash = true;
            flashFirst = hidden.empty();
        } else {
            rest.append(" [").append(entry).append("]");
        }
    }
    std::string out = covers.empty() ? "" : "cover" + covers;
    if (flash || !hidden.empty()) {
        out += out.empty() ? "" : " ";
        out += flash && flashFirst ? "uncover" : "HIDES WITHOUT FLASH FIRST";
        std::string kept;
        for (int cell = 1; cell <= machine::kCells; ++cell)
            if (hidden.count(cell) == 0) kept.append(" ").append(std::to_string(cell));
        if (!kept.empty()) out += " but" + kept;
    }
    return out + rest;
}

struct Step {
    int16_t beat;   // flashBeat after the tick
    int16_t phase;  // flashPhase after the tick
    std::string what;
};

struct Rig {
    MachineState st;
    fakes::FakeToolkit ui;
    WinDisplay wd{st, ui};

    Step tick() {
        ui.log.clear();
        wd.winBlink();
        return {wd.flashBeat(), wd.flashPhase(), summary(ui.log)};
    }
    void expectSteps(const std::vector<Step>& steps) {
        for (size_t n = 0; n < steps.size(); ++n) {
            const Step got = tick();
            EXPECT_EQ(got.beat, steps[n].beat) << "tick " << n + 1;
            EXPECT_EQ(got.phase, steps[n].phase) << "tick " << n + 1;
            EXPECT_EQ(got.what, steps[n].what) << "tick " << n + 1;
        }
    }
    // Brings the blinking to beat 0 and phase 1 through a spin no group won.
    void toCycleStart() {
        fakes::loadScreen(st, kNothing);
        expectSteps({{1, 1, ""}, {2, 1, ""}, {0, 1, "uncover"}});
    }
    static constexpr Screen kNothing{".  .  .  .  .", ".  .  .  .  .", ".  .  .  .  ."};
};

// Jack in row 1 and king in row 2 of reels 1..3.
constexpr Screen kJack{"J  J  J  .  .", ".  .  .  .  .", ".  .  .  .  ."};
constexpr Screen kKing{".  .  .  .  .", "K  K  K  .  .", ".  .  .  .  ."};
constexpr Screen kJackAndKing{"J  J  J  .  .", "K  K  K  .  .", ".  .  .  .  ."};

TEST(WinBlink, jackAloneFromTheCycleStart) {
    Rig rig;
    rig.toCycleStart();
    fakes::loadScreen(rig.st, kJack);
    rig.expectSteps({
        {1, 2, "cover 1 4 7"},
        {2, 2, ""},
        {0, 3, "uncover"},
        {1, 4, "cover 1 4 7"},
        {2, 4, ""},
        {0, 5, "uncover"},
        {1, 1, ""},  // king .. violin did not win, the portrait closes the cycle
        {2, 1, ""},
        {0, 2, "uncover"},
        {1, 3, "cover 1 4 7"},
    });
}

TEST(WinBlink, jackThenKingThenAnEmptyCoverBeat) {
    Rig rig;
    rig.toCycleStart();
    fakes::loadScreen(rig.st, kJackAndKing);
    rig.expectSteps({
        {1, 2, "cover 1 4 7"}, {2, 2, ""}, {0, 3, "uncover"},
        {1, 4, "cover 1 4 7"}, {2, 4, ""}, {0, 5, "uncover"},
        {1, 6, "cover 2 5 8"}, {2, 6, ""}, {0, 7, "uncover"},
        {1, 8, "cover 2 5 8"}, {2, 8, ""}, {0, 9, "uncover"},
        {1, 1, ""},            {2, 1, ""}, {0, 2, "uncover"},
        {1, 3, "cover 1 4 7"},
    });
}

TEST(WinBlink, firstBlinkingAfterStartUpGivesTheJackFiveSteps) {
    Rig rig;
    ASSERT_EQ(rig.wd.flashBeat(), 0);
    ASSERT_EQ(rig.wd.flashPhase(), 0);
    fakes::loadScreen(rig.st, kJack);
    rig.expectSteps({
        {1, 1, "cover 1 4 7"}, {2, 1, ""}, {0, 2, "uncover"},
        {1, 3, "cover 1 4 7"}, {2, 3, ""}, {0, 4, "uncover"},
        {1, 5, "cover 1 4 7"}, {2, 5, ""}, {0, 1, "uncover"},
        {1, 2, "cover 1 4 7"},
    });
}

TEST(WinBlink, violinAndPortraitCycleForEverAndThePortraitStaysShowing) {
    Rig rig;
    // Violin in row 1, portrait in row 2, reels 1..3.
    fakes::loadScreen(rig.st, {"V  V  V  .  .", "P  P  P  .  .", ".  .  .  .  ."});
    const std::vector<Step> turn{
        {1, 26, "cover 1 4 7"}, {2, 26, ""}, {0, 27, "uncover but 2 5 8"},
        {1, 28, "cover 1 4 7"}, {2, 28, ""}, {0, 29, "uncover but 2 5 8"},
        {1, 1, ""},             {2, 1, ""},
    };
    rig.expectSteps(turn);
    // The next non-pause beat walks from the jack to the violin again.
    rig.expectSteps({{0, 26, "uncover but 2 5 8"}, {1, 27, "cover 1 4 7"}, {2, 27, ""}, {0, 28, "uncover but 2 5 8"},
                     {1, 29, "cover 1 4 7"}, {2, 29, ""}, {0, 1, "uncover but 2 5 8"}, {1, 26, "cover 1 4 7"}});
}

// The beat and the phase carry over into the next spin's blinking.
TEST(WinBlink, countersCarryOverIntoTheNextSpin) {
    struct Case {
        const char* what;
        Screen next;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"a king win hands on from the jack within the first non-pause tick", kKing,
         {{2, 3, ""}, {0, 6, "uncover"}, {1, 7, "cover 2 5 8"}, {2, 7, ""}, {0, 8, "uncover"},
          {1, 9, "cover 2 5 8"}, {2, 9, ""}, {0, 1, "uncover"}}},
        {"a jack win again: the first turn has only two steps", kJack,
         {{2, 3, ""}, {0, 4, "uncover"}, {1, 5, "cover 1 4 7"}, {2, 5, ""}, {0, 1, "uncover"},
          {1, 2, "cover 1 4 7"}, {2, 2, ""}, {0, 3, "uncover"}, {1, 4, "cover 1 4 7"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Rig rig;
        fakes::loadScreen(rig.st, kJack);
        rig.expectSteps({{1, 1, "cover 1 4 7"}, {2, 1, ""}, {0, 2, "uncover"}, {1, 3, "cover 1 4 7"}});
        // The next spin switched the timer off and hid the overlays; the
        // blinking resumes at beat 1, phase 3.
        fakes::loadScreen(rig.st, c.next);
        rig.expectSteps(c.steps);
    }
}

// Which cells a group's cover beat shows. From start-up the walk passes every
// group that did not win within the first tick, so whichever group won
// covers at tick 1.
struct CoverCase {
    const char* what;
    Screen screen;
    int16_t betCost;
    Cells covered;
    int16_t phase;  // after the tick
};

const CoverCase kCoverCases[] = {
    {"jack on reels 1, 2, 3 and 5: a three-reel win, reel 5 never covered",
     {"J  .  .  .  J", ".  J  .  .  .", ".  .  J  .  ."}, 25, {1, 5, 9}, 1},
    {"three-reel win with the ball on reel 2: the ball cell is not covered",
     {"K  .  .  .  .", ".  B  .  .  .", ".  .  K  .  ."}, 25, {1, 9}, 6},
    {"symbol on reels 1, 3 and 4 with the ball on reels 2 and 3 (S B SB S -)",
     {"Q  B  Q  .  .", ".  .  B  Q  .", ".  .  .  .  ."}, 25, {1, 7, 11}, 22},
    {"the ten on two reels covers cells 1..6 only",
     {"T  .  .  .  T", ".  T  .  .  .", ".  .  .  .  ."}, 25, {1, 5}, 10},
    {"the ten on two reels with the ball on reel 4 outside the win",
     {"T  T  .  B  .", ".  .  .  .  .", ".  .  .  .  ."}, 25, {1, 4}, 10},
    {"piano on all five reels", {"O  .  .  O  .", ".  O  .  .  O", ".  .  O  .  ."}, 25, {1, 5, 9, 10, 14}, 14},
    {"harp at 3 ways: the harp in a hatched cell beyond row 2 does not count",
     {"H  H  .  .  .", ".  .  H  .  .", ".  .  .  .  ."}, 1, {}, 1},
    {"harp at 3 ways along row 2", {".  .  .  .  .", "H  H  H  .  .", ".  .  .  .  ."}, 1, {2, 5, 8}, 18},
    {"violin three reels", {"V  V  V  .  .", ".  .  .  .  .", ".  .  .  .  ."}, 25, {1, 4, 7}, 26},
    {"portrait alone: covers nothing", {"P  P  P  .  .", ".  .  .  .  .", ".  .  .  .  ."}, 25, {}, 1},
    {"king S S S B - with the ten S S - B -: the ball left without its flag is not covered",
     {"K  .  .  B  .", "T  K  K  .  .", ".  T  .  .  ."}, 25, {1, 5, 8}, 6},
};

void PrintTo(const CoverCase& c, std::ostream* os) { *os << c.what; }

class BlinkCovers : public ::testing::TestWithParam<CoverCase> {};

TEST_P(BlinkCovers, aTurnCoversTheWinningCellsOnReelsOneToTheWinLength) {
    const CoverCase& c = GetParam();
    Rig rig;
    fakes::loadScreen(rig.st, c.screen, c.betCost);
    rig.wd.winBlink();
    Cells shown;
    for (const std::string& entry : rig.ui.log) {
        int cell = 0;
        if (entry.ends_with(" show") && std::sscanf(entry.c_str(), "overlay %d", &cell) == 1) shown.insert(cell);
        else ADD_FAILURE() << "a cover beat did " << entry;
    }
    EXPECT_EQ(shown, c.covered);
    EXPECT_EQ(rig.wd.flashPhase(), c.phase);
}

// Every uncover beat lifts every cover, whichever group laid it: with no
// frame animation running, no overlay is left showing after one.
TEST_P(BlinkCovers, everyCoverIsLiftedAtTheNextUncoverBeat) {
    const CoverCase& c = GetParam();
    Rig rig;
    fakes::loadScreen(rig.st, c.screen, c.betCost);
    for (int n = 1; n <= 90; ++n) {
        rig.wd.winBlink();
        if (rig.wd.flashBeat() != 0) continue;
        for (int cell = 1; cell <= machine::kCells; ++cell)
            EXPECT_FALSE(rig.ui.overlayVisible[static_cast<size_t>(cell)]) << "tick " << n << " cell " << cell;
    }
}

INSTANTIATE_TEST_SUITE_P(WinDisplay, BlinkCovers, ::testing::ValuesIn(kCoverCases));

// An uncover beat hides every overlay but those of the portrait and ball
// cells in play, whether or not the portrait won; scatter overlays go too.
TEST(WinBlink, uncoverBeatSparesOnlyPortraitAndBallCellsInPlay) {
    struct Case {
        const char* what;
        Screen screen;
        int16_t betCost;
        std::string uncover;
    };
    const Case cases[] = {
        {"portrait win through a ball, two scatters", {"P  S  P  B  .", ".  P  .  .  .", "S  .  .  .  ."}, 25,
         "uncover but 1 5 7 10"},
        {"portrait and ball out of play at 3 ways", {"P  P  .  .  .", ".  B  P  .  .", ".  .  .  B  ."}, 1,
         "uncover but 1 5 8"},
        {"a portrait that won nothing still stays", {".  .  .  .  .", ".  .  .  .  P", ".  .  .  .  ."}, 25,
         "uncover but 14"},
        {"the ball the ten took from the ball animation still stays", {"T  T  .  B  .", ".  B  .  .  .", ".  .  .  .  ."},
         25, "uncover but 5 10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Rig rig;
        fakes::loadScreen(rig.st, c.screen, c.betCost);
        rig.tick();
        rig.tick();
        EXPECT_EQ(rig.tick().what, c.uncover);
    }
}

// With no group's symbol won nothing is ever covered, and the blinking never
// stops: every uncover beat switches Timerflash on again.
TEST(WinBlink, nothingCoveredWhenOnlyScattersAndThePortraitWon) {
    Rig rig;
    fakes::loadScreen(rig.st, {"P  P  P  .  S", ".  .  .  S  .", ".  .  .  .  ."});
    for (int n = 1; n <= 60; ++n) {
        const Step s = rig.tick();
        EXPECT_EQ(s.what, s.beat == 0 ? "uncover but 1 4 7" : "") << "tick " << n;
        EXPECT_EQ(s.phase, 1) << "tick " << n;
    }
}

// No tick writes anything but its own counters, overlays, covers and
// Timerflash: the spin's result is read only and no other timer is touched.
TEST(WinDisplay, ticksWriteNothingButOverlaysCoversAndTimerflash) {
    MachineState st;
    fakes::loadScreen(st, {"P  B  K  B  S", "K  K  P  P  .", "S  P  B  K  K"}, 7);
    const MachineState before = st;
    fakes::FakeToolkit ui;
    WinDisplay wd(st, ui);
    for (int n = 0; n < 100; ++n) {
        wd.portraitAnimation();
        wd.ballAnimation();
        wd.scatterAnimation();
        wd.winBlink();
    }
    EXPECT_EQ(st.symbolCells, before.symbolCells);
    EXPECT_EQ(st.ballFlag, before.ballFlag);
    EXPECT_EQ(st.scatterFlag, before.scatterFlag);
    EXPECT_EQ(st.reelScatterCell, before.reelScatterCell);
    for (const std::string& entry : ui.log) {
        const bool allowed = entry.rfind("picture ", 0) == 0 || entry.rfind("overlay ", 0) == 0 ||
                             (entry.rfind("cover ", 0) == 0 && entry.ends_with(" hide")) ||
                             entry == "timer Timerflash on";
        EXPECT_TRUE(allowed) << entry;
    }
}

}  // namespace
