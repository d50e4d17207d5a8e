#include "reel_draw.h"

#include "reel_strips.h"
#include "symbols.h"

namespace machine {

int16_t stopFromUniform(float u) {
    // u carries at most 24 significant bits, so u * 22 is exact in double.
    const double scaled = static_cast<double>(u) * static_cast<double>(kStops);
    if (!(scaled >= 0.0)) return 1;
    if (scaled >= static_cast<double>(kStops)) return kStops;
    return static_cast<int16_t>(static_cast<int>(scaled) + 1);
}

namespace {

// What a cell of reel r that shows symbol s writes into the eight arrays: the
// reel weight into its own symbol's array, the ball weight into all eight, or
// nothing. Looked up, so the record takes no branch on the random symbol.
using CellValues = std::array<Fixed4, kPaySymbolCount>;
constexpr std::array<std::array<CellValues, kSymbolCount>, kReels + 1> kCellValues = [] {
    std::array<std::array<CellValues, kSymbolCount>, kReels + 1> t{};
    for (int reel = 1; reel <= kReels; ++reel)
        for (int s = 0; s < kSymbolCount; ++s)
            for (int i = 0; i < kPaySymbolCount; ++i) {
                const auto symbol = static_cast<Symbol>(s);
                t[reel][s][i] = symbol == Symbol::ball     ? kBallWeight[reel]
                                : symbol == paySymbol(i) ? kReelWeight[reel]
                                                         : Fixed4{};
            }
    return t;
}();

}  // namespace

void recordReel(MachineState& state, int reel, int stop) {
    // Every element of the reel's cells is written, 0 included, so the reel's
    // last record leaves no trace.
    int scatterCell = 0;
    for (int row = 0; row < kRows; ++row) {
        const int cell = cellOf(reel, 1) + row;
        const Symbol symbol = stripSymbol(reel, stop + row);
        const CellValues& values = kCellValues[reel][static_cast<int>(symbol)];
        for (int i = 0; i < kPaySymbolCount; ++i) state.symbolCells[i][cell] = values[i];
        const int isBall = symbol == Symbol::ball;
        const int isScatter = symbol == Symbol::scatter;
        state.ballFlag[cell] = static_cast<int16_t>(isBall);
        state.scatterFlag[cell] = static_cast<int16_t>(isScatter);
        scatterCell += isScatter * cell;  // a reel shows at most one scatter
    }
    state.reelScatterCell[reel] = static_cast<int16_t>(scatterCell);
    state.reelStop[reel] = static_cast<int16_t>(stop);
    state.reelTop[reel] = -1350 * stop;
}

void clearSpinFlags(MachineState& state) {
    for (int reel = 1; reel <= kReels; ++reel) state.reelScatterCell[reel] = 0;
    for (int cell = 4; cell <= 12; ++cell) state.ballFlag[cell] = 0;
}

void clearSpinCells(MachineState& state) {
    // Element by element across the eight arrays: short fills of each array
    // would become block-clear instructions that cost more to start than
    // these 17 x 8 stores.
    for (int i = 1; i <= kSymbolWon; ++i) {
        for (CellArray& cells : state.symbolCells) cells[i] = Fixed4{};
        state.scatterFlag[i] = 0;
    }
}

}  // namespace machine
