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

void recordReel(MachineState& state, int reel, int stop) {
    // Every element of the reel's cells is written, the symbol's own value or
    // 0 alike, without a branch on what the cell shows: the stops are random,
    // so such branches would mostly guess wrong.
    const Fixed4 weight = kReelWeight[reel];
    int16_t scatterCell = 0;
    for (int row = 0; row < kRows; ++row) {
        const int cell = cellOf(reel, 1) + row;
        const Symbol symbol = stripSymbol(reel, stop + row);
        const bool isBall = symbol == Symbol::ball;
        const bool isScatter = symbol == Symbol::scatter;
        const Fixed4 other = isBall ? kBallWeight[reel] : Fixed4{};
        for (int i = 0; i < kPaySymbolCount; ++i)
            state.symbolCells[i][cell] = paySymbol(i) == symbol ? weight : other;
        state.ballFlag[cell] = isBall ? 1 : 0;
        state.scatterFlag[cell] = isScatter ? 1 : 0;
        scatterCell = isScatter ? static_cast<int16_t>(cell) : scatterCell;
    }
    state.reelScatterCell[reel] = scatterCell;
    state.reelStop[reel] = static_cast<int16_t>(stop);
    state.reelTop[reel] = -1350 * stop;
}

void clearSpinFlags(MachineState& state) {
    for (int reel = 1; reel <= kReels; ++reel) state.reelScatterCell[reel] = 0;
    for (int cell = 4; cell <= 12; ++cell) state.ballFlag[cell] = 0;
}

void clearSpinCells(MachineState& state) {
    for (CellArray& cells : state.symbolCells)
        for (int i = 1; i <= kSymbolWon; ++i) cells[i] = Fixed4{};
    for (int i = 1; i <= kSymbolWon; ++i) state.scatterFlag[i] = 0;
}

}  // namespace machine
