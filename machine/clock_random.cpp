#include "clock_random.h"

#include <chrono>

namespace machine {

namespace {

constexpr uint64_t kGolden = 0x9E3779B97F4A7C15ULL;

// The finaliser of splitmix64: a bijection whose every output bit depends on
// every input bit.
constexpr uint64_t mix64(uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

uint64_t systemClock() {
    return static_cast<uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

}  // namespace

ClockRandom::ClockRandom(Clock clock) : clock_(clock != nullptr ? clock : &systemClock) {
    state_ = mix64(clock_());
}

void ClockRandom::reseed() {
    ++reseeds_;
    state_ = mix64(state_ ^ clock_() ^ (reseeds_ * kGolden));
}

float ClockRandom::next() {
    state_ += kGolden;
    const uint64_t bits = mix64(state_) >> 40;  // the top 24 bits
    return static_cast<float>(bits) * 0x1p-24f;
}

}  // namespace machine
