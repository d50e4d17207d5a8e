#include "mod_change_res.h"

#include <limits>

namespace displaymode {

MODchangeRes::MODchangeRes(DisplaySettings& settings) : settings_(settings) {}

void MODchangeRes::changeResolution(float width, float height) {
    change(roundToInt32(width), roundToInt32(height));
}

void MODchangeRes::restoreResolution(int32_t width, int32_t height) { change(width, height); }

void MODchangeRes::change(int32_t width, int32_t height) {
    // Every mode is written into the one record in turn; after the loop it
    // holds the last mode the display reported (or what it held before when
    // the display reports none).
    for (int32_t i = 0; settings_.enumDisplaySettings(i, devMode_); ++i) {
        if (i == std::numeric_limits<int32_t>::max()) break;
    }
    devMode_.dmFields = kWidthAndHeight;
    devMode_.dmPelsWidth = static_cast<uint32_t>(width);
    devMode_.dmPelsHeight = static_cast<uint32_t>(height);
    settings_.changeDisplaySettings(devMode_, 0);
}

}  // namespace displaymode
