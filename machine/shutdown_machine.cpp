#include "shutdown_machine.h"

#include <algorithm>

namespace machine {

ShutdownActions ShutdownMachine::on(ShutdownEvent event) {
    using E = ShutdownEvent;
    using S = ShutdownState;
    ShutdownActions act;

    // A spin is counted whatever the state: play through the fakes may go on
    // after a close, and a spin must never be taken for paid before it is.
    if (event == E::spinStarted) spinning_ = true;
    if (event == E::spinPaid) spinning_ = false;

    switch (state_) {
        case S::starting:
            switch (event) {
                case E::recordRead: state_ = S::running; break;
                // Nothing has changed since the record was last written.
                case E::exitMenu:
                case E::closeRequest:
                case E::closeSignal:
                    state_ = S::closed;
                    way_ = wayOf(event);
                    act.endProcess = 0;
                    break;
                case E::windowSystemGone: return windowSystemGone();
                default: break;
            }
            break;

        case S::running:
            switch (event) {
                case E::exitMenu:
                case E::closeRequest:
                case E::closeSignal: {
                    const Way way = wayOf(event);
                    if (!spinning_) return startShutdown(way, false);
                    // The spin's stake has been taken: it is finished and
                    // paid first, whatever holds it.
                    state_ = S::closeAskedDuringSpin;
                    way_ = way;
                    act.refuseClose = event == E::closeRequest;
                    act.dismissBoxes = event == E::closeSignal;
                    break;
                }
                case E::windowSystemGone: return windowSystemGone();
                // Written after the payment, off the animation; what changed
                // inside the spin goes with it.
                case E::spinPaid: act.writeRecord = true; break;
                case E::recordChanged: act.writeRecord = !spinning_; break;
                case E::writeFailed:
                    if (!playFailureReported_) {
                        playFailureReported_ = true;
                        act.report = ErrorReport::playGoesOn;
                    }
                    break;
                default: break;
            }
            break;

        case S::closeAskedDuringSpin:
            switch (event) {
                case E::exitMenu: way_ = std::max(way_, Way::exitMenu); break;
                case E::closeRequest: act.refuseClose = true; break;
                case E::closeSignal:
                    way_ = std::max(way_, Way::closeSignal);
                    act.dismissBoxes = true;
                    break;
                case E::windowSystemGone: return windowSystemGone();
                case E::spinPaid: return startShutdown(way_, true);
                default: break;
            }
            break;

        case S::closing:
            switch (event) {
                case E::recordWritten: return finish();
                case E::writeFailed: return onWriteFailed();
                // The only thing that can wait here is the error report's box.
                case E::closeSignal:
                    way_ = std::max(way_, Way::closeSignal);
                    act.dismissBoxes = true;
                    break;
                case E::windowSystemGone: return windowSystemGone();
                default: break;
            }
            break;

        case S::closed:
            switch (event) {
                // The main window has gone; an open pay table goes with the process.
                case E::closeSignal:
                    way_ = std::max(way_, Way::closeSignal);
                    act.endProcess = 0;
                    break;
                case E::windowSystemGone: act.endProcess = 1; break;
                default: break;
            }
            break;
    }
    return act;
}

ShutdownMachine::Way ShutdownMachine::wayOf(ShutdownEvent event) {
    switch (event) {
        case ShutdownEvent::exitMenu: return Way::exitMenu;
        case ShutdownEvent::closeRequest: return Way::closeRequest;
        case ShutdownEvent::closeSignal: return Way::closeSignal;
        case ShutdownEvent::windowSystemGone: return Way::windowSystemGone;
        default: return Way::none;
    }
}

ShutdownActions ShutdownMachine::startShutdown(Way way, bool deferred) {
    state_ = ShutdownState::closing;
    way_ = way;
    deferred_ = deferred;
    ShutdownActions act;
    act.writeRecord = true;
    act.restoreResolution = true;
    act.stopSound = true;
    return act;
}

ShutdownActions ShutdownMachine::finish() {
    state_ = ShutdownState::closed;
    ShutdownActions act;
    switch (way_) {
        // A request granted at once is carried out by the window layer.
        case Way::none:
        case Way::closeRequest: act.closeMainWindow = deferred_; break;
        case Way::exitMenu:
        case Way::closeSignal: act.endProcess = 0; break;
        case Way::windowSystemGone: act.endProcess = 1; break;
    }
    return act;
}

ShutdownActions ShutdownMachine::onWriteFailed() {
    // Stays closing until the process has ended: a signal that comes while
    // the box is open only dismisses it.
    ShutdownActions act;
    act.report = ErrorReport::runTimeError;
    act.reportInABox = way_ < Way::closeSignal;
    act.endProcess = 1;
    return act;
}

// The process ends now. At rest the record is written once more (it is
// already current unless a write during play failed); inside a spin the
// meters are half settled and the file keeps the last paid spin. The display
// settings went with the server.
ShutdownActions ShutdownMachine::windowSystemGone() {
    ShutdownActions act;
    const bool atRest = state_ == ShutdownState::running && !spinning_;
    way_ = Way::windowSystemGone;
    act.stopSound = state_ == ShutdownState::running || state_ == ShutdownState::closeAskedDuringSpin;
    if (atRest) {
        state_ = ShutdownState::closing;
        act.writeRecord = true;
        return act;
    }
    state_ = ShutdownState::closed;
    act.endProcess = 1;
    return act;
}

}  // namespace machine
