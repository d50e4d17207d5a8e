// The spin chain's draw: the preamble and the five stop procedures.
#include "reel_draw.h"
#include "tamblor.h"

namespace machine {

void Tamblor::spinPreamble() {
    Toolkit& toolkit = services_.toolkit;
    toolkit.setVisible(Label::pannomoney, false);
    clearSpinFlags(state_);
    // From here until the evaluation no win animation runs.
    toolkit.setTimerEnabled(Timer::Timerscatter, false);
    toolkit.setTimerEnabled(Timer::Timerflash, false);
    toolkit.setTimerEnabled(Timer::timerballflash, false);
    toolkit.setTimerEnabled(Timer::Timerkrell, false);
    clearSpinCells(state_);
    services_.sound.stopSound();
    toolkit.yieldToEventLoop();
    for (int cell = 1; cell <= kCells; ++cell) toolkit.setOverlayVisible(cell, false);
}

void Tamblor::drawReel(int reel) {
    services_.random.reseed();
    recordReel(state_, reel, stopFromUniform(services_.random.next()));
}

// A voided spin returns up the chain and is drawn again here, so a run of
// voids of any length keeps the stack flat.
void Tamblor::stopReel1() {
    SpinOutcome outcome;
    do {
        spinPreamble();
        drawReel(1);
        outcome = stopReel2();
    } while (outcome == SpinOutcome::voided);
}

SpinOutcome Tamblor::stopReel2() {
    drawReel(2);
    return stopReel3();
}

SpinOutcome Tamblor::stopReel3() {
    drawReel(3);
    return stopReel4();
}

SpinOutcome Tamblor::stopReel4() {
    drawReel(4);
    return stopReel5();
}

SpinOutcome Tamblor::stopReel5() {
    drawReel(5);
    return spinAndSettle();
}

}  // namespace machine
