// The last link of the spin chain: evaluate, settle, and for an accepted
// spin show the credit, yield, animate and pay.
#include <string>
#include "evaluation.h"
#include "payment.h"
#include "reel_animation.h"
#include "settlement.h"
#include "tamblor.h"

namespace machine {

SpinOutcome Tamblor::spinAndSettle() {
    Toolkit& toolkit = services_.toolkit;
    toolkit.setTimerEnabled(Timer::Timerscatter, false);
    toolkit.setTimerEnabled(Timer::Timerflash, false);
    toolkit.setTimerEnabled(Timer::Timerkrell, false);
    toolkit.setTimerEnabled(Timer::timerballflash, false);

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
