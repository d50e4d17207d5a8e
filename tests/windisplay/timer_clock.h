#pragma once
// A simulated clock for the four timers of the win display over the recording
// toolkit: it follows the timers' switching in the toolkit's log and fires
// each running timer every interval, in time order, the way the event loop
// delivers them. A timer switched on while it runs keeps its rhythm; one
// switched on from off fires one interval later.
#include <array>
#include <cstdint>
#include <string>
#include "machine/toolkit.h"
#include "tests/fakes/fake_toolkit.h"
#include "windisplay/win_display.h"

namespace wintest {

class TimerClock {
public:
    TimerClock(fakes::FakeToolkit& ui, windisplay::WinDisplay& display) : ui_(ui), display_(display) { sync(); }

    int64_t now() const { return now_; }

    // Follows the switching that handlers outside the clock (a Click) did.
    void sync() {
        for (; seen_ < ui_.log.size(); ++seen_) {
            for (size_t t = 0; t < kTimers.size(); ++t) {
                const std::string name = std::string("timer ") + fakes::timerName(kTimers[t].timer);
                if (ui_.log[seen_] == name + " on") {
                    if (!running_[t]) due_[t] = now_ + kTimers[t].intervalMs;
                    running_[t] = true;
                } else if (ui_.log[seen_] == name + " off") {
                    running_[t] = false;
                }
            }
        }
    }

    // Runs the clock for `ms` milliseconds, firing the ticks that fall due.
    void run(int64_t ms) {
        sync();
        for (const int64_t end = now_ + ms; now_ < end;) {
            ++now_;
            for (size_t t = 0; t < kTimers.size(); ++t) {
                if (!running_[t] || due_[t] > now_) continue;
                due_[t] += kTimers[t].intervalMs;
                (display_.*kTimers[t].tick)();
                sync();
            }
        }
    }

private:
    struct TimerOf {
        machine::Timer timer;
        int64_t intervalMs;
        void (windisplay::WinDisplay::*tick)();
    };
    static constexpr std::array<TimerOf, 4> kTimers{{
        {machine::Timer::Timerkrell, 60, &windisplay::WinDisplay::portraitAnimation},
        {machine::Timer::timerballflash, 100, &windisplay::WinDisplay::ballAnimation},
        {machine::Timer::Timerscatter, 10, &windisplay::WinDisplay::scatterAnimation},
        {machine::Timer::Timerflash, 100, &windisplay::WinDisplay::winBlink},
    }};

    fakes::FakeToolkit& ui_;
    windisplay::WinDisplay& display_;
    int64_t now_ = 0;
    size_t seen_ = 0;
    std::array<bool, 4> running_{};
    std::array<int64_t, 4> due_{};
};

}  // namespace wintest
