#pragma once
// The real random source. Every reseed mixes a high-resolution clock reading
// into the generator's whole 64-bit state together with a reseed counter, so
// reseeds that fall within one tick of the clock still move the generator to
// unrelated states and the five reels of a spin stay independent.
#include <cstdint>
#include "random_source.h"

namespace machine {

class ClockRandom : public RandomSource {
public:
    using Clock = uint64_t (*)();

    // The clock defaults to the system's high-resolution clock in nanoseconds;
    // a test may pass a frozen one.
    explicit ClockRandom(Clock clock = nullptr);

    void reseed() override;
    // k / 2^24 for a uniform k in 0 .. 2^24 - 1.
    float next() override;

private:
    Clock clock_;
    uint64_t state_ = 0;
    uint64_t reseeds_ = 0;
};

}  // namespace machine
