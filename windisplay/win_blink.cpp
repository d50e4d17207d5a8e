#include <array>
#include "machine/win_length_lists.h"
#include "win_display.h"

namespace windisplay {

using machine::Fixed4;
using machine::Symbol;

namespace {

// The groups of the blinking in the order of their turns. Each owns four
// phases from firstPhase; a group whose symbol did not win hands on to the
// next one within the same tick and leaves the phase at phaseIfNotWon.
struct BlinkGroup {
    Symbol symbol;
    int16_t firstPhase;
    int16_t phaseIfNotWon;
    bool withTwoReelRows;  // the ten alone wins on two reels
};

constexpr std::array<BlinkGroup, 7> kBlinkGroups{{
    {Symbol::jack, 1, 5, false},
    {Symbol::king, 5, 9, false},
    {Symbol::ten, 9, 13, true},
    {Symbol::piano, 13, 17, false},
    {Symbol::harp, 17, 21, false},
    {Symbol::queen, 21, 25, false},
    {Symbol::violin, 25, 1, false},
}};
constexpr int16_t kPhasesPerGroup = 4;
// The portrait closes the cycle (phases 29..32): it carries its own
// animation, so its turn covers nothing and starts the cycle again.
constexpr int16_t kPortraitFirstPhase = 29;
constexpr int16_t kCycleStart = 1;

constexpr int16_t kCoverBeat = 1;
constexpr int16_t kPauseBeat = 2;
constexpr int16_t kUncoverBeat = 0;

constexpr Fixed4 kOne = Fixed4::whole(1);

// The group whose turn the phase names, as an index into kBlinkGroups; the
// portrait's phases give the place after the last group. Any other value (0
// before the first blinking) starts at the jack.
constexpr size_t entryGroup(int16_t phase) {
    if (phase >= kPortraitFirstPhase && phase < kPortraitFirstPhase + kPhasesPerGroup) return kBlinkGroups.size();
    for (size_t g = 0; g < kBlinkGroups.size(); ++g) {
        const int16_t first = kBlinkGroups[g].firstPhase;
        if (phase >= first && phase < first + kPhasesPerGroup) return g;
    }
    return 0;
}

}  // namespace

void WinDisplay::winBlink() {
    ++flashBeat_;
    if (flashBeat_ > kPauseBeat) flashBeat_ = kUncoverBeat;
    if (flashBeat_ == kPauseBeat) return;

    for (size_t g = entryGroup(flashPhase_); g <= kBlinkGroups.size(); ++g) {
        if (g == kBlinkGroups.size()) {
            flashPhase_ = kCycleStart;
            break;
        }
        const BlinkGroup& group = kBlinkGroups[g];
        if (state_.cellsOf(group.symbol)[machine::kSymbolWon] >= kOne) {
            blinkTurn(group.symbol, group.withTwoReelRows);
            break;
        }
        flashPhase_ = group.phaseIfNotWon;
    }

    if (flashBeat_ == kUncoverBeat) {
        toolkit_.setTimerEnabled(machine::Timer::Timerflash, true);
        for (int cell = 1; cell <= machine::kCells; ++cell) {
            if (!keepsItsOverlay(cell)) toolkit_.setOverlayVisible(cell, false);
        }
    }
}

// The portrait and ball cells in play: the portrait's cells hold a value
// there, and so does every ball cell in play, even one whose ballFlag the
// ten's two-reel win cleared. Their overlays carry the frame animations.
bool WinDisplay::keepsItsOverlay(int cell) const {
    const auto c = static_cast<size_t>(cell);
    return state_.cellsOf(Symbol::portrait)[c] >= kOne || state_.ballFlag[c] >= 1;
}

// The overlays hold the blank cell, so showing one covers the symbol under
// it. The symbol beyond the win is never covered, and neither is a cell that
// the uncover beat leaves alone: a ball on reel 4 after the ten's two-reel
// win has lost its ballFlag but still stands in another symbol's win, and
// covering it would leave it under blank paper for the rest of the blinking.
void WinDisplay::blinkTurn(Symbol symbol, bool withTwoReelRows) {
    ++flashPhase_;
    if (flashBeat_ != kCoverBeat) return;
    const machine::CellArray& cells = state_.cellsOf(symbol);
    const auto row = machine::lookupWinLength(cells[machine::kPatternSum], withTwoReelRows);
    if (!row) return;
    const int lastCell = machine::kRows * row->length;
    for (int cell = 1; cell <= lastCell; ++cell) {
        const auto c = static_cast<size_t>(cell);
        if (cells[c] > Fixed4{} && !keepsItsOverlay(cell)) toolkit_.setOverlayVisible(cell, true);
    }
}

}  // namespace windisplay
