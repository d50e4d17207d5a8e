#pragma once
// The two information windows of the menus: the pay-table window and the
// about box. Neither touches the game.
#include <string>
#include "machine/toolkit.h"

namespace displaymode {

inline constexpr const char* kAboutTitle = "DOVRANE'S 243 LINE  SLOT";
// Seven lines joined by a carriage return alone; the spaces are part of it.
const std::string& aboutText();

class InfoWindows {
public:
    explicit InfoWindows(machine::Toolkit& toolkit);

    void mnuptble_Click();           // "&Paytable": opens it or brings it to the front
    void Command1_Click();           // "close  paytable"
    void tamblorpays_QueryUnload();  // its close box; never refused
    void mnuabout_Click();           // "&about": modal, the button pressed is not used

private:
    machine::Toolkit& toolkit_;
};

}  // namespace displaymode
