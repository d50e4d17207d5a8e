#pragma once
#include <array>
#include <cstdint>
#include <string_view>

namespace machine {

enum class Symbol : uint8_t { scatter, ball, portrait, violin, piano, harp, king, queen, jack, ten };

inline constexpr int kSymbolCount = 10;

// The eight symbols that have a cell array; the ball writes into all of them.
inline constexpr int kPaySymbolCount = 8;
constexpr bool isPaySymbol(Symbol s) { return s != Symbol::scatter && s != Symbol::ball; }
// Index of a pay symbol's cell array in MachineState::symbolCells.
constexpr int payIndex(Symbol s) { return static_cast<int>(s) - 2; }
constexpr Symbol paySymbol(int index) { return static_cast<Symbol>(index + 2); }

constexpr std::string_view symbolName(Symbol s) {
    constexpr std::array<std::string_view, kSymbolCount> names{
        "scatter", "ball", "portrait", "violin", "piano", "harp", "king", "queen", "jack", "ten"};
    return names[static_cast<int>(s)];
}

// Cells: 1..15, (reel - 1) * 3 + row, reels 1..5 from the left, rows 1..3
// from the top. Element 0 of every per-cell array is never used.
inline constexpr int kReels = 5;
inline constexpr int kRows = 3;
inline constexpr int kCells = 15;
constexpr int cellOf(int reel, int row) { return (reel - 1) * kRows + row; }
constexpr int reelOfCell(int cell) { return (cell - 1) / kRows + 1; }
constexpr int rowOfCell(int cell) { return (cell - 1) % kRows + 1; }

// Cells that have a hatched cover: rows 1 and 3 of reels 2..5.
constexpr bool hasCover(int cell) { return reelOfCell(cell) >= 2 && rowOfCell(cell) != 2; }
// The order in which the covers are set: row 1, then row 3.
inline constexpr std::array<int, 8> kCoverOrder{4, 7, 10, 13, 6, 9, 12, 15};

}  // namespace machine
