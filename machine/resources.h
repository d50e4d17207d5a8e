#pragma once
#include <string>
#include "machine_state.h"

namespace machine {

// The program's resources of type "WAVE", by name (clip_names.h).
class Resources {
public:
    virtual ~Resources() = default;
    virtual Clip wave(const std::string& name) = 0;
};

}  // namespace machine
