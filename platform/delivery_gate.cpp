#include "delivery_gate.h"

namespace platform {

namespace {

// Counts a running handler for as long as it runs, an exception included.
class Running {
public:
    explicit Running(int& count) : count_(count) { ++count_; }
    ~Running() { --count_; }
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;

private:
    int& count_;
};

}  // namespace

void DeliveryGate::deliver(std::function<void()> handler) {
    if (pumps_ > 0) {
        held_.push_back(std::move(handler));
        return;
    }
    run(handler);
    release();
}

bool DeliveryGate::deliverNow(const std::function<void()>& handler) {
    if (pumps_ > 0) return false;
    run(handler);
    release();
    return true;
}

void DeliveryGate::run(const std::function<void()>& handler) {
    const Running running(running_);
    handler();
}

void DeliveryGate::release() {
    // A held handler may pump in its turn (a held click that spins): what
    // that pump holds joins the end of the queue.
    while (running_ == 0 && pumps_ == 0 && !held_.empty()) {
        std::function<void()> next = std::move(held_.front());
        held_.pop_front();
        run(next);
    }
}

DeliveryGate::Pump::~Pump() {
    --gate_.pumps_;
    gate_.release();
}

}  // namespace platform
