#include "machine/win_length_lists.h"
#include "win_display.h"

namespace windisplay {

using machine::Fixed4;
using machine::Symbol;

namespace {
constexpr int16_t kPortraitFrames = 31;
}

// The frames play on the portrait's cells in play on reels 1 to the win
// length. For a ball win the ball's cells are left to the ball animation; a
// plain sum has no ball in play, so nothing is skipped. A ball that the ten's
// two-reel win took out of the ball animation (its ballFlag cleared) thereby
// shows the portrait frames.
void WinDisplay::portraitAnimation() {
    ++portraitFrame_;
    const machine::CellArray& cells = state_.cellsOf(Symbol::portrait);
    if (const auto row = machine::lookupWinLength(cells[machine::kPatternSum], false)) {
        const bool ballWin = row->kind == machine::WinKind::ball;
        const int lastCell = machine::kRows * row->length;
        for (int cell = 1; cell <= lastCell; ++cell) {
            if (cells[static_cast<size_t>(cell)] > Fixed4{} &&
                (!ballWin || state_.ballFlag[static_cast<size_t>(cell)] < 1))
                showFrame(cell, machine::ImageList::ImageList2, portraitFrame_);
        }
    }
    // Back to 1, not 0: image 1 shows only in the first cycle after start-up.
    if (portraitFrame_ >= kPortraitFrames) {
        portraitFrame_ = 1;
        toolkit_.setTimerEnabled(machine::Timer::Timerflash, true);
    }
}

}  // namespace windisplay
