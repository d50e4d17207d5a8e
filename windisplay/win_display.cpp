/*
 * Puts single animation frames on the cell overlays.
 */
#include "win_display.h"

namespace windisplay {

// Only references are kept, so both arguments must outlive this object.
WinDisplay::WinDisplay(const machine::MachineState& state, machine::Toolkit& toolkit)
    : state_(state), toolkit_(toolkit) {}

void WinDisplay::showFrame(int cell, machine::ImageList list, int16_t frame) {
    // Picture first, so a hidden overlay doesn't appear with its old one.
    toolkit_.setOverlayPicture(cell, list, frame);
    toolkit_.setOverlayVisible(cell, true);
}

}  // namespace windisplay
