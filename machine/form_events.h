#pragma once
// The events of the main window tamblor and the pay-table window tamblorpays,
// as the window layer delivers them, one at a time on the UI thread.
#include <cstdint>

namespace machine {

class FormEvents {
public:
    virtual ~FormEvents() = default;

    virtual void Form_Load() = 0;
    // A request to close the main window; true cancels it (the request is
    // then carried out by the game itself once it may be).
    virtual bool Form_QueryUnload() = 0;

    virtual void mnuabout_Click() = 0;
    virtual void mnuexit_Click() = 0;
    virtual void mnudetails_Click() = 0;
    virtual void mnuptble_Click() = 0;
    virtual void mnures_Click() = 0;
    virtual void mnuadjustspeed_Click() = 0;
    virtual void mnuzerocredit_Click() = 0;

    virtual void line_Click(int16_t index) = 0;  // 1..5
    virtual void play_Click(int16_t index) = 0;  // 1..5
    virtual void COINSIN_Click() = 0;

    virtual void Slider1_Change() = 0;  // the value changed
    virtual void Slider1_Click() = 0;   // mouse pressed and released on it

    virtual void SSCommand1_Click() = 0;  // "800 X 600(small)"
    virtual void SSCommand2_Click() = 0;  // "640 X 480(Large)"

    virtual void Timerkrell_Timer() = 0;
    virtual void Timerscatter_Timer() = 0;
    virtual void timerballflash_Timer() = 0;
    virtual void Timerflash_Timer() = 0;

    // tamblorpays
    virtual void Command1_Click() = 0;           // "close  paytable"
    virtual void tamblorpays_QueryUnload() = 0;  // never refused
};

}  // namespace machine
