#include "evaluation.h"

#include <algorithm>
#include "fixed_point.h"
#include "win_length_lists.h"

namespace machine {

namespace {

// Two-reel sums of the ten that include a ball on reel 4. That ball lies
// outside the win, so its cells must not be animated as part of it.
constexpr std::array<Fixed4, 12> kTenSumsWithBallOnReel4{
    37.9_fx, 42.4_fx, 47.9_fx, 49.4_fx, 52.4_fx, 57.9_fx,
    59.4_fx, 62.4_fx, 67.9_fx, 69.4_fx, 72.4_fx, 79.4_fx};

// Coins per way, lengths 2..5, indexed by payIndex().
constexpr std::array<std::array<int, 4>, kPaySymbolCount> kPayPerWay = [] {
    std::array<std::array<int, 4>, kPaySymbolCount> t{};
    t[payIndex(Symbol::king)] = {0, 20, 50, 200};
    t[payIndex(Symbol::queen)] = {0, 10, 30, 150};
    t[payIndex(Symbol::piano)] = {0, 100, 200, 1000};
    t[payIndex(Symbol::jack)] = {0, 10, 30, 150};
    t[payIndex(Symbol::violin)] = {0, 100, 250, 1000};
    t[payIndex(Symbol::harp)] = {0, 100, 200, 1000};
    t[payIndex(Symbol::portrait)] = {0, 150, 300, 1500};
    t[payIndex(Symbol::ten)] = {5, 10, 20, 100};
    return t;
}();

constexpr std::array<int, 6> kScatterFactor{0, 0, 2, 5, 20, 400};

}  // namespace

int reelsFullyInPlay(int16_t betCost) {
    if (betCost >= 25) return 5;
    if (betCost >= 15) return 4;
    if (betCost >= 7) return 3;
    if (betCost >= 3) return 2;
    return 1;
}

int payPerWay(Symbol symbol, int winLength) {
    if (!isPaySymbol(symbol) || winLength < 2 || winLength > 5) return 0;
    return kPayPerWay[payIndex(symbol)][winLength - 2];
}

int scatterFactor(int scatterCount) {
    if (scatterCount < 0 || scatterCount > 5) return 0;
    return kScatterFactor[scatterCount];
}

Evaluation evaluateSpin(MachineState& state, int16_t betCost) {
    // Rows 1 and 3 of every reel not wholly in play take no part: their
    // values leave all eight arrays and their balls stop counting as balls.
    // scatterFlag stays, since a scatter counts in every cell.
    for (int reel = reelsFullyInPlay(betCost) + 1; reel <= kReels; ++reel) {
        for (int row : {1, 3}) {
            const int cell = cellOf(reel, row);
            for (CellArray& cells : state.symbolCells) cells[cell] = Fixed4{};
            state.ballFlag[cell] = 0;
        }
    }

    for (CellArray& cells : state.symbolCells) {
        Fixed4 sum;
        for (int cell = 1; cell <= kCells; ++cell) sum += cells[cell];
        cells[kPatternSum] = sum;
    }
    int scatterCount = 0;
    for (int cell = 1; cell <= kCells; ++cell) scatterCount += state.scatterFlag[cell];
    state.scatterFlag[kScatterCount] = static_cast<int16_t>(scatterCount);

    // Every amount is a whole number of coins far below 2^24, so their
    // integer total is the float sum of them in any order.
    Evaluation result;
    const int factor = scatterFactor(scatterCount);
    int coins = betCost * factor;
    result.scatterTimer = factor != 0;

    for (Symbol symbol : kPayOrder) {
        CellArray& cells = state.cellsOf(symbol);
        const bool isTen = symbol == Symbol::ten;
        const WinRow* row = findWinRow(cells[kPatternSum], isTen);
        // Written for a loss too, so no win of an earlier evaluation remains.
        cells[kSymbolWon] = Fixed4::whole(row != nullptr);
        if (row == nullptr) continue;
        coins += payPerWay(symbol, row->length) * row->ways;
        if (isTen && row->length == 2 &&
            std::ranges::find(kTenSumsWithBallOnReel4, cells[kPatternSum]) != kTenSumsWithBallOnReel4.end()) {
            for (int cell = cellOf(4, 1); cell <= cellOf(4, 3); ++cell) state.ballFlag[cell] = 0;
        }
        if (row->kind == WinKind::ball) result.ballTimer = true;
        if (symbol == Symbol::portrait) result.portraitTimer = true;
    }
    result.spinWin = static_cast<float>(coins);
    return result;
}

}  // namespace machine
