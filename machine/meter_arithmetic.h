#pragma once
// Meters are signed 32-bit. Play cannot take them out of range, but a record
// written elsewhere can start them anywhere: sums that would leave the range
// stop at its ends instead of overflowing.
#include <cstdint>
#include <limits>
#include "rounding.h"

namespace machine {

// meter + amount formed in double precision, converted back to the nearest
// integer, halves to even (exact for the whole amounts of play).
inline int32_t meterPlus(int32_t meter, double amount) { return roundToInt32(static_cast<double>(meter) + amount); }

inline int32_t meterAdd(int32_t meter, int64_t amount) {
    int64_t sum = static_cast<int64_t>(meter) + amount;
    if (sum > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (sum < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(sum);
}

// The lifetime return to the player in percent, won / wagered x 100, in
// double precision; wagered is not 0.
inline double returnPercent(int32_t totalWon, int32_t totalWagered) {
    return static_cast<double>(totalWon) / static_cast<double>(totalWagered) * 100.0;
}

// Would meter + amount leave the signed 32-bit range?
inline bool meterOverflows(int32_t meter, int64_t amount) {
    int64_t sum = static_cast<int64_t>(meter) + amount;
    return sum > std::numeric_limits<int32_t>::max() || sum < std::numeric_limits<int32_t>::min();
}

}  // namespace machine
