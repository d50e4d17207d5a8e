#pragma once
// The win display: the four timer-driven animations over the fifteen cell
// overlays after a spin. Each tick reads the result of the spin as the
// evaluation left it and writes only its own counters, the overlays, the
// scatter covers and the Enabled of Timerflash.
#include <cstdint>
#include "machine/machine_state.h"
#include "machine/toolkit.h"

namespace windisplay {

class WinDisplay {
public:
    WinDisplay(const machine::MachineState& state, machine::Toolkit& toolkit);

    // The Timer events: Timerkrell (60 ms), timerballflash (100 ms),
    // Timerscatter (10 ms) and Timerflash (100 ms).
    void portraitAnimation();
    void ballAnimation();
    void scatterAnimation();
    void winBlink();

    // The counters, 0 at creation and never reset, so each animation resumes
    // after the frame (or beat and phase) it last reached, even in an earlier
    // spin.
    int16_t portraitFrame() const { return portraitFrame_; }
    int16_t ballFrame() const { return ballFrame_; }
    int16_t scatterFrame() const { return scatterFrame_; }
    int16_t flashBeat() const { return flashBeat_; }
    int16_t flashPhase() const { return flashPhase_; }

private:
    // Loads the frame and shows the overlay, even when it shows that frame.
    void showFrame(int cell, machine::ImageList list, int16_t frame);
    // One group's turn of the blinking: steps the phase and, at a cover beat,
    // covers the group's winning cells.
    void blinkTurn(machine::Symbol symbol, bool withTwoReelRows);
    // The overlay of a portrait or ball cell in play is neither covered nor
    // hidden by the blinking.
    bool keepsItsOverlay(int cell) const;

    const machine::MachineState& state_;
    machine::Toolkit& toolkit_;
    int16_t portraitFrame_ = 0;
    int16_t ballFrame_ = 0;
    int16_t scatterFrame_ = 0;
    int16_t flashBeat_ = 0;   // 1 cover, 2 pause, 0 uncover
    int16_t flashPhase_ = 0;  // 0 before the first blinking, then 1..29
};

}  // namespace windisplay
