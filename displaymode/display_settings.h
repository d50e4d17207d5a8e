#pragma once
// The display the program runs on: its modes and a change of mode. The real
// one is XRandR (platform/); tests use a fake with a list of modes.
#include <cstdint>
#include "dev_mode.h"

namespace displaymode {

class DisplaySettings {
public:
    virtual ~DisplaySettings() = default;

    // Writes mode modeIndex (0, 1, ...) of the display into `mode`; false,
    // with `mode` left as it was, when the display has no mode of that index.
    virtual bool enumDisplaySettings(int32_t modeIndex, DevMode& mode) = 0;

    // Changes the display to the fields of `mode` that dmFields names, for
    // this run only (flags 0). A record of 0 x 0 pixels returns the display
    // to the mode it had before the program first changed it. A mode the
    // display cannot take leaves it as it was. The result is a status code
    // of the implementation's own, 0 for success; callers may ignore it.
    virtual int32_t changeDisplaySettings(const DevMode& mode, uint32_t flags) = 0;
};

}  // namespace displaymode
