#pragma once
// The display-mode module: switches the display on request and returns it to
// its stored mode. Its one record lives as long as the module, is all zero at
// first and is never cleared.
#include <cstdint>
#include "dev_mode.h"
#include "display_settings.h"
#include "machine/rounding.h"

namespace displaymode {

// DM_PELSWIDTH | DM_PELSHEIGHT: a change applies the width and height alone.
inline constexpr uint32_t kWidthAndHeight = kDmPelsWidth | kDmPelsHeight;

// Sizes in pixels are taken to the nearest 32-bit integer, halves to even.
using machine::roundToInt32;

class MODchangeRes {
public:
    explicit MODchangeRes(DisplaySettings& settings);

    // Pixels; halves go to the even neighbour.
    void changeResolution(float width, float height);
    // Pixels; 0 x 0 returns the display to the mode it had before the first
    // change (and changes nothing when there was none).
    void restoreResolution(int32_t width, int32_t height);

    const DevMode& devMode() const { return devMode_; }

private:
    void change(int32_t width, int32_t height);

    DisplaySettings& settings_;
    DevMode devMode_{};
};

}  // namespace displaymode
