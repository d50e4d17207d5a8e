#pragma once
#include "machine_state.h"

namespace machine {

// One clip sounds at a time. playClip returns at once and a new clip cuts off
// the one playing; a clip that cannot play gives silence. The clip's bytes
// stay valid while it plays.
class Sound {
public:
    virtual ~Sound() = default;
    virtual void playClip(const Clip& clip) = 0;
    virtual void stopSound() = 0;
};

}  // namespace machine
