// The portrait, ball and scatter animations: their cycles of frames, where
// they resume, which cells each animates and which covers the scatter lifts.
#include <gtest/gtest.h>
#include <map>
#include <numeric>
#include <string>
#include <vector>
#include "tests/fakes/screen_letters.h"
#include "tests/fakes/fake_toolkit.h"
#include "windisplay/win_display.h"

namespace {

using machine::ImageList;
using machine::MachineState;
using windisplay::WinDisplay;
using fakes::Cells;
using fakes::Screen;

// Both ends are included: frames(2, 31) holds 30 images. `last` must not lie below first - 1, or
// the size wraps round to a huge number.
std::vector<int> frames(int first, int last) {
    std::vector<int> v(static_cast<size_t>(last - first + 1));
    std::iota(v.begin(), v.end(), first);
    return v;
}
std::vector<int> concat(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// What one tick did to the overlays: the picture it loaded into each cell,
// in the order of the calls, and whether every load was followed at once by
// showing that overlay.
struct TickTrace {
    std::vector<int> cellsInOrder;
    std::map<int, fakes::Picture> pictures;
    bool eachLoadThenShow = true;
    bool flashOn = false;
    Cells coversHidden;
};

// Rebuilds the tick from the text of the fake toolkit's log, so it depends on the exact wording of
// those lines; lines of other kinds are passed over.
TickTrace traceOf(const std::vector<std::string>& log) {
    TickTrace t;
    for (size_t i = 0; i < log.size(); ++i) {
        int cell = 0, list = 0, image = 0;
        if (std::sscanf(log[i].c_str(), "picture %d ImageList%d %d", &cell, &list, &image) == 3) {
            t.cellsInOrder.push_back(cell);
            // The log counts the lists from 1 and the enumeration from 0, so "ImageList2" becomes
            // value 1, ImageList::ImageList2.
            t.pictures[cell] = {static_cast<ImageList>(list - 1), image};
            // The show must be the very next entry and name the same cell; a load that ends the
            // log counts as not shown.
            if (i + 1 >= log.size() || log[i + 1] != "overlay " + std::to_string(cell) + " show")
                t.eachLoadThenShow = false;
        } else if (log[i].ends_with(" hide") && std::sscanf(log[i].c_str(), "cover %d", &cell) == 1) {
            // Both conditions are needed: sscanf stops after the number and would accept a cover
            // being shown as well.
            t.coversHidden.insert(cell);
        } else if (log[i] == "timer Timerflash on") {
            t.flashOn = true;
        }
    }
    return t;
}

// wd is initialized from st and ui, so they must be declared before it. A test may change st
// between ticks and keep the same wd, whose counters carry over.
struct Rig {
    MachineState st;
    fakes::FakeToolkit ui;
    WinDisplay wd{st, ui};

    TickTrace tick(void (WinDisplay::*animation)()) {
        ui.log.clear();
        (wd.*animation)();
        return traceOf(ui.log);
    }
};

// ---------------------------------------------------------------------------
// The family: one table row per animation.

struct Family {
    // Also the suffix of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    void (WinDisplay::*tick)();
    int16_t (WinDisplay::*counter)() const;
    ImageList list;
    Screen screen;
    int cell;                        // a cell the animation plays on
    // Differs from laterCycle where the counter restarts at 1: the portrait shows 1..31 and then
    // 2..31, while the ball restarts at 0 and shows 1..6 each time.
    std::vector<int> firstCycle;     // images of the first cycle after start-up
    std::vector<int> laterCycle;     // images of every later cycle
    bool endSwitchesFlash;           // Timerflash switched on at each end of cycle
    int16_t counterAfterEnd;
    // From 1 to one less than the first cycle's length: the resume test reads firstCycle[stopAfter
    // - 1] and expects the image after it.
    size_t stopAfter;                // ticks before the spin ends, mid-cycle
    // Must not animate `cell` again, as the resume test checks that this cell gets no picture.
    Screen nextSpin;                 // a later win, on other cells
    int nextCell;
};

// Cells run down each reel, three to a reel: row 2 of reel 2 is 3 * (2 - 1) + 2 = 5, the
// portrait's cell.
const Family kFamilies[] = {
    {"portrait", &WinDisplay::portraitAnimation, &WinDisplay::portraitFrame, ImageList::ImageList2,
     {"P  .  .  .  .", ".  P  .  .  .", ".  .  P  .  ."}, 5, frames(1, 31), frames(2, 31), true, 1, 17,
     {".  P  .  .  .", "P  .  P  .  .", ".  .  .  .  ."}, 4},
    {"ball", &WinDisplay::ballAnimation, &WinDisplay::ballFrame, ImageList::ImageList3,
     {"K  .  .  .  .", ".  B  K  .  .", ".  .  .  .  ."}, 5, frames(1, 6), frames(1, 6), true, 0, 4,
     {"K  .  .  B  .", ".  .  K  .  .", ".  K  .  .  ."}, 10},
    {"scatter", &WinDisplay::scatterAnimation, &WinDisplay::scatterFrame, ImageList::ImageList1,
     {".  .  .  .  .", "S  .  .  .  .", ".  .  S  .  ."}, 9, frames(1, 13), frames(2, 13), false, 1, 9,
     {".  S  .  .  S", ".  .  .  .  .", ".  .  .  .  ."}, 13},
};

void PrintTo(const Family& f, std::ostream* os) { *os << f.name; }

class FrameFamily : public ::testing::TestWithParam<Family> {};

// Runs three cycles back to back. For the portrait that is 31 + 30 + 30 = 91 ticks with ends at
// 31, 61 and 91; the counter is checked after the first two ends, Timerflash at every tick.
TEST_P(FrameFamily, playsItsCyclesAndEndsEachAsTheFamilyTableSays) {
    const Family& f = GetParam();
    Rig rig;
    fakes::loadScreen(rig.st, f.screen);
    ASSERT_EQ((rig.wd.*f.counter)(), 0);

    const std::vector<int> expected = concat(concat(f.firstCycle, f.laterCycle), f.laterCycle);
    std::vector<size_t> cycleEnds{f.firstCycle.size(), f.firstCycle.size() + f.laterCycle.size(), expected.size()};
    std::vector<int> shown;
    std::vector<size_t> flashTicks;
    for (size_t n = 1; n <= expected.size(); ++n) {
        const TickTrace t = rig.tick(f.tick);
        ASSERT_TRUE(t.eachLoadThenShow) << "tick " << n;
        // An assert, because at() below throws when the cell has no picture.
        ASSERT_EQ(t.pictures.count(f.cell), 1u) << "tick " << n;
        EXPECT_EQ(t.pictures.at(f.cell).list, f.list);
        shown.push_back(t.pictures.at(f.cell).image);
        if (t.flashOn) flashTicks.push_back(n);
        if (n == cycleEnds[0] || n == cycleEnds[1]) {
            EXPECT_EQ((rig.wd.*f.counter)(), f.counterAfterEnd) << "tick " << n;
        }
    }
    EXPECT_EQ(shown, expected);
    // The whole list is compared, so the timer coming on inside a cycle fails too, as does the
    // scatter switching it on at all.
    EXPECT_EQ(flashTicks, f.endSwitchesFlash ? cycleEnds : std::vector<size_t>{});
}

// The portrait stops at image 17 on cell 5; after the new screen its next tick must put image 18
// on cell 4. The same wd has to go on, since the counter lives there.
TEST_P(FrameFamily, resumesInTheNextSpinAfterTheFrameItLastShowed) {
    const Family& f = GetParam();
    Rig rig;
    fakes::loadScreen(rig.st, f.screen);
    for (size_t n = 0; n < f.stopAfter; ++n) rig.tick(f.tick);
    const int lastShown = f.firstCycle[f.stopAfter - 1];

    // The next spin clears the result and the overlays; the counter stays.
    fakes::loadScreen(rig.st, f.nextSpin);
    // Emptied so that an overlay found visible at the end was shown by the coming tick.
    rig.ui.overlayPicture = {};
    rig.ui.overlayVisible = {};
    const TickTrace t = rig.tick(f.tick);
    ASSERT_EQ(t.pictures.count(f.nextCell), 1u);
    EXPECT_EQ(t.pictures.at(f.nextCell).image, lastShown + 1);
    EXPECT_EQ(t.pictures.count(f.cell), 0u) << "the earlier spin's cell is left alone";
    EXPECT_TRUE(rig.ui.overlayVisible[static_cast<size_t>(f.nextCell)]);
}

INSTANTIATE_TEST_SUITE_P(WinDisplay, FrameFamily, ::testing::ValuesIn(kFamilies),
                         [](const ::testing::TestParamInfo<Family>& p) { return std::string(p.param.name); });

// ---------------------------------------------------------------------------
// Which cells each animation plays on.

struct CellCase {
    const char* what;
    Screen screen;
    // Decides which cells are in play: at 1 a portrait in cell 1 still moves, one in cell 4 does
    // not.
    int16_t betCost;
    Cells portrait;  // cells the portrait animation shows a frame in
    Cells ball;      // cells the ball animation shows a frame in
};

const CellCase kCellCases[] = {
    {"five portraits, no ball (51): all five",
     {"P  .  .  P  .", ".  P  .  .  .", ".  .  P  .  P"}, 25, {1, 5, 9, 10, 15}, {}},
    {"portraits on reels 1, 2, 3 and 5 (41): the one on reel 5 stays still",
     {"P  .  P  .  .", ".  P  .  .  P", ".  .  .  .  ."}, 25, {1, 5, 7}, {}},
    {"portraits on reels 1 and 3 with the ball on reel 2: the ball's cell is the ball's",
     {".  B  .  .  .", "P  .  .  .  .", ".  .  P  .  ."}, 25, {2, 9}, {4}},
    {"portrait and ball on reel 2 (S SB S - -): ascending, ball cell skipped",
     {"P  P  .  .  .", ".  .  P  .  .", ".  B  .  .  ."}, 25, {1, 4, 8}, {6}},
    {"portrait in a hatched cell out of play: cleared, not animated; ball in play",
     {".  P  .  .  .", "P  B  P  .  .", ".  .  .  .  ."}, 1, {2, 8}, {5}},
    {"ball in a hatched cell out of play: cleared, neither animation plays it",
     {"P  B  .  .  .", ".  P  P  .  .", ".  .  .  .  ."}, 1, {1, 5, 8}, {}},
    {"the ten's two-reel win with the ball on reel 4 frees that cell for the portrait",
     {"P  B  P  B  .", "T  T  .  .  .", ".  .  .  .  ."}, 25, {1, 7, 10}, {4}},
    {"portraits on reels 1 and 2 only (15): the two-reel rows are the ten's alone",
     {"P  P  .  .  .", ".  .  .  .  .", ".  .  .  .  ."}, 25, {}, {}},
    {"portrait S B SB - S is no win: nothing of the portrait moves; the ball still plays",
     {"P  B  P  .  P", ".  .  B  .  .", ".  .  .  .  ."}, 25, {}, {4, 8}},
    {"two balls, on reels 2 and 4, in no win: both play",
     {"K  .  .  .  .", ".  B  .  B  .", ".  .  .  .  ."}, 25, {}, {5, 11}},
};

void PrintTo(const CellCase& c, std::ostream* os) { *os << c.what; }

class AnimatedCells : public ::testing::TestWithParam<CellCase> {};

// Both animations tick once on the same display. Each has its own counter, so the ball's first
// tick still shows image 1 after the portrait's.
TEST_P(AnimatedCells, portraitAndBallAnimationsPlayOnTheirOwnCellsOnly) {
    const CellCase& c = GetParam();
    Rig rig;
    fakes::loadScreen(rig.st, c.screen, c.betCost);
    const TickTrace portrait = rig.tick(&WinDisplay::portraitAnimation);
    const TickTrace ball = rig.tick(&WinDisplay::ballAnimation);

    // A set drops the order of the calls, which is_sorted then checks on the list itself.
    EXPECT_EQ(Cells(portrait.cellsInOrder.begin(), portrait.cellsInOrder.end()), c.portrait);
    EXPECT_EQ(Cells(ball.cellsInOrder.begin(), ball.cellsInOrder.end()), c.ball);
    for (const TickTrace* t : {&portrait, &ball}) {
        EXPECT_TRUE(t->eachLoadThenShow);
        EXPECT_TRUE(std::is_sorted(t->cellsInOrder.begin(), t->cellsInOrder.end()));
    }
    for (const auto& [cell, picture] : portrait.pictures) EXPECT_EQ(picture, (fakes::Picture{ImageList::ImageList2, 1}));
    for (const auto& [cell, picture] : ball.pictures) EXPECT_EQ(picture, (fakes::Picture{ImageList::ImageList3, 1}));
    // The two never write the same overlay.
    for (int cell : c.portrait) EXPECT_EQ(c.ball.count(cell), 0u);
}

INSTANTIATE_TEST_SUITE_P(WinDisplay, AnimatedCells, ::testing::ValuesIn(kCellCases));

// A portrait animation whose sum is no win still counts its frames: the
// cycle ends and Timerflash comes on at the 31st tick all the same.
TEST(FrameAnimations, portraitWithoutAWinStillEndsItsCycle) {
    Rig rig;
    fakes::loadScreen(rig.st, {"K  K  K  .  .", ".  .  .  .  .", ".  .  .  .  ."});
    // 30 ticks leave the counter one short of the end, so the tick after this loop is the 31st.
    for (int n = 1; n <= 30; ++n) EXPECT_TRUE(rig.tick(&WinDisplay::portraitAnimation).cellsInOrder.empty());
    const TickTrace end = rig.tick(&WinDisplay::portraitAnimation);
    EXPECT_TRUE(end.cellsInOrder.empty());
    EXPECT_TRUE(end.flashOn);
    EXPECT_EQ(rig.wd.portraitFrame(), 1);
}

// ---------------------------------------------------------------------------
// The scatter animation and the covers.

struct ScatterCase {
    const char* what;
    Screen screen;
    int16_t betCost;
    Cells overlays;
    // A subset of `overlays`: the table expects no cover on reel 1 or in the middle row, so
    // scatters in 1, 6, 7, 12 and 13 lift only the covers of the last four.
    Cells coversHidden;
};

const ScatterCase kScatterCases[] = {
    {"a scatter in covered cell 4 at 3 ways: it plays and its cover goes",
     {".  S  .  .  .", ".  .  .  .  .", ".  .  .  .  ."}, 1, {4}, {4}},
    {"scatters in row 2 and on reel 1: no cover is touched",
     {".  .  .  .  .", "S  S  .  S  S", ".  .  .  .  ."}, 1, {2, 5, 11, 14}, {}},
    {"three scatters on reels 1, 3 and 5: the covered ones' covers go even at 243 ways",
     {".  .  S  .  .", ".  .  .  .  .", "S  .  .  .  S"}, 25, {3, 7, 15}, {7, 15}},
    {"a scatter on every reel, rows 1 and 3",
     {"S  .  S  .  S", ".  .  .  .  .", ".  S  .  S  ."}, 7, {1, 6, 7, 12, 13}, {6, 7, 12, 13}},
    {"no scatter: nothing", {"K  K  K  .  .", ".  .  .  .  .", ".  .  .  .  ."}, 25, {}, {}},
};

void PrintTo(const ScatterCase& c, std::ostream* os) { *os << c.what; }

class ScatterCells : public ::testing::TestWithParam<ScatterCase> {};

TEST_P(ScatterCells, everyScatterPlaysAndItsCoverIsHiddenAtEveryTick) {
    const ScatterCase& c = GetParam();
    Rig rig;
    fakes::loadScreen(rig.st, c.screen, c.betCost);
    // loadScreen gets only the state, so the covers are raised here by hand, whatever the betCost;
    // otherwise the last loop would find none up.
    for (int cell : machine::kCoverOrder) rig.ui.coverVisible[static_cast<size_t>(cell)] = true;
    for (int n = 1; n <= 3; ++n) {
        const TickTrace t = rig.tick(&WinDisplay::scatterAnimation);
        EXPECT_EQ(Cells(t.cellsInOrder.begin(), t.cellsInOrder.end()), c.overlays) << "tick " << n;
        EXPECT_TRUE(t.eachLoadThenShow);
        // Hidden again at every tick, although the first tick already hid it.
        EXPECT_EQ(t.coversHidden, c.coversHidden) << "tick " << n;
        for (const auto& [cell, picture] : t.pictures) EXPECT_EQ(picture, (fakes::Picture{ImageList::ImageList1, n}));
    }
    // Checks the toolkit's own record besides the log: covers away from the scatters must still be
    // up.
    for (int cell : machine::kCoverOrder)
        EXPECT_EQ(rig.ui.coverVisible[static_cast<size_t>(cell)], c.coversHidden.count(cell) == 0) << "cover " << cell;
}

INSTANTIATE_TEST_SUITE_P(WinDisplay, ScatterCells, ::testing::ValuesIn(kScatterCases));

// A reel's scatter cell that is not one of the reel's own cells is no scatter.
TEST(FrameAnimations, scatterCellOutsideItsReelIsIgnored) {
    Rig rig;
    // Indexed by reel, with entry 0 unused: reel 1 names a cell of reel 2, reel 2 one of reel 1
    // and reel 3 none, while 16 and -1 lie outside the cells 1 to 15.
    rig.st.reelScatterCell = {0, 4, 3, 0, 16, -1};
    const TickTrace t = rig.tick(&WinDisplay::scatterAnimation);
    EXPECT_TRUE(t.cellsInOrder.empty());
    EXPECT_TRUE(t.coversHidden.empty());
    // The tick still counts its frame although it played nowhere.
    EXPECT_EQ(rig.wd.scatterFrame(), 1);
}

}  // namespace
