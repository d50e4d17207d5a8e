// The strips, the stop for a random value and what a reel at a stop records.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <sstream>
#include <string>
#include <vector>
#include "machine/reel_draw.h"
#include "machine/reel_strips.h"

namespace {

using namespace machine;

// The strips position by position (row p holds position p of reels 1..5),
// typed independently of the header's reel-by-reel table.
constexpr const char* kStripRows[kStripLength] = {
    "scatter ten scatter harp ten",        "jack ball ten violin piano",
    "king king queen queen king",          "ten queen piano ball queen",
    "piano ten violin ten violin",         "jack portrait jack king harp",
    "harp queen harp scatter jack",        "ten ten scatter harp portrait",
    "queen scatter portrait violin scatter", "portrait harp violin queen harp",
    "ten violin king ball jack",           "piano queen ten jack piano",
    "jack jack piano ten queen",           "king piano jack king violin",
    "queen king queen piano jack",         "piano ten harp ten piano",
    "harp piano portrait jack harp",       "violin king ball portrait king",
    "king violin ten piano portrait",      "piano jack harp ten harp",
    "harp portrait jack harp king",        "portrait king king queen jack",
    "scatter ten violin piano ten",        "jack harp ten violin piano",
};

// Each row is read as five words in reel order. There are 24 positions for 22 stops because stop
// 22 shows positions 22 to 24. The two extra positions are not a copy of the first two: reel 3 has
// a scatter at position 1 but a violin at 23.
TEST(ReelStrips, matchTheTablePositionByPosition) {
    for (int position = 1; position <= kStripLength; ++position) {
        std::istringstream row(kStripRows[position - 1]);
        for (int reel = 1; reel <= kReels; ++reel) {
            std::string name;
            row >> name;
            EXPECT_EQ(symbolName(stripSymbol(reel, position)), name)
                << "reel " << reel << " position " << position;
        }
    }
}

// Collects the stops whose three-row window shows the symbol. Stop s shows positions s to s + 2,
// so a symbol at position p is seen from stops p - 2 to p, cut to 1..22.
std::set<int> stopsShowing(int reel, Symbol symbol) {
    std::set<int> stops;
    for (int stop = 1; stop <= kStops; ++stop)
        for (int row = 0; row < kRows; ++row)
            if (stripSymbol(reel, stop + row) == symbol) stops.insert(stop);
    return stops;
}

// The evaluation relies on these: one value per reel and symbol, at most one
// scatter and one ball per reel, the ball only on reels 2 to 4.
TEST(ReelStrips, windowsNeverRepeatASymbolAndScattersAndBallsStandWhereExpected) {
    for (int reel = 1; reel <= kReels; ++reel)
        for (int stop = 1; stop <= kStops; ++stop) {
            // insert reports false for a symbol already in the set, so a repeat inside one window
            // fails with its reel and stop.
            std::set<Symbol> seen;
            for (int row = 0; row < kRows; ++row)
                EXPECT_TRUE(seen.insert(stripSymbol(reel, stop + row)).second)
                    << "reel " << reel << " stop " << stop;
        }
    // On reel 1 the scatters stand at positions 1 and 23: the first is seen from stop 1 only, the
    // second from 21 and 22, since there is no stop 23. Reel 2 has one at position 9, seen from 7,
    // 8 and 9.
    const std::vector<std::set<int>> scatterStops{
        {1, 21, 22}, {7, 8, 9}, {1, 6, 7, 8}, {5, 6, 7}, {7, 8, 9}};
    // Reel 4 carries two balls, at positions 4 and 11. They are far enough apart that no window
    // shows both.
    const std::vector<std::set<int>> ballStops{{}, {1, 2}, {16, 17, 18}, {2, 3, 4, 9, 10, 11}, {}};
    for (int reel = 1; reel <= kReels; ++reel) {
        EXPECT_EQ(stopsShowing(reel, Symbol::scatter), scatterStops[reel - 1]) << "reel " << reel;
        EXPECT_EQ(stopsShowing(reel, Symbol::ball), ballStops[reel - 1]) << "reel " << reel;
    }
}

TEST(StopFromUniform, formsFloorOfUTimes22PlusOneAndStaysOnTheStrip) {
    // The smallest float at or above 21/22 is the first to stop at 22.
    float first22 = 21.0f / 22.0f;
    // The float quotient may have been rounded below 21/22. Its product with 22 is exact in
    // double, so this comparison detects that, and nextafter then moves up to the next float.
    if (static_cast<double>(first22) * 22.0 < 21.0) first22 = std::nextafter(first22, 1.0f);
    struct Case {
        float u;
        int stop;
    };
    // In range, 0.5 gives floor(11) + 1 = 12. Out of range, 1.0 would give 23 and -0.25 would give
    // -5, so both must be held to 1..22. Infinity and NaN have no int value, so they have to be
    // dealt with before any conversion to int; NaN is expected at 1.
    const Case cases[] = {
        {0.0f, 1},
        {std::numeric_limits<float>::denorm_min(), 1},
        {std::nextafter(1.0f / 22.0f, 0.0f), 1},
        {0.5f, 12},
        {std::nextafter(first22, 0.0f), 21},
        {first22, 22},
        {std::nextafter(1.0f, 0.0f), 22},
        // A faulty source cannot take the draw off the strip.
        {1.0f, 22},
        {7.5f, 22},
        {std::numeric_limits<float>::infinity(), 22},
        {-0.25f, 1},
        {std::numeric_limits<float>::quiet_NaN(), 1},
    };
    for (const Case& c : cases) EXPECT_EQ(stopFromUniform(c.u), c.stop) << "u = " << c.u;
    // Every stop is reached by the k / 2^24 values of its own slice.
    for (int stop = 1; stop <= kStops; ++stop) {
        // k is the first step of the 2^-24 grid inside the slice. For stop 2, 16777216 / 22 is
        // about 762600.7, so k is 762601 and k - 1 still belongs to stop 1.
        const auto k = static_cast<int>(std::ceil((stop - 1) * 16777216.0 / 22.0));
        EXPECT_EQ(stopFromUniform(static_cast<float>(k) * 0x1p-24f), stop);
        // For stop 1, k is 0 and k - 1 gives a value just below zero, which must still stop at 1.
        EXPECT_EQ(stopFromUniform(static_cast<float>(k - 1) * 0x1p-24f), stop == 1 ? 1 : stop - 1);
    }
}

// What one cell holds, read back from the state.
std::string cellContent(const MachineState& s, int cell) {
    // Lists the non-zero symbol values as name=count, joined by commas in index order, then the
    // flags. An untouched cell gives an empty string.
    std::string out;
    for (int i = 0; i < kPaySymbolCount; ++i) {
        const Fixed4 v = s.symbolCells[i][cell];
        if (v != Fixed4{}) {
            if (!out.empty()) out += ",";
            out += std::string(symbolName(paySymbol(i))) + "=" + std::to_string(v.count());
        }
    }
    // The flag words bring their own leading space even when nothing stands before them, which is
    // why a lone scatter is expected as " scatter".
    if (s.ballFlag[cell] != 0) out += " ball";
    if (s.scatterFlag[cell] != 0) out += " scatter";
    return out;
}

// Builds the text cellContent gives for the values of a ball cell. Order and separators must stay
// the same in both, or the ball cases fail.
std::string allEight(int64_t count) {
    std::string out;
    for (int i = 0; i < kPaySymbolCount; ++i) {
        if (!out.empty()) out += ",";
        out += std::string(symbolName(paySymbol(i))) + "=" + std::to_string(count);
    }
    return out;
}

TEST(RecordReel, writesTheThreeCellsOfAStop) {
    struct Case {
        int reel, stop;
        std::string row1, row2, row3;
        int scatterCell;
    };
    // Cells are numbered three to a reel, so a scatter in row 1 of reel 3 is cell 7 and in row 1
    // of reel 5 cell 13; 0 means the reel shows none. A ball cell holds the ball weight under all
    // eight pay symbols.
    const Case cases[] = {
        {1, 1, " scatter", "jack=80000", "king=80000", 1},
        {1, 22, "portrait=80000", " scatter", "jack=80000", 2},
        {1, 21, "harp=80000", "portrait=80000", " scatter", 3},
        {2, 1, "ten=70000", allEight(115000) + " ball", "king=70000", 0},
        {4, 2, "violin=100000", "queen=100000", allEight(229000) + " ball", 0},
        {3, 16, "harp=60000", "portrait=60000", allEight(193000) + " ball", 0},
        {3, 8, " scatter", "portrait=60000", "violin=60000", 7},
        {5, 9, " scatter", "harp=200000", "jack=200000", 13},
        {5, 22, "jack=200000", "ten=200000", "piano=200000", 0},
    };
    for (const Case& c : cases) {
        // A new state for each case, so that the last loop can expect the cells of the other four
        // reels to be empty.
        MachineState s;
        recordReel(s, c.reel, c.stop);
        const int first = cellOf(c.reel, 1);
        EXPECT_EQ(cellContent(s, first), c.row1) << c.reel << "@" << c.stop;
        EXPECT_EQ(cellContent(s, first + 1), c.row2) << c.reel << "@" << c.stop;
        EXPECT_EQ(cellContent(s, first + 2), c.row3) << c.reel << "@" << c.stop;
        EXPECT_EQ(s.reelScatterCell[c.reel], c.scatterCell);
        EXPECT_EQ(s.reelStop[c.reel], c.stop);
        EXPECT_EQ(s.reelTop[c.reel], -1350 * c.stop);
        for (int cell = 1; cell <= kCells; ++cell)
            if (reelOfCell(cell) != c.reel) {
                EXPECT_EQ(cellContent(s, cell), "") << "cell " << cell;
            }
    }
}

// Over every reel and stop: each cell holds exactly one symbol's reel weight,
// or the ball weight in all eight arrays with its ballFlag, or a scatter; and
// recording a reel again over an old stop leaves no trace of the old one.
TEST(RecordReel, everyStopKeepsTheCellInvariantAndOverwritesTheLastStop) {
    for (int reel = 1; reel <= kReels; ++reel)
        for (int stop = 1; stop <= kStops; ++stop) {
            MachineState fresh;
            recordReel(fresh, reel, stop);
            MachineState reused;
            // The earlier stop shifts the window by one position, so a scatter or ball changes
            // cell: on reel 1 the scatter moves from cell 3 at stop 21 to cell 2 at stop 22.
            // Anything recordReel failed to clear would show as a difference from the fresh state.
            // Stop 1 has no stop before it and uses 22.
            recordReel(reused, reel, stop == 1 ? kStops : stop - 1);
            recordReel(reused, reel, stop);
            EXPECT_EQ(reused.symbolCells, fresh.symbolCells);
            EXPECT_EQ(reused.ballFlag, fresh.ballFlag);
            EXPECT_EQ(reused.scatterFlag, fresh.scatterFlag);
            EXPECT_EQ(reused.reelScatterCell, fresh.reelScatterCell);
            for (int row = 1; row <= kRows; ++row) {
                const int cell = cellOf(reel, row);
                // Rows count from 1 here, so row 1 shows the position equal to the stop.
                const Symbol shown = stripSymbol(reel, stop + row - 1);
                int symbolsHolding = 0;
                for (int i = 0; i < kPaySymbolCount; ++i) {
                    const Fixed4 v = fresh.symbolCells[i][cell];
                    if (shown == Symbol::ball) {
                        EXPECT_EQ(v, kBallWeight[reel]);
                    } else if (v != Fixed4{}) {
                        ++symbolsHolding;
                        EXPECT_EQ(paySymbol(i), shown);
                        EXPECT_EQ(v, kReelWeight[reel]);
                    }
                }
                // Ball and scatter cells expect 0: the ball branch above never counts, and a
                // scatter may leave no value in any array.
                EXPECT_EQ(symbolsHolding, isPaySymbol(shown) ? 1 : 0);
                EXPECT_EQ(fresh.ballFlag[cell], shown == Symbol::ball ? 1 : 0);
                EXPECT_EQ(fresh.scatterFlag[cell], shown == Symbol::scatter ? 1 : 0);
                if (shown == Symbol::scatter) {
                    EXPECT_EQ(fresh.reelScatterCell[reel], cell);
                }
            }
            // Cells count from 1, so recording must leave index 0 at zero.
            EXPECT_EQ(fresh.symbolCells[0][0], Fixed4{});
        }
}

TEST(ReelWeights, ballValuesAreExactAndEveryReelStateGivesADistinctSum) {
    EXPECT_EQ(kBallWeight[3].count(), 193000);
    // A window can show a symbol and the ball together, and that reel then adds both: 60000 +
    // 193000.
    EXPECT_EQ((kReelWeight[3] + kBallWeight[3]).count(), 253000);
    std::set<int64_t> sums;
    const Fixed4 zero;
    // Reels 1 and 5 have no ball and so two states each, without or with the symbol. Reels 2 to 4
    // have four: nothing, symbol, ball or both. No window repeats a symbol, so there are no
    // further states.
    for (Fixed4 r1 : {zero, kReelWeight[1]})
        for (Fixed4 r2 : {zero, kReelWeight[2], kBallWeight[2], kReelWeight[2] + kBallWeight[2]})
            for (Fixed4 r3 : {zero, kReelWeight[3], kBallWeight[3], kReelWeight[3] + kBallWeight[3]})
                for (Fixed4 r4 : {zero, kReelWeight[4], kBallWeight[4], kReelWeight[4] + kBallWeight[4]})
                    for (Fixed4 r5 : {zero, kReelWeight[5]}) sums.insert((r1 + r2 + r3 + r4 + r5).count());
    // 2 * 4 * 4 * 4 * 2 = 256 combinations went in. A set drops duplicates, so a smaller size
    // would mean that two combinations share a sum and could not be told apart by it. A changed
    // weight has to keep this true.
    EXPECT_EQ(sums.size(), 256u);
}

}  // namespace
