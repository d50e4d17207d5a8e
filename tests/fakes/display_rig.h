#pragma once
// The play rig with the win display over the same state and toolkit, for the
// tests that run the animations between and inside spins (they link the
// windisplay library).
#include "machine/toolkit.h"
#include "tests/fakes/play_rig.h"
#include "windisplay/win_display.h"

namespace fakes {

template <class Random = FakeRandom>
struct DisplayRigWith : PlayRigWith<Random> {
    using PlayRigWith<Random>::PlayRigWith;

    windisplay::WinDisplay display{this->state(), this->ui};

    // The tick of a timer, which comes only while the timer runs.
    void tick(machine::Timer timer) {
        if (!this->ui.timers[timer]) return;
        switch (timer) {
            case machine::Timer::Timerkrell: display.portraitAnimation(); break;
            case machine::Timer::Timerscatter: display.scatterAnimation(); break;
            case machine::Timer::timerballflash: display.ballAnimation(); break;
            case machine::Timer::Timerflash: display.winBlink(); break;
        }
    }
};

using DisplayRig = DisplayRigWith<>;

}  // namespace fakes
