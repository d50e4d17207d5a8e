#pragma once
// Every way out of the program, in one place. The game, the window layer and
// main() feed it what happens; it answers with what to do, and the caller
// carries that out in the order of the fields of ShutdownActions. It knows
// nothing of windows, files or signals: only the order of things.
#include <cstdint>
#include <optional>

namespace machine {

enum class ShutdownState : uint8_t {
    starting,              // the record has not been read yet: nothing to keep
    running,               // play goes on
    closeAskedDuringSpin,  // a way out met a running spin: carried out once it has been paid
    closing,               // the last write, the display and the sound; a failure is being reported
    closed,                // written for the last time; the main window has gone
};

enum class ShutdownEvent : uint8_t {
    recordRead,        // start-up has read the record
    exitMenu,          // "&exit"
    closeRequest,      // the close box, a window manager's or the desktop session's request
    closeSignal,       // SIGTERM, SIGHUP, SIGINT: nobody is there to answer a box
    windowSystemGone,  // the display server went away; the process ends now
    spinStarted,       // a play passed its stake check
    spinPaid,          // that spin has been paid
    recordChanged,     // coins, a collect or a speed changed the record
    recordWritten,     // the write asked for succeeded
    writeFailed,       // the write asked for failed
};

enum class ErrorReport : uint8_t {
    none,
    playGoesOn,    // a write during play failed: said once, on stderr
    runTimeError,  // the last write failed: the program ends with status 1
};

struct ShutdownActions {
    bool dismissBoxes = false;  // close the open message boxes; a spin held in one goes on
    bool refuseClose = false;   // the close request in hand is not granted (it is carried out later)
    bool writeRecord = false;   // write the record, then feed recordWritten or writeFailed
    bool restoreResolution = false;
    bool stopSound = false;
    ErrorReport report = ErrorReport::none;
    bool reportInABox = false;     // the report also waits, in a box, for a person to read it
    bool closeMainWindow = false;  // the program closes it; an open pay table keeps the process
    std::optional<int> endProcess;  // end the process now, with this status
    bool operator==(const ShutdownActions&) const = default;
};

class ShutdownMachine {
public:
    ShutdownActions on(ShutdownEvent event);

    ShutdownState state() const { return state_; }
    // From the stake check of an accepted play until it has been paid.
    bool spinning() const { return spinning_; }
    // False once a signal asked to close: nothing may then wait for a person.
    bool boxesMayWait() const { return way_ < Way::closeSignal; }

private:
    // The strongest way out asked so far; a stronger one overrides a weaker.
    enum class Way : uint8_t { none, closeRequest, exitMenu, closeSignal, windowSystemGone };

    static Way wayOf(ShutdownEvent event);
    ShutdownActions startShutdown(Way way, bool deferred);
    ShutdownActions finish();
    ShutdownActions onWriteFailed();
    ShutdownActions windowSystemGone();

    ShutdownState state_ = ShutdownState::starting;
    Way way_ = Way::none;
    bool spinning_ = false;
    bool deferred_ = false;            // the way out waited for a spin to be paid
    bool playFailureReported_ = false;  // a write during play failed and was said
};

}  // namespace machine
