// Start-up: the clips, the record, the first-run prompt and the window
// centred on the screen.
#include <string>
#include "clip_names.h"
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
    for (int band = 1; band <= kWinSoundBandCount; ++band)
        state_.winSounds[static_cast<size_t>(band)] = resources.wave(clipResourceName(winSoundClip(band)));
    state_.reelStopSound = resources.wave(clipResourceName(kReelStopClip));
    state_.spinStartSound = resources.wave(clipResourceName(kSpinStartClip));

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

}  // namespace machine
