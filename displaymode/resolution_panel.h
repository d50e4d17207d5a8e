#pragma once
// The screenreso panel of the main window: shown from the menu, closed only
// by its two buttons, each of which switches the display and centres the
// main window on the new screen.
#include <cstdint>
#include "machine/toolkit.h"
#include "mod_change_res.h"

namespace displaymode {

// Where the main window goes to stand centred, in twips. Left is halved as
// an integer (toward zero), Top in single precision (keeping a half twip).
struct CentredPosition {
    int32_t left;
    float top;
};
CentredPosition centredPosition(int32_t screenWidth, int32_t screenHeight, int32_t windowWidth,
                                int32_t windowHeight);

class ResolutionPanel {
public:
    ResolutionPanel(machine::Toolkit& toolkit, MODchangeRes& module);

    void mnures_Click();      // "&Change Resolution"
    void SSCommand1_Click();  // "800 X 600(small)"
    void SSCommand2_Click();  // "640 X 480(Large)"

private:
    void switchTo(float width, float height);

    machine::Toolkit& toolkit_;
    MODchangeRes& module_;
};

}  // namespace displaymode
