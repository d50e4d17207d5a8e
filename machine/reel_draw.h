#pragma once
// The stop draw's pure half: what a reel at a stop writes into the state. The
// spin chain and the benchmarks record reels through these same functions.
#include <array>
#include <cstdint>
#include "fixed_point.h"
#include "machine_state.h"

namespace machine {

// Value a cell writes into its symbol's array, by reel 1..5.
inline constexpr std::array<Fixed4, 6> kReelWeight{0_fx, 8_fx, 7_fx, 6_fx, 10_fx, 20_fx};
// Value a ball cell writes into all eight arrays; reels 1 and 5 show no ball.
inline constexpr std::array<Fixed4, 6> kBallWeight{0_fx, 0_fx, 11.5_fx, 19.3_fx, 22.9_fx, 0_fx};

// The stop 1..22 for a value u of the random source: floor(u * 22) + 1, the
// product formed exactly in double. A faulty source cannot index outside the
// strip: u >= 1 gives 22, u < 0 or NaN gives 1.
int16_t stopFromUniform(float u);

// Records reel 1..5 standing at stop 1..22: the three cells' values in the
// symbol arrays, ballFlag, scatterFlag, reelScatterCell, reelStop and reelTop.
// Every element of the reel's three cells is written, zeros included, so a
// reel can be recorded again over itself; nothing outside the reel is touched.
void recordReel(MachineState& state, int reel, int stop);

// The per-spin result cleared by the preamble, in two parts because the
// preamble switches the timers off in between: reelScatterCell 1..5 and
// ballFlag 4..12; then elements 1..17 of the eight symbol arrays and of
// scatterFlag.
void clearSpinFlags(MachineState& state);
void clearSpinCells(MachineState& state);

}  // namespace machine
