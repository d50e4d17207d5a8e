/*
 * Maps a random value to a stop and writes the three cells a reel shows there into the state. The
 * clearing functions must run before recordReel, or they would wipe the cells just recorded.
 */
#include "reel_draw.h"

#include "reel_strips.h"
#include "symbols.h"

namespace machine {

int16_t stopFromUniform(float u) {
    // u carries at most 24 significant bits, so u * 22 is exact in double.
    const double scaled = static_cast<double>(u) * static_cast<double>(kStops);
    // The negated test also catches NaN, which fails every comparison.
    if (!(scaled >= 0.0)) return 1;
    if (scaled >= static_cast<double>(kStops)) return kStops;
    return static_cast<int16_t>(static_cast<int>(scaled) + 1);
}

void recordReel(MachineState& state, int reel, int stop) {
    const int firstCell = cellOf(reel, 1);
    for (int cell = firstCell; cell < firstCell + kRows; ++cell) {
        for (CellArray& cells : state.symbolCells) cells[cell] = Fixed4{};
        state.ballFlag[cell] = 0;
        state.scatterFlag[cell] = 0;
    }
    state.reelScatterCell[reel] = 0;

    for (int row = 1; row <= kRows; ++row) {
        const int cell = cellOf(reel, row);
        // The highest position is 22 + 3 - 1 = 24, the strip's last, so no wrap-around is needed.
        const Symbol shown = stripSymbol(reel, stop + row - 1);
        if (shown == Symbol::scatter) {
            state.scatterFlag[cell] = 1;
            // No window of three holds two scatters on these strips, so nothing is overwritten.
            state.reelScatterCell[reel] = static_cast<int16_t>(cell);
        } else if (shown == Symbol::ball) {
            for (CellArray& cells : state.symbolCells) cells[cell] = kBallWeight[reel];
            state.ballFlag[cell] = 1;
        } else {
            state.cellsOf(shown)[cell] = kReelWeight[reel];
        }
    }
    state.reelStop[reel] = static_cast<int16_t>(stop);
    state.reelTop[reel] = -1350 * stop;
}

void clearSpinFlags(MachineState& state) {
    for (int reel = 1; reel <= kReels; ++reel) state.reelScatterCell[reel] = 0;
    // Only reels 2 to 4 carry a ball.
    for (int cell = 4; cell <= 12; ++cell) state.ballFlag[cell] = 0;
}

void clearSpinCells(MachineState& state) {
    // Runs past the 15 cells to reset the sums, win marks and scatter count, which recordReel
    // leaves alone.
    for (int i = 1; i <= kSymbolWon; ++i) {
        for (CellArray& cells : state.symbolCells) cells[i] = Fixed4{};
        state.scatterFlag[i] = 0;
    }
}

}  // namespace machine
