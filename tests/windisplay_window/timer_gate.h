#pragma once
// Holds back the real ticks of the window's four win-display timers and
// delivers them on a simulated clock instead, through the QTimer objects
// themselves (a timer event to the QTimer raises its timeout, which the
// window routes to the form like any tick). What a tick shows then no longer
// depends on how fast the machine is. The timers' switching stays real: the
// clock reads whether each QTimer is active.
#include <QCoreApplication>
#include <QTimer>
#include <QTimerEvent>
#include <array>
#include <cstdint>
#include "machine/toolkit.h"
#include "platform/tamblor_window.h"

namespace wintest {

class TimerGate : public QObject {
public:
    static constexpr std::array<machine::Timer, 4> kTimers{machine::Timer::Timerkrell, machine::Timer::timerballflash,
                                                           machine::Timer::Timerscatter, machine::Timer::Timerflash};

    explicit TimerGate(platform::TamblorWindow& window) : window_(window) {
        for (machine::Timer t : kTimers) window_.timer(t)->installEventFilter(this);
    }
    ~TimerGate() override {
        for (machine::Timer t : kTimers) window_.timer(t)->removeEventFilter(this);
    }

    // Runs the simulated clock for `ms`: an active timer fires every
    // interval; one that comes on from off fires an interval later.
    void run(int64_t ms) {
        follow();
        for (const int64_t end = now_ + ms; now_ < end;) {
            ++now_;
            for (size_t i = 0; i < kTimers.size(); ++i) {
                QTimer* t = window_.timer(kTimers[i]);
                if (!active_[i] || due_[i] > now_) continue;
                due_[i] += t->interval();
                fire(t);
                follow();
            }
        }
    }

    // Lets the real ticks through (false) or holds them back (true, the
    // default). realTicks counts those let through.
    void setHoldingBack(bool hold) { holdingBack_ = hold; }
    int64_t realTicks() const { return realTicks_; }

    // One tick of one timer, as the event loop would deliver it.
    void fire(QTimer* t) {
        open_ = true;
        QTimerEvent tick(t->timerId());
        QCoreApplication::sendEvent(t, &tick);
        open_ = false;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Timer && !open_) {
            if (holdingBack_) return true;
            ++realTicks_;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void follow() {
        for (size_t i = 0; i < kTimers.size(); ++i) {
            const bool on = window_.timer(kTimers[i])->isActive();
            if (on && !active_[i]) due_[i] = now_ + window_.timer(kTimers[i])->interval();
            active_[i] = on;
        }
    }

    platform::TamblorWindow& window_;
    bool open_ = false;
    bool holdingBack_ = true;
    int64_t realTicks_ = 0;
    int64_t now_ = 0;
    std::array<bool, 4> active_{};
    std::array<int64_t, 4> due_{};
};

}  // namespace wintest
