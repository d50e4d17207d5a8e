#pragma once
#include "machine_state.h"
#include "sound.h"
#include "toolkit.h"

namespace machine {

// Spins the five reel pictures from where they stand to the stops just drawn
// (state.reelTop), one more reel landing with a click in each stage; a start
// sound first. No timer, no wait, no yield: the pace is the number of moves.
void animateReels(const MachineState& state, Toolkit& toolkit, Sound& sound);

}  // namespace machine
