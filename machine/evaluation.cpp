#include "evaluation.h"

#include <cstring>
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

// What each sum code (see sumCode) means for each symbol: the coins it pays,
// 0 where the symbol does not win with it (the two-reel rows pay the ten
// alone), and whether that win is a ball win.
struct SymbolWin {
    int16_t pay = 0;
    bool ballWin = false;
};

struct CodeMeaning {
    std::array<std::array<SymbolWin, win_detail::kCodeCount>, kPaySymbolCount> win{};
    std::array<bool, win_detail::kCodeCount> tenLeavesReel4Ball{};  // one of the ten's sums above
};

consteval CodeMeaning buildCodeMeaning() {
    CodeMeaning m;
    auto enter = [&m](const WinSum& w) {
        const auto code = static_cast<size_t>(win_detail::sumCode(w.sum));
        for (int i = 0; i < kPaySymbolCount; ++i) {
            const int pay = kPayPerWay[static_cast<size_t>(i)][static_cast<size_t>(w.row.length - 2)] * w.row.ways;
            if (pay == 0 && (w.row.length > 2 || paySymbol(i) == Symbol::ten)) throw "a win that pays nothing";
            m.win[static_cast<size_t>(i)][code] = {static_cast<int16_t>(pay), pay != 0 && w.row.kind == WinKind::ball};
        }
    };
    for (const WinSum& w : kTwoReelSums) enter(w);
    for (const WinSum& w : kLongSums) enter(w);
    for (Fixed4 sum : kTenSumsWithBallOnReel4) {
        const int code = win_detail::sumCode(sum);
        if (code == 0 || code >= win_detail::kLongBase) throw "not a two-reel sum";
        m.tenLeavesReel4Ball[static_cast<size_t>(code)] = true;
    }
    return m;
}

constexpr CodeMeaning kCodeMeaning = buildCodeMeaning();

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

namespace {

// Two cells cleared with one store; element by element the compiler stores
// each on its own.
constexpr std::array<Fixed4, 2> kZeroPair{};

// Rows 1 and 3 of each reel after the first kFullReels are out of play. Row 3
// of one such reel and row 1 of the next stand side by side in every array,
// so they are cleared together.
template <int kFullReels>
void clearOutOfPlay(MachineState& state) {
    if constexpr (kFullReels < kReels) {
        constexpr int firstOut = cellOf(kFullReels + 1, 1);
        for (CellArray& cells : state.symbolCells) {
            cells[firstOut] = Fixed4{};
            for (int cell = firstOut + 2; cell < kCells; cell += kRows)
                std::memcpy(&cells[cell], kZeroPair.data(), sizeof kZeroPair);
            cells[kCells] = Fixed4{};
        }
        state.ballFlag[firstOut] = 0;
        for (int cell = firstOut + 2; cell < kCells; cell += kRows) state.ballFlag[cell] = state.ballFlag[cell + 1] = 0;
        state.ballFlag[kCells] = 0;
    }
}

// The sum of one symbol's cells after the clearing, read without the cleared
// cells: of a reel not wholly in play only row 2 counts. Each value is read
// on its own, so no load spans two of the record's stores (see recordReel).
template <int kFullReels>
int64_t sumInPlay(const CellArray& cells) {
    int64_t sum = 0;
    for (int reel = 1; reel <= kFullReels; ++reel) {
        const int row1 = cellOf(reel, 1);
        sum += cells[row1].count() + cells[row1 + 1].count() + cells[row1 + 2].count();
    }
    for (int reel = kFullReels + 1; reel <= kReels; ++reel) sum += cells[cellOf(reel, 2)].count();
    return sum;
}

// The evaluation for one number of reels wholly in play, fixed at compile
// time so that the reading and clearing of the cells take no test of it.
template <int kFullReels>
Evaluation evaluateWith(MachineState& state, int16_t betCost) {
    clearOutOfPlay<kFullReels>(state);

    int scatterCount = 0;
    for (int reel = 1; reel <= kReels; ++reel) {
        // In the pieces the record stores (see recordReel): flag by flag the
        // compiler joins the fifteen into loads that span several stores.
        const int row1 = cellOf(reel, 1);
        std::array<int16_t, 2> upper;
        std::memcpy(upper.data(), &state.scatterFlag[row1], sizeof upper);
        scatterCount += upper[0] + upper[1] + state.scatterFlag[row1 + 2];
    }
    state.scatterFlag[kScatterCount] = static_cast<int16_t>(scatterCount);

    // Every amount is a whole number of coins far below 2^24, so their
    // integer total converts to the same float as a float sum in any order.
    // A count that pays nothing has the factor 0, so no branch waits on it.
    const int factor = scatterFactor(scatterCount);
    int coins = betCost * factor;
    Evaluation result;
    result.scatterTimer = factor != 0;

    // No branch depends on whether a symbol wins, which no predictor can
    // foresee: a code that does not win pays 0, and the codes of the
    // two-reel rows pay only the ten.
    bool ballWin = false;
    // Unrolled, so that one symbol's lookup overlaps the next one's sum.
#pragma GCC unroll 8
    for (int i = 0; i < kPaySymbolCount; ++i) {
        CellArray& cells = state.symbolCells[static_cast<size_t>(i)];
        cells[kPatternSum] = Fixed4::fromCount(sumInPlay<kFullReels>(cells));
        const auto code = static_cast<size_t>(win_detail::sumCode(cells[kPatternSum]));
        const SymbolWin& win = kCodeMeaning.win[static_cast<size_t>(i)][code];
        cells[kSymbolWon] = Fixed4::whole(win.pay != 0);
        coins += win.pay;
        ballWin |= win.ballWin;
    }
    const auto tenCode = static_cast<size_t>(win_detail::sumCode(state.cellsOf(Symbol::ten)[kPatternSum]));
    if (kCodeMeaning.tenLeavesReel4Ball[tenCode])
        for (int cell = cellOf(4, 1); cell <= cellOf(4, 3); ++cell) state.ballFlag[cell] = 0;

    result.spinWin = static_cast<float>(coins);
    result.ballTimer = ballWin;
    result.portraitTimer = state.cellsOf(Symbol::portrait)[kSymbolWon] != Fixed4{};
    return result;
}

}  // namespace

Evaluation evaluateSpin(MachineState& state, int16_t betCost) {
    switch (reelsFullyInPlay(betCost)) {
        case 1: return evaluateWith<1>(state, betCost);
        case 2: return evaluateWith<2>(state, betCost);
        case 3: return evaluateWith<3>(state, betCost);
        case 4: return evaluateWith<4>(state, betCost);
        default: return evaluateWith<5>(state, betCost);
    }
}

}  // namespace machine
