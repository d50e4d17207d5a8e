#pragma once

namespace machine {

// reseed() mixes the clock into the generator; next() is uniform in [0, 1).
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void reseed() = 0;
    virtual float next() = 0;
};

}  // namespace machine
