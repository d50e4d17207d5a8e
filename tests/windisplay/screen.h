#pragma once
// Spin results for the win display's tests, written as the screen shows them:
// three rows of five reels, one letter a cell,
//
//     {"P  K  .  .  .",
//      "J  B  P  .  .",
//      ".  J  .  .  S"}
//
// P portrait, V violin, O piano, H harp, K king, Q queen, J jack, T ten,
// B ball, S scatter, '.' a cell that counts for nothing. The cells are
// recorded as the stop draw records them and then evaluated by the game's
// own evaluation at the betCost, so patternSum, symbolWon, the out-of-play
// clearing and the ten's clearing of the ball on reel 4 are the real ones.
#include <array>
#include <cstdint>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>
#include "machine/evaluation.h"
#include "machine/machine_state.h"
#include "machine/reel_draw.h"
#include "machine/symbols.h"

namespace wintest {

using Screen = std::array<const char*, 3>;
using Cells = std::set<int>;

inline void recordCell(machine::MachineState& st, int cell, char letter) {
    using machine::Symbol;
    const int reel = machine::reelOfCell(cell);
    const auto c = static_cast<size_t>(cell);
    auto symbolAt = [&](Symbol s) { st.cellsOf(s)[c] = machine::kReelWeight[static_cast<size_t>(reel)]; };
    switch (letter) {
        case 'P': symbolAt(Symbol::portrait); break;
        case 'V': symbolAt(Symbol::violin); break;
        case 'O': symbolAt(Symbol::piano); break;
        case 'H': symbolAt(Symbol::harp); break;
        case 'K': symbolAt(Symbol::king); break;
        case 'Q': symbolAt(Symbol::queen); break;
        case 'J': symbolAt(Symbol::jack); break;
        case 'T': symbolAt(Symbol::ten); break;
        case 'B':
            if (reel == 1 || reel == 5) throw std::invalid_argument("no ball on reels 1 and 5");
            for (auto& cells : st.symbolCells) cells[c] = machine::kBallWeight[static_cast<size_t>(reel)];
            st.ballFlag[c] = 1;
            break;
        case 'S':
            if (st.reelScatterCell[static_cast<size_t>(reel)] != 0) throw std::invalid_argument("two scatters on a reel");
            st.scatterFlag[c] = 1;
            st.reelScatterCell[static_cast<size_t>(reel)] = static_cast<int16_t>(cell);
            break;
        case '.': break;
        default: throw std::invalid_argument(std::string("unknown cell letter ") + letter);
    }
}

// Writes the screen's spin result into `st` (the rest of the state stays).
inline void loadScreen(machine::MachineState& st, const Screen& rows, int16_t betCost = 25) {
    st.symbolCells = {};
    st.scatterFlag = {};
    st.ballFlag = {};
    st.reelScatterCell = {};
    st.betCost = betCost;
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
    machine::evaluateSpin(st, betCost);
}

inline machine::MachineState screenState(const Screen& rows, int16_t betCost = 25) {
    machine::MachineState st;
    loadScreen(st, rows, betCost);
    return st;
}

}  // namespace wintest

#include <ostream>
#include "tests/fakes/fake_toolkit.h"

namespace fakes {
// How gtest prints an overlay's picture in a failure.
inline void PrintTo(const Picture& p, std::ostream* os) {
    *os << "ImageList" << listNumber(p.list) << " " << p.image;
}
}  // namespace fakes
