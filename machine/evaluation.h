#pragma once
// The evaluation of a drawn spin: out-of-play clearing, pattern sums, the
// scatter pay and the symbol pays, before the multiplier.
#include <array>
#include <cstdint>
#include "machine_state.h"
#include "symbols.h"

namespace machine {

// What the evaluation found: the unit win and the win-display timers it asks
// for. Timerflash is the payment's to switch on.
struct Evaluation {
    float spinWin = 0.0f;
    bool scatterTimer = false;   // Timerscatter: two or more scatters
    bool ballTimer = false;      // timerballflash: a win with a ball in play
    bool portraitTimer = false;  // Timerkrell: any portrait win
};

// Reels 1..k are wholly in play; after them only row 2 is. 1, 3, 7, 15, 25
// give 1 to 5 reels; a betCost between or outside those values counts as the
// next lower one (at least reel 1).
int reelsFullyInPlay(int16_t betCost);

// Coins per way by win length (2..5); 0 where the length does not win.
int payPerWay(Symbol symbol, int winLength);

// Scatter pay factor by the number of scatters showing (0 for 0, 1 or > 5).
int scatterFactor(int scatterCount);

// The order in which the symbols are paid.
inline constexpr std::array<Symbol, kPaySymbolCount> kPayOrder{
    Symbol::king, Symbol::queen, Symbol::piano,    Symbol::jack,
    Symbol::violin, Symbol::harp, Symbol::portrait, Symbol::ten};

// Evaluates the cells the draw recorded. Writes the out-of-play clearing
// (all eight arrays and ballFlag), patternSum and symbolWon of every symbol
// (symbolWon 0 where it did not pay), scatterCount, and for a two-reel win of
// the ten with a ball on reel 4 clears ballFlag of reel 4. scatterFlag of the
// cells is never cleared: scatters count in covered cells too.
Evaluation evaluateSpin(MachineState& state, int16_t betCost);

}  // namespace machine
