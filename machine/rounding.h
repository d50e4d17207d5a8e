#pragma once
// The one conversion to a whole number the game uses: the nearest one,
// halves to even, whatever rounding mode the thread has been left in.
#include <cmath>

namespace machine {

inline double roundHalfEven(double value) {
    const double floor = std::floor(value);
    const double diff = value - floor;
    if (diff > 0.5 || (diff == 0.5 && std::fmod(floor, 2.0) != 0.0)) return floor + 1.0;
    return floor;
}

}  // namespace machine
