#pragma once
// The clips the game plays, by the names of the program's resources of type
// "WAVE": RESOURCE_ID_101 .. RESOURCE_ID_116 are the win sounds of bands 1 to
// 16, RESOURCE_ID_117 the reel stop and RESOURCE_ID_118 the spin start. The
// assets are rendered and embedded under these same names.
#include <string>

namespace machine {

inline constexpr int kWinSoundBandCount = 16;
inline constexpr int kFirstClip = 101;
inline constexpr int kReelStopClip = 117;
inline constexpr int kSpinStartClip = 118;
inline constexpr int kLastClip = kSpinStartClip;

// The clip of win-sound band 1..16.
constexpr int winSoundClip(int band) { return kFirstClip - 1 + band; }

static_assert(winSoundClip(kWinSoundBandCount) + 1 == kReelStopClip);

// "RESOURCE_ID_101", the name the game asks its resources for.
inline std::string clipResourceName(int id) { return "RESOURCE_ID_" + std::to_string(id); }

}  // namespace machine
