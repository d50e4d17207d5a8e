#include "payment.h"

#include <array>
#include <cmath>
#include <string>
#include "clip_names.h"
#include "meter_arithmetic.h"
#include "rounding.h"
#include "stake.h"

namespace machine {

namespace {

// Sixteen ranges of the win, inclusive at both ends and tested in order; the
// first that holds the win chooses the clip winSounds[band]. The last band
// holds every win above 1500.
struct WinSoundBand {
    float from;
    float to;
};
inline constexpr float kNoUpperLimit = HUGE_VALF;
inline constexpr std::array<WinSoundBand, kWinSoundBandCount> kWinSoundBands{{
    {1, 10}, {11, 20}, {21, 50}, {51, 100}, {101, 150}, {151, 200}, {201, 250}, {251, 300},
    {301, 400}, {401, 500}, {501, 600}, {601, 700}, {701, 800}, {801, 1000}, {1001, 1500},
    {1500, kNoUpperLimit},
}};

// The band's clip for a win, 0 for none.
int winSoundBand(float spinWin) {
    for (size_t i = 0; i < kWinSoundBands.size(); ++i) {
        const WinSoundBand& b = kWinSoundBands[i];
        bool inside = (i + 1 == kWinSoundBands.size()) ? spinWin > b.from : (b.from <= spinWin && spinWin <= b.to);
        if (inside) return static_cast<int>(i) + 1;
    }
    return 0;
}

// Every win is whole and far below 2^24; the clamp only keeps a win that
// play cannot produce from overflowing the conversion.
std::string wholeText(float spinWin) {
    double w = roundHalfEven(static_cast<double>(spinWin));
    w = std::fmin(w, 9.0e18);
    return std::to_string(static_cast<long long>(w));
}

}  // namespace

void payWin(MachineState& state, float spinWin, Toolkit& toolkit, Sound& sound) {
    state.credit = meterPlus(state.credit, static_cast<double>(spinWin));
    toolkit.setCaption(Label::PANELBANK, std::to_string(state.credit));
    toolkit.setCaption(Label::LABLAST, std::to_string(stakeOf(state)));
    if (spinWin > 0) toolkit.setTimerEnabled(Timer::Timerflash, true);
    if (int band = winSoundBand(spinWin); band > 0) sound.playClip(state.winSounds[static_cast<size_t>(band)]);
    toolkit.setCaption(Label::LABWIN, spinWin >= 1 ? wholeText(spinWin) : std::string("No Win"));
}

}  // namespace machine
