#pragma once
// The display-mode module: switches the display on request and returns it to
// its stored mode. Its one record lives as long as the module, is all zero at
// first and is never cleared.
#include <cstdint>
#include "dev_mode.h"
#include "display_settings.h"

namespace displaymode {

// DM_PELSWIDTH | DM_PELSHEIGHT: a change applies the width and height alone.
inline constexpr uint32_t kWidthAndHeight = kDmPelsWidth | kDmPelsHeight;

// Nearest 32-bit integer, halves to even; out of range stops at the range's
// ends, and a value that is not a number gives 0.
int32_t roundToInt32(double value);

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
