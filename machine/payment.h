#pragma once
#include "machine_state.h"
#include "sound.h"
#include "toolkit.h"

namespace machine {

// Credits the accepted spin's win (already multiplied), updates PANELBANK,
// LABLAST and LABWIN, switches the blinking on for a win and plays the win
// sound of its band.
void payWin(MachineState& state, float spinWin, Toolkit& toolkit, Sound& sound);

}  // namespace machine
