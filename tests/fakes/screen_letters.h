#pragma once
// Spin results for tests, written as the screen shows them: three rows of
// five reels, one letter a cell,
//
//     {"P  K  .  .  .",
//      "J  B  P  .  .",
//      ".  J  .  .  S"}
//
// P portrait, V violin, O piano, H harp, K king, Q queen, J jack, T ten,
// B ball, S scatter, '.' a cell that counts for nothing. The cells are
// recorded as the stop draw records them: the reel's weight in the symbol's
// array, the ball's weight in all eight with its ballFlag, a scatter in
// scatterFlag and reelScatterCell.
#include <array>
#include <cstdint>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include "machine/evaluation.h"
#include "machine/machine_state.h"
#include "machine/reel_draw.h"
#include "machine/symbols.h"

namespace fakes {

using Screen = std::array<const char*, 3>;
using Cells = std::set<int>;

// The letter that stands for each symbol.
inline char screenLetter(machine::Symbol s) {
    using machine::Symbol;
    switch (s) {
        case Symbol::portrait: return 'P';
        case Symbol::violin: return 'V';
        case Symbol::piano: return 'O';
        case Symbol::harp: return 'H';
        case Symbol::king: return 'K';
        case Symbol::queen: return 'Q';
        case Symbol::jack: return 'J';
        case Symbol::ten: return 'T';
        case Symbol::ball: return 'B';
        case Symbol::scatter: return 'S';
    }
    return '?';
}

inline void recordCell(machine::MachineState& st, int cell, char letter) {
    using machine::Symbol;
    const int reel = machine::reelOfCell(cell);
    const auto c = static_cast<size_t>(cell);
    if (letter == '.') return;
    if (letter == 'B') {
        if (reel == 1 || reel == 5) throw std::invalid_argument("no ball on reels 1 and 5");
        for (auto& cells : st.symbolCells) cells[c] = machine::kBallWeight[static_cast<size_t>(reel)];
        st.ballFlag[c] = 1;
        return;
    }
    if (letter == 'S') {
        if (st.reelScatterCell[static_cast<size_t>(reel)] != 0) throw std::invalid_argument("two scatters on a reel");
        st.scatterFlag[c] = 1;
        st.reelScatterCell[static_cast<size_t>(reel)] = static_cast<int16_t>(cell);
        return;
    }
    for (int i = 0; i < machine::kPaySymbolCount; ++i) {
        if (screenLetter(machine::paySymbol(i)) == letter) {
            st.symbolCells[static_cast<size_t>(i)][c] = machine::kReelWeight[static_cast<size_t>(reel)];
            return;
        }
    }
    throw std::invalid_argument(std::string("unknown cell letter ") + letter);
}

// Writes the screen's cells into `st` in place of the last spin result, as
// the draw leaves them, before any evaluation (the rest of the state stays).
inline void recordScreen(machine::MachineState& st, const Screen& rows) {
    st.symbolCells = {};
    st.scatterFlag = {};
    st.ballFlag = {};
    st.reelScatterCell = {};
    for (int row = 1; row <= machine::kRows; ++row) {
        std::istringstream in(rows[static_cast<size_t>(row - 1)]);
        std::string letter;
        int reel = 0;
        while (in >> letter) {
            if (letter.size() != 1 || ++reel > machine::kReels) throw std::invalid_argument("row needs five letters");
            recordCell(st, machine::cellOf(reel, row), letter[0]);
        }
        if (reel != machine::kReels) throw std::invalid_argument("row needs five letters");
    }
}

// The screen recorded and then evaluated by the game's own evaluation at the
// betCost, so patternSum, symbolWon, the out-of-play clearing and the ten's
// clearing of the ball on reel 4 are the real ones.
inline void loadScreen(machine::MachineState& st, const Screen& rows, int16_t betCost = 25) {
    recordScreen(st, rows);
    st.betCost = betCost;
    machine::evaluateSpin(st, betCost);
}

inline machine::MachineState screenState(const Screen& rows, int16_t betCost = 25) {
    machine::MachineState st;
    loadScreen(st, rows, betCost);
    return st;
}

}  // namespace fakes
