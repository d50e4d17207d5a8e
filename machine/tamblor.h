#pragma once
// The main window's game: its state, the spin chain and the handlers of its
// events. Everything runs on the UI thread; a yield lets queued events run
// nested inside a spin.
#include <cstdint>
#include <functional>
#include "machine_state.h"
#include "random_source.h"
#include "resources.h"
#include "sound.h"
#include "stats_file.h"
#include "toolkit.h"

namespace machine {

enum class SpinOutcome : uint8_t { accepted, voided };

struct Services {
    Toolkit& toolkit;
    Sound& sound;
    RandomSource& random;
    StatsFile& statsFile;
    Resources& resources;
    // Returns the display to its stored mode; called on both ways out.
    std::function<void()> restoreResolution;
};

class Tamblor {
public:
    explicit Tamblor(Services services);

    MachineState& state() { return state_; }
    const MachineState& state() const { return state_; }

    // Start-up and the two ways out.
    void Form_Load();
    bool Form_QueryUnload();  // true cancels the close (it is carried out later)
    void mnuexit_Click();

    // Bets and play.
    void line_Click(int16_t index);
    void play_Click(int16_t index);

    // Coins, collect, details.
    void COINSIN_Click();
    void mnuzerocredit_Click();
    void mnudetails_Click();

    // Speed.
    void mnuadjustspeed_Click();
    void Slider1_Change();
    void Slider1_Click();

    // The spin chain: stopReel1 returns once the spin has been drawn,
    // evaluated, settled, animated and paid. A voided spin is drawn again by
    // stopReel1's loop, so any run of voids keeps the stack flat.
    void stopReel1();
    SpinOutcome stopReel2();
    SpinOutcome stopReel3();
    SpinOutcome stopReel4();
    SpinOutcome stopReel5();
    SpinOutcome spinAndSettle();

    // True from the stake check of an accepted play until it has been paid.
    bool spinRunning() const { return spinRunning_; }

private:
    void spinPreamble();
    void drawReel(int reel);
    void applyCoverTable();
    void firstRunPrompt();
    void shutdown();
    void finishDeferredExit();

    MachineState state_;
    Services services_;
    bool spinRunning_ = false;
    bool closeRequested_ = false;  // a close request met a running spin
    bool exitRequested_ = false;   // the exit menu met a running spin
    bool shutDown_ = false;        // the record has been written
};

}  // namespace machine
