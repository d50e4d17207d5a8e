#pragma once
// The main window's game: its state, the spin chain and the handlers of its
// events. Everything runs on the UI thread; a yield lets queued events run
// nested inside a spin. Each concern of the class has a source of its own:
// tamblor_startup.cpp, tamblor_ways_out.cpp, tamblor_bets.cpp,
// tamblor_spin_chain.cpp, tamblor_coins_and_details.cpp, tamblor_speed.cpp.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include "machine_state.h"
#include "random_source.h"
#include "resources.h"
#include "settlement.h"
#include "shutdown_machine.h"
#include "sound.h"
#include "stats_file.h"
#include "toolkit.h"

namespace machine {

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
    explicit Tamblor(Services services) : services_(std::move(services)) {}

    MachineState& state() { return state_; }
    const MachineState& state() const { return state_; }

    // Start-up. Throws StatsFileError or StatsFileInUse when the record
    // cannot be read, before anything shows.
    void Form_Load();

    // The ways out.
    bool Form_QueryUnload();  // true cancels the close (it is carried out later)
    void mnuexit_Click();
    // SIGTERM, SIGHUP or SIGINT: carried out at once at rest, after the
    // payment inside a spin; open boxes are dismissed.
    void closeSignal();
    // The display server has gone: the process ends before this returns.
    void windowSystemGone();
    // False once a signal asked to close: no box may then wait for a person.
    bool boxesMayWait() const { return shutdown_.boxesMayWait(); }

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
    bool spinRunning() const { return shutdown_.spinning(); }

private:
    void spinPreamble();
    void drawReel(int reel);
    void applyCoverTable();
    void firstRunPrompt();
    // Hands the event to the shutdown machine and carries out its answer;
    // true when the close request in hand is refused.
    bool feed(ShutdownEvent event);
    bool carryOut(const ShutdownActions& actions);
    bool writeRecord();

    MachineState state_;
    Services services_;
    ShutdownMachine shutdown_;
    std::string writeError_;  // why the last failed write failed
};

}  // namespace machine
