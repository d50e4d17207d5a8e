#include "resolution_panel.h"

namespace displaymode {

CentredPosition centredPosition(int32_t screenWidth, int32_t screenHeight, int32_t windowWidth,
                                int32_t windowHeight) {
    // The differences are formed wide: a screen and a window at the ends of
    // the 32-bit range must not overflow.
    int64_t dx = static_cast<int64_t>(screenWidth) - windowWidth;
    int64_t dy = static_cast<int64_t>(screenHeight) - windowHeight;
    int32_t left = roundToInt32(static_cast<double>(dx)) / 2;
    float top = static_cast<float>(dy) / 2.0f;
    return {left, top};
}

ResolutionPanel::ResolutionPanel(machine::Toolkit& toolkit, MODchangeRes& module)
    : toolkit_(toolkit), module_(module) {}

void ResolutionPanel::mnures_Click() { toolkit_.setPanelVisible(machine::Panel::screenreso, true); }

void ResolutionPanel::SSCommand1_Click() { switchTo(800.0f, 600.0f); }

void ResolutionPanel::SSCommand2_Click() { switchTo(640.0f, 480.0f); }

void ResolutionPanel::switchTo(float width, float height) {
    module_.changeResolution(width, height);
    toolkit_.setPanelVisible(machine::Panel::screenreso, false);
    // The sizes are read after the change: the screen may have a new size.
    CentredPosition at = centredPosition(toolkit_.screenWidth(), toolkit_.screenHeight(),
                                         toolkit_.windowWidth(), toolkit_.windowHeight());
    toolkit_.moveWindow(at.left, at.top);
}

}  // namespace displaymode
