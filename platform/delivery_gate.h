#pragma once
// The order in which the window hands the game its events. The reel
// animation runs inside one handler (the play click) and lets the window
// system's own events through now and then, so that the desktop sees the
// program answer; a handler of the game that still gets through then (a
// close request carried by a signal, a queued click) must not run in the
// middle of the spin. While a pump is under way such handlers are held, and
// they run in the order they came once the outermost handler has returned.
// No Qt here.
#include <deque>
#include <functional>

namespace platform {

class DeliveryGate {
public:
    // Runs the handler at once, or holds it while a pump is under way. A
    // held handler runs later, from another call: it must carry what it
    // needs by value (or reach it through what owns the gate), never refer
    // to the caller's locals.
    void deliver(std::function<void()> handler);
    // For a handler whose result the caller waits for: runs it at once, as
    // deliver does, and returns true; while a pump is under way runs nothing
    // and returns false. Never held, so it may refer to the caller's locals.
    bool deliverNow(const std::function<void()>& handler);
    // True while handlers are held rather than run.
    bool holding() const { return pumps_ > 0; }
    int held() const { return static_cast<int>(held_.size()); }

    // For as long as one lives, the window system's events are being let
    // through from inside a handler.
    class Pump {
    public:
        explicit Pump(DeliveryGate& gate) : gate_(gate) { ++gate_.pumps_; }
        ~Pump();
        Pump(const Pump&) = delete;
        Pump& operator=(const Pump&) = delete;

    private:
        DeliveryGate& gate_;
    };

private:
    void run(const std::function<void()>& handler);
    // Runs what was held, once no handler runs and no pump is under way.
    void release();

    int running_ = 0;
    int pumps_ = 0;
    std::deque<std::function<void()>> held_;
};

}  // namespace platform
