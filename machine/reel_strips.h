#pragma once
// The five reel strips. The rules draw from this table and the asset renderer
// paints the strip pictures from it, so the two can never disagree.
#include <array>
#include "symbols.h"

namespace machine {

inline constexpr int kStripLength = 24;
inline constexpr int kStops = 22;  // stop s shows positions s, s + 1, s + 2

namespace strip_detail {
using enum Symbol;
inline constexpr std::array<std::array<Symbol, kStripLength>, kReels> kStrips{{
    {scatter, jack, king, ten, piano, jack, harp, ten, queen, portrait, ten, piano,
     jack, king, queen, piano, harp, violin, king, piano, harp, portrait, scatter, jack},
    {ten, ball, king, queen, ten, portrait, queen, ten, scatter, harp, violin, queen,
     jack, piano, king, ten, piano, king, violin, jack, portrait, king, ten, harp},
    {scatter, ten, queen, piano, violin, jack, harp, scatter, portrait, violin, king, ten,
     piano, jack, queen, harp, portrait, ball, ten, harp, jack, king, violin, ten},
    {harp, violin, queen, ball, ten, king, scatter, harp, violin, queen, ball, jack,
     ten, king, piano, ten, jack, portrait, piano, ten, harp, queen, piano, violin},
    {ten, piano, king, queen, violin, harp, jack, portrait, scatter, harp, jack, piano,
     queen, violin, jack, piano, harp, king, portrait, harp, king, jack, ten, piano},
}};
// The strip picture has 27 cells: cell p + 1 shows strip position p; cells 1,
// 26 and 27 lie outside the strip and show only while the reel moves (and
// cell 1 in row 1 before the first spin).
inline constexpr std::array<std::array<Symbol, 3>, kReels> kPictureExtras{{
    {king, harp, violin},
    {jack, ball, king},
    {queen, harp, queen},
    {king, ball, king},
    {jack, queen, jack},
}};
}  // namespace strip_detail

// Symbol at strip position 1..24 of reel 1..5.
constexpr Symbol stripSymbol(int reel, int position) {
    return strip_detail::kStrips[reel - 1][position - 1];
}

inline constexpr int kPictureCells = 27;
// Symbol in cell 1..27 of reel 1..5's strip picture, top to bottom.
constexpr Symbol pictureCellSymbol(int reel, int cell) {
    if (cell == 1) return strip_detail::kPictureExtras[reel - 1][0];
    if (cell == 26) return strip_detail::kPictureExtras[reel - 1][1];
    if (cell == 27) return strip_detail::kPictureExtras[reel - 1][2];
    return stripSymbol(reel, cell - 1);
}

}  // namespace machine
