// The ways out and the writes of the record: the game hands each such event
// to the shutdown machine and carries out its answer here.
#include <string>
#include "error_texts.h"
#include "meter_record.h"
#include "tamblor.h"

namespace machine {

bool Tamblor::Form_QueryUnload() { return feed(ShutdownEvent::closeRequest); }

void Tamblor::mnuexit_Click() { feed(ShutdownEvent::exitMenu); }

void Tamblor::closeSignal() { feed(ShutdownEvent::closeSignal); }

void Tamblor::windowSystemGone() { feed(ShutdownEvent::windowSystemGone); }

bool Tamblor::feed(ShutdownEvent event) { return carryOut(shutdown_.on(event)); }

bool Tamblor::carryOut(const ShutdownActions& actions) {
    Toolkit& ui = services_.toolkit;
    if (actions.dismissBoxes) ui.dismissMessageBoxes();
    // The display and the sound are put right even when the record cannot
    // be written; the failure is reported after them.
    const bool written = actions.writeRecord && writeRecord();
    if (actions.restoreResolution && services_.restoreResolution) services_.restoreResolution();
    if (actions.stopSound) services_.sound.stopSound();
    if (actions.writeRecord) feed(written ? ShutdownEvent::recordWritten : ShutdownEvent::writeFailed);
    switch (actions.report) {
        case ErrorReport::none: break;
        case ErrorReport::playGoesOn: ui.reportError(playWriteFailedText(writeError_), false); break;
        case ErrorReport::runTimeError: ui.reportError(runTimeErrorText(writeError_), actions.reportInABox); break;
    }
    if (actions.closeMainWindow) ui.closeMainWindow();
    if (actions.endProcess) ui.endProcess(*actions.endProcess);
    return actions.refuseClose;
}

bool Tamblor::writeRecord() {
    try {
        services_.statsFile.write(packMeterRecord(meterRecordOf(state_)));
        return true;
    } catch (const StatsFileError& error) {
        writeError_ = error.what();
        return false;
    }
}

}  // namespace machine
