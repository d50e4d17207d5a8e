#include "reel_draw.h"

#include <cstring>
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

// Everything a reel at a stop writes, laid out as the state holds it, so a
// record is a copy of 24 values and two runs of flags. Its cost is all in
// the stores; building the values from the symbols would only add to it.
struct ReelRecord {
    std::array<std::array<Fixed4, kRows>, kPaySymbolCount> cells{};  // by payIndex(), rows 1..3
    std::array<int16_t, kRows> ballFlag{};
    std::array<int16_t, kRows> scatterFlag{};
    int16_t scatterCell = 0;  // 0 when the reel shows no scatter
};

constexpr ReelRecord recordAt(int reel, int stop) {
    ReelRecord r;
    for (int row = 0; row < kRows; ++row) {
        const Symbol symbol = stripSymbol(reel, stop + row);
        for (int i = 0; i < kPaySymbolCount; ++i)
            r.cells[i][row] = symbol == Symbol::ball     ? kBallWeight[reel]
                              : symbol == paySymbol(i) ? kReelWeight[reel]
                                                       : Fixed4{};
        r.ballFlag[row] = symbol == Symbol::ball;
        r.scatterFlag[row] = symbol == Symbol::scatter;
        if (symbol == Symbol::scatter) r.scatterCell = static_cast<int16_t>(cellOf(reel, row + 1));
    }
    return r;
}

// By reel 1..5 and stop 1..22, less one each.
constexpr std::array<std::array<ReelRecord, kStops>, kReels> kReelRecords = [] {
    std::array<std::array<ReelRecord, kStops>, kReels> t{};
    for (int reel = 1; reel <= kReels; ++reel)
        for (int stop = 1; stop <= kStops; ++stop) t[reel - 1][stop - 1] = recordAt(reel, stop);
    return t;
}();

}  // namespace

void recordReel(MachineState& state, int reel, int stop) {
    // Every element of the reel's cells is written, 0 included, so the reel's
    // last record leaves no trace. The record's cost is its stores, so each
    // array and each flag array takes two: rows 1 and 2 as one block, then
    // row 3. The evaluation never reads across two of these pieces: a load
    // that spans two stores still in flight waits until both reach the cache,
    // one inside a single store takes its value straight from it.
    const ReelRecord& r = kReelRecords[reel - 1][stop - 1];
    const int first = cellOf(reel, 1);
    for (int i = 0; i < kPaySymbolCount; ++i) {
        std::memcpy(&state.symbolCells[i][first], &r.cells[i][0], 2 * sizeof(Fixed4));
        state.symbolCells[i][first + 2] = r.cells[i][2];
    }
    std::memcpy(&state.ballFlag[first], &r.ballFlag[0], 2 * sizeof(int16_t));
    state.ballFlag[first + 2] = r.ballFlag[2];
    std::memcpy(&state.scatterFlag[first], &r.scatterFlag[0], 2 * sizeof(int16_t));
    state.scatterFlag[first + 2] = r.scatterFlag[2];
    state.reelScatterCell[reel] = r.scatterCell;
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
