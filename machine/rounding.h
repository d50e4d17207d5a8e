#pragma once
// The one conversion to a whole number the game uses: the nearest one,
// halves to even, whatever rounding mode the thread has been left in.
#include <cmath>
#include <cstdint>
#include <limits>

namespace machine {

inline double roundHalfEven(double value) {
    const double floor = std::floor(value);
    const double diff = value - floor;
    if (diff > 0.5 || (diff == 0.5 && std::fmod(floor, 2.0) != 0.0)) return floor + 1.0;
    return floor;
}

// The nearest 32-bit integer, halves to even; out of range stops at the
// range's ends, and a value that is not a number gives 0.
inline int32_t roundToInt32(double value) {
    if (std::isnan(value)) return 0;
    const double nearest = roundHalfEven(value);
    if (nearest >= static_cast<double>(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    if (nearest <= static_cast<double>(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(nearest);
}

}  // namespace machine
