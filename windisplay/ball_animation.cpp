#include "win_display.h"

namespace windisplay {

namespace {
constexpr int16_t kBallFrames = 6;
constexpr int kFirstBallCell = 4;   // the ball stands on reels 2..4 only
constexpr int kLastBallCell = 12;
}

// Every ball cell in play is animated, whatever win it stands in for.
void WinDisplay::ballAnimation() {
    ++ballFrame_;
    for (int cell = kFirstBallCell; cell <= kLastBallCell; ++cell) {
        if (state_.ballFlag[static_cast<size_t>(cell)] == 1)
            showFrame(cell, machine::ImageList::ImageList3, ballFrame_);
    }
    // Back to 0: every cycle of the ball begins with image 1.
    if (ballFrame_ >= kBallFrames) {
        toolkit_.setTimerEnabled(machine::Timer::Timerflash, true);
        ballFrame_ = 0;
    }
}

}  // namespace windisplay
