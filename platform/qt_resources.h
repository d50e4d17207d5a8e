#pragma once
#include "machine/resources.h"

namespace platform {

// The clips embedded in the program, ":/clips/NAME.wav"; a missing one is
// empty (it plays as silence).
class QtResources : public machine::Resources {
public:
    machine::Clip wave(const std::string& name) override;
};

}  // namespace platform
