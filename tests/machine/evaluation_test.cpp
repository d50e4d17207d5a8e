// The pay rules: every reel-state pattern of every symbol, the out-of-play
// cells, the scatter pay and a few whole spins from real stops.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>
#include "machine/evaluation.h"
#include "machine/reel_draw.h"
#include "machine/win_length_lists.h"
#include "tests/fakes/screen_letters.h"

namespace {

using namespace machine;

// A reel as one symbol sees it.
enum class ReelState { none, symbol, ball, both };
using Pattern = std::array<ReelState, 6>;  // reels 1..5

std::string patternText(const Pattern& p) {
    std::string out;
    for (int reel = 1; reel <= kReels; ++reel) {
        if (reel > 1) out += ' ';
        switch (p[reel]) {
            case ReelState::none: out += '-'; break;
            case ReelState::symbol: out += 'S'; break;
            case ReelState::ball: out += 'B'; break;
            case ReelState::both: out += "SB"; break;
        }
    }
    return out;
}

std::vector<Pattern> allPatterns() {
    using enum ReelState;
    std::vector<Pattern> out;
    for (ReelState r1 : {none, symbol})
        for (ReelState r2 : {none, symbol, ball, both})
            for (ReelState r3 : {none, symbol, ball, both})
                for (ReelState r4 : {none, symbol, ball, both})
                    for (ReelState r5 : {none, symbol}) out.push_back({none, r1, r2, r3, r4, r5});
    return out;
}

bool hasBall(ReelState s) { return s == ReelState::ball || s == ReelState::both; }

// The rule in words: the win runs from reel 1 over each following reel that
// shows the symbol or the ball; three reels at least, two for the ten; each
// reel in the win that shows both doubles the ways; S B SB - S is no win.
struct Expected {
    int length = 0;  // 0: no win
    int ways = 0;
    bool ball = false;  // a ball in play anywhere (reels 2..4)
    int amount = 0;
    bool clearsReel4Balls = false;
};

int payInWords(Symbol s, int length) {
    // King 20/50/200, queen and jack 10/30/150, piano and harp 100/200/1000,
    // violin 100/250/1000, portrait 150/300/1500, ten 5/10/20/100.
    switch (s) {
        case Symbol::king: return length == 3 ? 20 : length == 4 ? 50 : 200;
        case Symbol::queen:
        case Symbol::jack: return length == 3 ? 10 : length == 4 ? 30 : 150;
        case Symbol::piano:
        case Symbol::harp: return length == 3 ? 100 : length == 4 ? 200 : 1000;
        case Symbol::violin: return length == 3 ? 100 : length == 4 ? 250 : 1000;
        case Symbol::portrait: return length == 3 ? 150 : length == 4 ? 300 : 1500;
        case Symbol::ten: return length == 2 ? 5 : length == 3 ? 10 : length == 4 ? 20 : 100;
        default: return 0;
    }
}

Expected expectedWin(Symbol s, const Pattern& p) {
    Expected e;
    if (p[1] != ReelState::symbol) return e;
    if (patternText(p) == "S B SB - S") return e;
    int n = 1;
    while (n < kReels && p[n + 1] != ReelState::none) ++n;
    const bool isTen = s == Symbol::ten;
    if (n < 3 && !(isTen && n == 2)) return e;
    e.length = n;
    e.ways = 1;
    for (int reel = 2; reel <= n; ++reel)
        if (p[reel] == ReelState::both) e.ways *= 2;
    e.ball = hasBall(p[2]) || hasBall(p[3]) || hasBall(p[4]);
    e.amount = payInWords(s, n) * e.ways;
    e.clearsReel4Balls = isTen && n == 2 && hasBall(p[4]);
    return e;
}

// The screen of one symbol's pattern: the symbol in row 1 and the ball in
// row 3 of a reel that shows both, either alone in row 2.
MachineState stateFor(Symbol s, const Pattern& p) {
    std::array<std::string, kRows> rows;
    for (int reel = 1; reel <= kReels; ++reel) {
        std::string column = "...";
        switch (p[reel]) {
            case ReelState::none: break;
            case ReelState::symbol: column[1] = fakes::screenLetter(s); break;
            case ReelState::ball: column[1] = 'B'; break;
            case ReelState::both: column = {fakes::screenLetter(s), '.', 'B'}; break;
        }
        for (int row = 0; row < kRows; ++row) rows[row] += {column[row], ' '};
    }
    MachineState st;
    fakes::recordScreen(st, {rows[0].c_str(), rows[1].c_str(), rows[2].c_str()});
    return st;
}

TEST(PayRules, everyPatternOfEverySymbolPaysAsTheRuleInWordsSays) {
    int wins = 0, ballWins = 0;
    for (Symbol s : kPayOrder) {
        for (const Pattern& p : allPatterns()) {
            SCOPED_TRACE(std::string(symbolName(s)) + " " + patternText(p));
            const Expected e = expectedWin(s, p);
            MachineState st = stateFor(s, p);
            const auto ballFlagBefore = st.ballFlag;
            const Evaluation ev = evaluateSpin(st, 25);

            const auto row = lookupWinLength(st.cellsOf(s)[kPatternSum], s == Symbol::ten);
            ASSERT_EQ(row.has_value(), e.length != 0);
            EXPECT_EQ(ev.spinWin, static_cast<float>(e.amount));
            EXPECT_EQ(st.cellsOf(s)[kSymbolWon], e.length != 0 ? 1_fx : 0_fx);
            for (Symbol other : kPayOrder) {
                if (other != s) {
                    EXPECT_EQ(st.cellsOf(other)[kSymbolWon], 0_fx);
                }
            }
            EXPECT_EQ(ev.ballTimer, e.length != 0 && e.ball);
            EXPECT_EQ(ev.portraitTimer, e.length != 0 && s == Symbol::portrait);
            EXPECT_FALSE(ev.scatterTimer);
            if (row) {
                EXPECT_EQ(row->length, e.length);
                EXPECT_EQ(row->ways, e.ways);
                // Exactly the fractional sums are ball wins.
                EXPECT_EQ(row->kind == WinKind::ball, !st.cellsOf(s)[kPatternSum].isWhole());
                EXPECT_EQ(row->kind == WinKind::ball, e.ball);
                ++wins;
                if (e.ball) ++ballWins;
            }
            auto ballFlagAfter = ballFlagBefore;
            if (e.clearsReel4Balls)
                for (int cell = 10; cell <= 12; ++cell) ballFlagAfter[cell] = 0;
            EXPECT_EQ(st.ballFlag, ballFlagAfter);
        }
    }
    // 71 long-row patterns per symbol and 24 more two-reel ones for the ten.
    EXPECT_EQ(wins, 8 * 71 + 24);
    EXPECT_EQ(ballWins, 8 * 67 + 20);
}

TEST(PayRules, theTenClearsReel4BallsForExactlyTwelveSums) {
    std::set<int64_t> clearing;
    for (const Pattern& p : allPatterns()) {
        MachineState st = stateFor(Symbol::ten, p);
        for (int cell = 10; cell <= 12; ++cell) st.ballFlag[cell] = 1;
        evaluateSpin(st, 25);
        if (st.ballFlag[10] == 0) {
            EXPECT_EQ(st.ballFlag[11] + st.ballFlag[12], 0);
            clearing.insert(st.cellsOf(Symbol::ten)[kPatternSum].count());
        }
    }
    const std::set<int64_t> twelve{379000, 424000, 479000, 494000, 524000, 579000,
                                   594000, 624000, 679000, 694000, 724000, 794000};
    EXPECT_EQ(clearing, twelve);
}

// Evaluates the five reels at the given stops.
MachineState spinAt(std::array<int, 5> stops) {
    MachineState st;
    for (int reel = 1; reel <= kReels; ++reel) recordReel(st, reel, stops[reel - 1]);
    return st;
}

TEST(PayRules, wholeSpinsFromRealStops) {
    struct Case {
        const char* what;
        std::array<int, 5> stops;
        int16_t betCost;
        float spinWin;
        std::vector<Symbol> won;
        bool scatterTimer, ballTimer, portraitTimer;
    };
    const Case cases[] = {
        // King S, ball and king on reel 2, king on 3, neither on 4, king on 5:
        // 52.5, three reels two ways.
        {"worked example", {12, 1, 9, 15, 16}, 25, 40.0f, {Symbol::king}, false, true, false},
        // King 43.9 (four reels through reel 4's ball) and ten 37.9 (two reels).
        {"king and ten", {2, 15, 9, 2, 5}, 25, 55.0f, {Symbol::king, Symbol::ten}, false, true, false},
        {"nothing", {1, 4, 4, 12, 4}, 25, 0.0f, {}, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MachineState st = spinAt(c.stops);
        const Evaluation ev = evaluateSpin(st, c.betCost);
        EXPECT_EQ(ev.spinWin, c.spinWin);
        for (Symbol s : kPayOrder) {
            const bool won = std::find(c.won.begin(), c.won.end(), s) != c.won.end();
            EXPECT_EQ(st.cellsOf(s)[kSymbolWon], won ? 1_fx : 0_fx) << symbolName(s);
        }
        EXPECT_EQ(ev.scatterTimer, c.scatterTimer);
        EXPECT_EQ(ev.ballTimer, c.ballTimer);
        EXPECT_EQ(ev.portraitTimer, c.portraitTimer);
    }
    MachineState worked = spinAt({12, 1, 9, 15, 16});
    evaluateSpin(worked, 25);
    EXPECT_EQ(worked.cellsOf(Symbol::king)[kPatternSum], 52.5_fx);

    // The ten's two-reel win leaves the king's ball on reel 4 unanimated.
    MachineState both = spinAt({2, 15, 9, 2, 5});
    ASSERT_EQ(both.ballFlag[12], 1);
    evaluateSpin(both, 25);
    EXPECT_EQ(both.cellsOf(Symbol::king)[kPatternSum], 43.9_fx);
    EXPECT_EQ(both.cellsOf(Symbol::ten)[kPatternSum], 37.9_fx);
    EXPECT_EQ(both.ballFlag[12], 0);
}

TEST(OutOfPlay, eachBetCostClearsExactlyItsCoveredCellsAndNoScatter) {
    struct Case {
        int16_t betCost;
        std::set<int> covered;
    };
    const Case cases[] = {
        {1, {4, 6, 7, 9, 10, 12, 13, 15}},
        {3, {7, 9, 10, 12, 13, 15}},
        {7, {10, 12, 13, 15}},
        {15, {13, 15}},
        {25, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.betCost);
        MachineState st;
        for (int cell = 1; cell <= kCells; ++cell) {
            for (int i = 0; i < kPaySymbolCount; ++i) st.symbolCells[i][cell] = Fixed4::fromCount(cell * 10 + i);
            st.ballFlag[cell] = 1;
            st.scatterFlag[cell] = 1;
        }
        const Evaluation ev = evaluateSpin(st, c.betCost);
        for (int cell = 1; cell <= kCells; ++cell) {
            const bool out = c.covered.count(cell) != 0;
            for (int i = 0; i < kPaySymbolCount; ++i)
                EXPECT_EQ(st.symbolCells[i][cell].count(), out ? 0 : cell * 10 + i) << "cell " << cell;
            EXPECT_EQ(st.ballFlag[cell], out ? 0 : 1) << "cell " << cell;
            EXPECT_EQ(st.scatterFlag[cell], 1) << "cell " << cell;
        }
        // Fifteen "scatters" are more than five: no pay.
        EXPECT_EQ(st.scatterFlag[kScatterCount], 15);
        EXPECT_FALSE(ev.scatterTimer);
    }
}

TEST(OutOfPlay, aBallInACoveredCellNeitherStandsInNorCountsAsABall) {
    // King on reels 1 to 3 in row 2 and the ball in row 1 of reel 2 (cell 4):
    // at 243 ways 8 + 18.5 + 6, three reels two ways; at 3 ways the ball's
    // cell is covered and the king wins plain, one way.
    for (int16_t betCost : {int16_t{25}, int16_t{1}}) {
        MachineState st;
        fakes::recordScreen(st, {".  B  .  .  .",
                                 "K  K  K  .  .",
                                 ".  .  .  .  ."});
        const Evaluation ev = evaluateSpin(st, betCost);
        if (betCost == 25) {
            EXPECT_EQ(ev.spinWin, 40.0f);
            EXPECT_TRUE(ev.ballTimer);
            EXPECT_EQ(st.ballFlag[4], 1);
            continue;
        }
        EXPECT_EQ(ev.spinWin, 20.0f);
        EXPECT_FALSE(ev.ballTimer);
        EXPECT_EQ(st.ballFlag[4], 0);
        for (const CellArray& cells : st.symbolCells) EXPECT_EQ(cells[4], 0_fx);
        EXPECT_EQ(st.cellsOf(Symbol::king)[kPatternSum], 21_fx);
    }
}

TEST(ScatterPay, paysBetCostTimesTheFactorAndCountsCoveredCells) {
    struct Case {
        int16_t betCost;
        fakes::Screen screen;
        int16_t scatters;
        float pay;
    };
    const Case cases[] = {
        {25, {".  .  .  .  .", ".  .  .  .  .", ".  .  .  .  ."}, 0, 0.0f},
        {25, {".  .  .  .  .", "S  .  .  .  .", ".  .  .  .  ."}, 1, 0.0f},
        {25, {"S  .  .  .  .", ".  S  .  .  .", ".  .  .  .  ."}, 2, 50.0f},
        {7, {"S  .  .  S  .", ".  S  .  .  .", ".  .  .  .  ."}, 3, 35.0f},  // reel 4 row 1 is covered at 27 ways
        {3, {"S  S  .  .  .", ".  .  .  .  .", ".  .  .  .  ."}, 2, 6.0f},
        {15, {".  .  .  .  .", ".  .  .  .  .", "S  S  S  S  ."}, 4, 300.0f},
        {1, {"S  S  S  S  S", ".  .  .  .  .", ".  .  .  .  ."}, 5, 400.0f},  // all but reel 1 covered
        {25, {"S  .  .  .  .", ".  S  .  S  S", ".  .  S  .  ."}, 5, 10000.0f},
    };
    for (const Case& c : cases) {
        MachineState st;
        fakes::recordScreen(st, c.screen);
        const Evaluation ev = evaluateSpin(st, c.betCost);
        EXPECT_EQ(ev.spinWin, c.pay) << c.betCost << " with " << c.scatters;
        EXPECT_EQ(ev.scatterTimer, c.scatters >= 2);
        EXPECT_EQ(st.scatterFlag[kScatterCount], c.scatters);
        EXPECT_FALSE(ev.ballTimer || ev.portraitTimer);
    }
}

TEST(PayRules, symbolWinsAndTheScatterPayAddUp) {
    // Portrait S B SB - - (300 coins, two timers) and the queen S SB SB - -
    // (8 + 7 + 11.5 + 6 + 19.3, three reels four ways, 40 coins) in one spin,
    // with two scatters (2 x 25).
    MachineState st;
    fakes::recordScreen(st, {"S  .  Q  .  S",
                             "P  B  P  .  .",
                             "Q  Q  B  .  ."});
    const Evaluation ev = evaluateSpin(st, 25);
    EXPECT_EQ(st.cellsOf(Symbol::portrait)[kPatternSum], 44.8_fx);
    EXPECT_EQ(st.cellsOf(Symbol::queen)[kPatternSum], 51.8_fx);
    EXPECT_EQ(ev.spinWin, 300.0f + 40.0f + 50.0f);
    EXPECT_EQ(st.cellsOf(Symbol::portrait)[kSymbolWon], 1_fx);
    EXPECT_EQ(st.cellsOf(Symbol::queen)[kSymbolWon], 1_fx);
    EXPECT_TRUE(ev.scatterTimer && ev.ballTimer && ev.portraitTimer);
}

TEST(PayRules, aRepeatedEvaluationGivesTheSameResult) {
    // Writing symbolWon 0 as well as 1 keeps a second evaluation of the same
    // cells (as the enumeration of every stop does) from seeing stale wins.
    MachineState st = spinAt({12, 1, 9, 15, 16});
    const Evaluation first = evaluateSpin(st, 7);
    const MachineState afterFirst = st;
    recordReel(st, 5, 1);
    recordReel(st, 5, 16);
    const Evaluation second = evaluateSpin(st, 7);
    EXPECT_EQ(first.spinWin, second.spinWin);
    EXPECT_EQ(st.symbolCells, afterFirst.symbolCells);
    EXPECT_EQ(st.ballFlag, afterFirst.ballFlag);
}

}  // namespace
