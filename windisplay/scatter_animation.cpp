#include "machine/symbols.h"
#include "win_display.h"

namespace windisplay {

namespace {
constexpr int16_t kScatterFrames = 13;
}

// Every scatter on the screen plays, in play or not, and its hatched cover is
// hidden at every tick: a scatter counts in every cell, so it must show.
void WinDisplay::scatterAnimation() {
    ++scatterFrame_;
    for (int reel = 1; reel <= machine::kReels; ++reel) {
        const int cell = state_.reelScatterCell[static_cast<size_t>(reel)];
        // Only one of the reel's own cells; 0 means no scatter on the reel.
        if (cell < machine::cellOf(reel, 1) || cell > machine::cellOf(reel, machine::kRows)) continue;
        showFrame(cell, machine::ImageList::ImageList1, scatterFrame_);
        if (machine::hasCover(cell)) toolkit_.setCoverVisible(cell, false);
    }
    // Back to 1, not 0: image 1 shows only in the first cycle after start-up.
    if (scatterFrame_ >= kScatterFrames) scatterFrame_ = 1;
}

}  // namespace windisplay
