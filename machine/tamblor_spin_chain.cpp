// The spin chain: the preamble, the five stop procedures that draw the reels,
// and the last link that evaluates and settles the spin and, for an accepted
// one, shows the credit, yields, animates and pays.
#include <string>
#include "evaluation.h"
#include "payment.h"
#include "reel_animation.h"
#include "reel_draw.h"
#include "settlement.h"
#include "tamblor.h"
#include "win_timers.h"

namespace machine {

void Tamblor::spinPreamble() {
    Toolkit& toolkit = services_.toolkit;
    toolkit.setVisible(Label::pannomoney, false);
    clearSpinFlags(state_);
    // From here until the evaluation no win animation runs.
    switchOff(toolkit, kOffAtPreamble);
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

SpinOutcome Tamblor::spinAndSettle() {
    Toolkit& toolkit = services_.toolkit;
    switchOff(toolkit, kOffAtSettlement);

    const Evaluation found = evaluateSpin(state_, state_.betCost);
    const Settlement settled = settleSpin(state_, found.spinWin);
    // Nothing of a voided draw reaches the screen, not even a timer: the
    // redraw's preamble begins at once.
    if (settled.outcome == SpinOutcome::voided) return SpinOutcome::voided;

    if (found.scatterTimer) toolkit.setTimerEnabled(Timer::Timerscatter, true);
    if (found.ballTimer) toolkit.setTimerEnabled(Timer::timerballflash, true);
    if (found.portraitTimer) toolkit.setTimerEnabled(Timer::Timerkrell, true);

    toolkit.setCaption(Label::PANELBANK, std::to_string(state_.credit));
    toolkit.yieldToEventLoop();
    animateReels(state_, toolkit, services_.sound);
    payWin(state_, settled.spinWin, toolkit, services_.sound);
    return SpinOutcome::accepted;
}

}  // namespace machine
