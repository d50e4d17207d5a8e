#pragma once
// The game state that the main window holds: meters, bet, speed, clips and
// the result of the current spin. Every field is 0 or empty at creation.
#include <array>
#include <cstdint>
#include <vector>
#include "clip_names.h"
#include "fixed_point.h"
#include "meter_record.h"
#include "symbols.h"

namespace machine {

// Elements 1..15: the value of each cell for one symbol; 16: patternSum;
// 17: symbolWon (1 when the symbol paid this spin). Element 0 is unused.
using CellArray = std::array<Fixed4, 18>;
inline constexpr int kPatternSum = 16;
inline constexpr int kSymbolWon = 17;
inline constexpr int kScatterCount = 16;  // element of scatterFlag

using Clip = std::vector<uint8_t>;  // a complete WAVE image

// The meters and the speed (gamesPlayed, credit, totalWon, totalWagered,
// speedSetting, speedStep, totalInvested) are the record's fields, held as
// the base.
struct MachineState : MeterRecord {
    // Bet.
    int16_t betCost = 0;        // 1, 3, 7, 15 or 25
    int16_t betMultiplier = 0;  // 1, 2, 5, 10 or 20; 0 before a play and after a refused one
    int16_t payoutCapped = 0;

    // Result of the spin; reels 1..5, cells 1..15.
    std::array<int16_t, 6> reelStop{};
    std::array<int32_t, 6> reelTop{};
    std::array<CellArray, kPaySymbolCount> symbolCells{};  // by payIndex()
    std::array<int16_t, 18> scatterFlag{};
    std::array<int16_t, 16> ballFlag{};
    std::array<int16_t, 6> reelScatterCell{};

    // Clips, loaded at start-up and unchanged until the window goes.
    std::array<Clip, kWinSoundBandCount + 1> winSounds{};  // bands 1..16
    Clip reelStopSound;
    Clip spinStartSound;

    CellArray& cellsOf(Symbol s) { return symbolCells[payIndex(s)]; }
    const CellArray& cellsOf(Symbol s) const { return symbolCells[payIndex(s)]; }

    // A comparison of two states would compare only their records.
    bool operator==(const MachineState&) const = delete;
};

}  // namespace machine
