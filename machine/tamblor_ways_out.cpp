// Start-up, the ways out and the writes of the record.
#include <string>
#include "error_texts.h"
#include "meter_record.h"
#include "rounding.h"
#include "tamblor.h"

namespace machine {

namespace {

// (screen - window) in twips, to the nearest integer, halves to even, then
// halved with truncation toward zero. Formed in 64 bits: no size overflows.
double centred(int32_t screen, int32_t window) {
    const auto difference = static_cast<int64_t>(roundHalfEven(static_cast<double>(screen) - window));
    return static_cast<double>(difference / 2);
}

}  // namespace

void Tamblor::Form_Load() {
    Resources& resources = services_.resources;
    for (int band = 1; band <= 16; ++band)
        state_.winSounds[static_cast<size_t>(band)] = resources.wave("RESOURCE_ID_" + std::to_string(100 + band));
    state_.reelStopSound = resources.wave("RESOURCE_ID_117");
    state_.spinStartSound = resources.wave("RESOURCE_ID_118");

    loadMeterRecord(state_, unpackMeterRecord(services_.statsFile.read()));
    feed(ShutdownEvent::recordRead);

    Toolkit& ui = services_.toolkit;
    ui.setCaption(Label::PANELBANK, std::to_string(state_.credit));
    ui.setDefaultMousePointer();
    state_.betCost = 25;
    if (state_.speedSetting == 0) {
        firstRunPrompt();
        ui.setPanelVisible(Panel::panspeed, true);
    }
    ui.moveWindow(centred(ui.screenWidth(), ui.windowWidth()), centred(ui.screenHeight(), ui.windowHeight()));
}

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
