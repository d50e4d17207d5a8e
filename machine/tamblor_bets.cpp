// The line and play buttons and the hatched covers of the cells out of play.
#include <array>
#include "evaluation.h"
#include "stake.h"
#include "tamblor.h"
#include "win_timers.h"

namespace machine {

namespace {

inline constexpr std::array<int16_t, 6> kBetCostOfLine{0, 1, 3, 7, 15, 25};
inline constexpr std::array<int16_t, 6> kMultiplierOfPlay{0, 1, 2, 5, 10, 20};

bool isButtonIndex(int16_t index) { return index >= 1 && index <= 5; }

}  // namespace

// The covers show exactly the cells that the evaluation takes out of play.
void Tamblor::applyCoverTable() {
    const int fullReels = reelsFullyInPlay(state_.betCost);
    for (int cell : kCoverOrder) services_.toolkit.setCoverVisible(cell, reelOfCell(cell) > fullReels);
}

void Tamblor::line_Click(int16_t index) {
    // betCost belongs to a running spin until it has been paid.
    if (spinRunning() || !isButtonIndex(index)) return;
    state_.betCost = kBetCostOfLine[static_cast<size_t>(index)];
    applyCoverTable();
}

void Tamblor::play_Click(int16_t index) {
    // One spin at a time: a press that arrives at a yield of a running spin
    // is dropped whole.
    if (spinRunning() || !isButtonIndex(index)) return;
    Toolkit& ui = services_.toolkit;

    if (state_.speedSetting < 1) {
        ui.setPanelVisible(Panel::panspeed, true);
        firstRunPrompt();
        return;
    }

    ui.setCaption(Label::LABWIN, "");
    for (int cell = 1; cell <= kCells; ++cell) {
        ui.setOverlayPicture(cell, ImageList::ImageList3, kBlankCellImage);
        ui.setOverlayVisible(cell, false);
    }
    switchOff(ui, kOffAtPlay);

    state_.betMultiplier = kMultiplierOfPlay[static_cast<size_t>(index)];
    if (static_cast<int32_t>(stakeOf(state_)) > state_.credit) {
        ui.setVisible(Label::pannomoney, true);
        state_.betMultiplier = 0;
        return;
    }

    feed(ShutdownEvent::spinStarted);
    for (int reel = 1; reel <= kReels; ++reel) state_.reelScatterCell[static_cast<size_t>(reel)] = 0;
    applyCoverTable();
    // Every overlay now holds the blank cell, which the blinking of this
    // spin will show; a portrait tick at the coming yield must not put a
    // frame back into one.
    ui.setTimerEnabled(Timer::Timerkrell, false);
    ui.yieldToEventLoop();
    stopReel1();
    // The record is written here, after the payment and off the animation;
    // a way out asked during the spin is carried out now.
    feed(ShutdownEvent::spinPaid);
}

}  // namespace machine
