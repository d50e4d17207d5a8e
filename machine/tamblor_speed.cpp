// The speed panel, its slider and the first-run message.
#include <algorithm>
#include <string>
#include "first_run_message.h"
#include "speed_table.h"
#include "tamblor.h"

namespace machine {

void Tamblor::mnuadjustspeed_Click() {
    Toolkit& ui = services_.toolkit;
    ui.setPanelVisible(Panel::panspeed, true);
    ui.setPanelCaption(Panel::panspeed, "Current Setting " + std::to_string(state_.speedSetting));
    // The real slider keeps its knob within 2..7 and raises no Change event
    // for a value set from here, so a foreign setting such as 0 changes
    // nothing of the state.
    ui.setSliderValue(state_.speedSetting);
}

void Tamblor::Slider1_Change() {
    Toolkit& ui = services_.toolkit;
    // The slider gives only 2..7; a value beyond it is taken as the nearest
    // end, so speedSetting and speedStep always come from the same row.
    const auto value = static_cast<int16_t>(std::clamp<int32_t>(ui.sliderValue(), kFastestSpeed, kSlowestSpeed));
    state_.speedSetting = value;
    ui.setPanelCaption(Panel::panspeed, std::to_string(value));
    state_.speedStep = speedStepFor(value);
    feed(ShutdownEvent::recordChanged);
}

void Tamblor::Slider1_Click() { services_.toolkit.setPanelVisible(Panel::panspeed, false); }

void Tamblor::firstRunPrompt() {
    services_.toolkit.messageBox(std::string(kFirstRunText), std::string(kFirstRunTitle));
}

}  // namespace machine
