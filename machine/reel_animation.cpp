#include "reel_animation.h"

#include <algorithm>
#include <array>
#include "speed_table.h"

namespace machine {

namespace {

struct Stage {
    int passesOverSetting;  // passes = speedSetting + this
    int32_t span;           // the sweep runs from reelTop - span up to reelTop
    int32_t stepBelowBase;  // step = speedStep - this
    double creepStep;       // of the reel that landed in the stage before
};

// Stage r lands reel r; the creep of stage 1 is never used.
inline constexpr std::array<Stage, kReels> kStages{{
    {-1, 12150, 10, 0.0},
    {1, 4050, 20, 30.0},
    {2, 4050, 30, 40.3},
    {3, 4050, 45, 20.0},
    {8, 4050, 55, 20.0},
}};

inline constexpr int32_t kLandingBelowStop = 1155;  // landingTop = reelTop + 1155
inline constexpr int32_t kRestAboveStop = 45;       // spinning and resting reels stand at top - 45
inline constexpr double kCreepLength = 1200.0;
inline constexpr int32_t kSettleStep = 10;

// A record written elsewhere may hold a speed the slider cannot give. The
// pass counts then come from the nearest slider value, and the base step is
// held within the speed table's range, so every step is positive, the number
// of moves stays that of some valid speed and every creep still completes.
struct Pace {
    int setting;
    int32_t base;
};
Pace paceOf(const MachineState& state) {
    return {std::clamp<int>(state.speedSetting, kFastestSpeed, kSlowestSpeed),
            std::clamp<int32_t>(state.speedStep, kSpeedTable.back(), kSpeedTable.front())};
}

}  // namespace

void animateReels(const MachineState& state, Toolkit& toolkit, Sound& sound) {
    const Pace pace = paceOf(state);
    std::array<int32_t, kReels + 1> landingTop{};
    double settleOffset = 0.0;

    sound.playClip(state.spinStartSound);

    for (int r = 1; r <= kReels; ++r) {
        const Stage& stage = kStages[static_cast<size_t>(r - 1)];
        const int32_t stop = state.reelTop[static_cast<size_t>(r)];
        const int32_t step = pace.base - stage.stepBelowBase;
        const int passes = pace.setting + stage.passesOverSetting;
        for (int pass = 0; pass < passes; ++pass) {
            for (int32_t sweepTop = stop - stage.span; sweepTop <= stop; sweepTop += step) {
                if (r > 1 && settleOffset < kCreepLength) {
                    settleOffset += stage.creepStep;
                    // Reel 2's creep of 40.3 makes its Top a double; the other
                    // creeps are whole and exact in it.
                    toolkit.moveReel(r - 1, landingTop[static_cast<size_t>(r - 1)] - settleOffset);
                }
                toolkit.moveReel(r, r < kReels ? sweepTop + kLandingBelowStop : sweepTop - kRestAboveStop);
                for (int spinning = r + 1; spinning <= kReels; ++spinning)
                    toolkit.moveReel(spinning, sweepTop - kRestAboveStop);
            }
        }
        landingTop[static_cast<size_t>(r)] = stop + kLandingBelowStop;
        settleOffset = 0.0;
        sound.playClip(state.reelStopSound);
    }

    const int32_t landed5 = landingTop[kReels];
    for (int32_t offset = 0; offset <= static_cast<int32_t>(kCreepLength); offset += kSettleStep)
        toolkit.moveReel(kReels, landed5 - offset);
    toolkit.moveReel(kReels, state.reelTop[kReels] - kRestAboveStop);
}

}  // namespace machine
