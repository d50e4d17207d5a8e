/*
 * Writes each form event down as a line of text in the order of arrival, so that a test can
 * compare what the widgets set off with what it expected. Events that carry an index have it after
 * the name, parted by a space. A test can also run code of its own inside the unload query or a
 * play click; the event is written down before that code runs, so whatever it sets off comes later
 * in the list.
 */
#pragma once
// FormEvents that writes down each event it gets ("play_Click 3").
#include <functional>
#include <string>
#include <vector>
#include "machine/form_events.h"

class RecordingEvents : public machine::FormEvents {
public:
    std::vector<std::string> got;
    // The answer to the unload query. It is read after `onQueryUnload` has run, so that hook can
    // still change it.
    bool cancelClose = false;
    // May be left empty, in which case the query just records itself and answers.
    std::function<void()> onQueryUnload;
    std::function<void()> onPlay;  // runs inside play_Click, after it is written down

    void Form_Load() override { got.push_back("Form_Load"); }
    bool Form_QueryUnload() override {
        got.push_back("Form_QueryUnload");
        if (onQueryUnload) onQueryUnload();
        return cancelClose;
    }
    void mnuabout_Click() override { got.push_back("mnuabout_Click"); }
    void mnuexit_Click() override { got.push_back("mnuexit_Click"); }
    void mnudetails_Click() override { got.push_back("mnudetails_Click"); }
    void mnuptble_Click() override { got.push_back("mnuptble_Click"); }
    void mnures_Click() override { got.push_back("mnures_Click"); }
    void mnuadjustspeed_Click() override { got.push_back("mnuadjustspeed_Click"); }
    void mnuzerocredit_Click() override { got.push_back("mnuzerocredit_Click"); }
    void line_Click(int16_t i) override { got.push_back("line_Click " + std::to_string(i)); }
    void play_Click(int16_t i) override {
        got.push_back("play_Click " + std::to_string(i));
        if (onPlay) onPlay();
    }
    void COINSIN_Click() override { got.push_back("COINSIN_Click"); }
    void Slider1_Change() override { got.push_back("Slider1_Change"); }
    void Slider1_Click() override { got.push_back("Slider1_Click"); }
    void SSCommand1_Click() override { got.push_back("SSCommand1_Click"); }
    void SSCommand2_Click() override { got.push_back("SSCommand2_Click"); }
    void Timerkrell_Timer() override { got.push_back("Timerkrell_Timer"); }
    void Timerscatter_Timer() override { got.push_back("Timerscatter_Timer"); }
    void timerballflash_Timer() override { got.push_back("timerballflash_Timer"); }
    void Timerflash_Timer() override { got.push_back("Timerflash_Timer"); }
    void Command1_Click() override { got.push_back("Command1_Click"); }
    void tamblorpays_QueryUnload() override { got.push_back("tamblorpays_QueryUnload"); }
};
