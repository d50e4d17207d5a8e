/*
 * The handlers keep no state of their own and pass each request straight to the toolkit, which is
 * held by reference and so must outlive this object.
 */
#include "info_windows.h"

namespace displaymode {

const std::string& aboutText() {
    // Built on the first call and then kept, so the returned reference stays good for later calls.
    static const std::string text = std::string(24, ' ') + "WORKS BEST ON 'Pentium111' OR BETTER" +
                                    std::string(33, ' ') + "\r" +
                                    " I have tried to emulate the poker machines found in the clubs\r"
                                    " especially the way they pay (or more than likely don't pay)\r"
                                    " so,with all the money you are saving how about sending some to\r"
                                    " dovrane's 243 liner (ondrel theme)\r"
                                    " a 243-ways poker machine for one player\r"
                                    " played for fun with play coins only";
    return text;
}

InfoWindows::InfoWindows(machine::Toolkit& toolkit) : toolkit_(toolkit) {}

void InfoWindows::mnuptble_Click() { toolkit_.showPayTable(); }

void InfoWindows::Command1_Click() { toolkit_.unloadPayTable(); }

// Makes the same call as the button, so both ways of closing end alike.
void InfoWindows::tamblorpays_QueryUnload() { toolkit_.unloadPayTable(); }

void InfoWindows::mnuabout_Click() { toolkit_.messageBox(aboutText(), kAboutTitle); }

}  // namespace displaymode
