/*
 * Routes each window event to one of four parts: the game, the win display, the resolution panel
 * or the info windows. The parts are tied together in the constructor: the win display is built on
 * the game's state, and the game restores the screen resolution through a callback.
 */
#include "tamblor_form.h"

// The callback captures `this` and uses modChangeRes_, so that member must be declared before
// tamblor_: it is then built before the game can call back and destroyed after it. winDisplay_
// takes tamblor_.state() and must likewise follow tamblor_.
TamblorForm::TamblorForm(machine::Toolkit& toolkit, machine::Sound& sound,
                         machine::RandomSource& random, machine::StatsFile& statsFile,
                         machine::Resources& resources,
                         displaymode::DisplaySettings& displaySettings)
    : modChangeRes_(displaySettings),
      tamblor_(machine::Services{toolkit, sound, random, statsFile, resources,
                                 [this] { modChangeRes_.restoreResolution(0, 0); }}),
      winDisplay_(tamblor_.state(), toolkit),
      resolutionPanel_(toolkit, modChangeRes_),
      infoWindows_(toolkit) {}

void TamblorForm::Form_Load() { tamblor_.Form_Load(); }
bool TamblorForm::Form_QueryUnload() { return tamblor_.Form_QueryUnload(); }

// Once a signal has asked to close, no box waits for a person.
void TamblorForm::mnuabout_Click() {
    if (tamblor_.boxesMayWait()) infoWindows_.mnuabout_Click();
}
void TamblorForm::mnuexit_Click() { tamblor_.mnuexit_Click(); }
void TamblorForm::mnudetails_Click() { tamblor_.mnudetails_Click(); }
void TamblorForm::mnuptble_Click() { infoWindows_.mnuptble_Click(); }
void TamblorForm::mnures_Click() { resolutionPanel_.mnures_Click(); }
void TamblorForm::mnuadjustspeed_Click() { tamblor_.mnuadjustspeed_Click(); }
void TamblorForm::mnuzerocredit_Click() { tamblor_.mnuzerocredit_Click(); }

void TamblorForm::line_Click(int16_t index) { tamblor_.line_Click(index); }
void TamblorForm::play_Click(int16_t index) { tamblor_.play_Click(index); }
void TamblorForm::COINSIN_Click() { tamblor_.COINSIN_Click(); }

void TamblorForm::Slider1_Change() { tamblor_.Slider1_Change(); }
void TamblorForm::Slider1_Click() { tamblor_.Slider1_Click(); }

void TamblorForm::SSCommand1_Click() { resolutionPanel_.SSCommand1_Click(); }
void TamblorForm::SSCommand2_Click() { resolutionPanel_.SSCommand2_Click(); }

// The animation timers go past the game to the win display, which was given the game's state when
// built.
void TamblorForm::Timerkrell_Timer() { winDisplay_.portraitAnimation(); }
void TamblorForm::Timerscatter_Timer() { winDisplay_.scatterAnimation(); }
void TamblorForm::timerballflash_Timer() { winDisplay_.ballAnimation(); }
void TamblorForm::Timerflash_Timer() { winDisplay_.winBlink(); }

void TamblorForm::Command1_Click() { infoWindows_.Command1_Click(); }
void TamblorForm::tamblorpays_QueryUnload() { infoWindows_.tamblorpays_QueryUnload(); }
