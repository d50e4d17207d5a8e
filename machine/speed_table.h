#pragma once
// The speed slider's values and the base step of the reel animation that
// each one chooses: 2 is the fastest, 7 the slowest, 30 twips less a notch.
#include <array>
#include <cstddef>
#include <cstdint>

namespace machine {

inline constexpr int16_t kSlowestSpeed = 7;
inline constexpr int16_t kFastestSpeed = 2;

inline constexpr std::array<int16_t, 6> kSpeedTable{300, 270, 240, 210, 180, 150};

// speedStep for a slider value 2..7.
constexpr int16_t speedStepFor(int16_t speedSetting) {
    return kSpeedTable[static_cast<std::size_t>(speedSetting - kFastestSpeed)];
}

}  // namespace machine
