#pragma once
// The timers of the win display and the orders in which the steps of play
// switch them off. No order shows on the screen, but the recording toolkit
// of the tests sees each one, so every step keeps its own.
#include <array>
#include <span>
#include "toolkit.h"

namespace machine {

// A press of a play button, before its stake check: every timer but the
// portrait's, which a refused play leaves running.
inline constexpr std::array kOffAtPlay{Timer::Timerflash, Timer::Timerscatter, Timer::timerballflash};
// The preamble of each draw and the settlement of each spin: all four.
inline constexpr std::array kOffAtPreamble{Timer::Timerscatter, Timer::Timerflash, Timer::timerballflash,
                                           Timer::Timerkrell};
inline constexpr std::array kOffAtSettlement{Timer::Timerscatter, Timer::Timerflash, Timer::Timerkrell,
                                             Timer::timerballflash};

inline void switchOff(Toolkit& toolkit, std::span<const Timer> timers) {
    for (Timer timer : timers) toolkit.setTimerEnabled(timer, false);
}

}  // namespace machine
