#pragma once
// The main window's form: every event of tamblor and tamblorpays goes to the
// part of the game that handles it. No Qt here.
#include "displaymode/display_settings.h"
#include "displaymode/info_windows.h"
#include "displaymode/mod_change_res.h"
#include "displaymode/resolution_panel.h"
#include "machine/form_events.h"
#include "machine/tamblor.h"
#include "windisplay/win_display.h"

class TamblorForm : public machine::FormEvents {
public:
    TamblorForm(machine::Toolkit& toolkit, machine::Sound& sound, machine::RandomSource& random,
                machine::StatsFile& statsFile, machine::Resources& resources,
                displaymode::DisplaySettings& displaySettings);

    machine::Tamblor& game() { return tamblor_; }

    void Form_Load() override;
    bool Form_QueryUnload() override;

    void mnuabout_Click() override;
    void mnuexit_Click() override;
    void mnudetails_Click() override;
    void mnuptble_Click() override;
    void mnures_Click() override;
    void mnuadjustspeed_Click() override;
    void mnuzerocredit_Click() override;

    void line_Click(int16_t index) override;
    void play_Click(int16_t index) override;
    void COINSIN_Click() override;

    void Slider1_Change() override;
    void Slider1_Click() override;

    void SSCommand1_Click() override;
    void SSCommand2_Click() override;

    void Timerkrell_Timer() override;
    void Timerscatter_Timer() override;
    void timerballflash_Timer() override;
    void Timerflash_Timer() override;

    void Command1_Click() override;
    void tamblorpays_QueryUnload() override;

private:
    // Declared in the order they are built: the game's state comes first.
    displaymode::MODchangeRes modChangeRes_;
    machine::Tamblor tamblor_;
    windisplay::WinDisplay winDisplay_;
    displaymode::ResolutionPanel resolutionPanel_;
    displaymode::InfoWindows infoWindows_;
};
