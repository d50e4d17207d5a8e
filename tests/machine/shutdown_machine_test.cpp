// The ways out as a table of state x event, then how each way ends once its
// last write has succeeded or failed.
#include <gtest/gtest.h>

#include <string>
#include <vector>
#include "machine/shutdown_machine.h"

namespace {

using machine::ErrorReport;
using machine::ShutdownActions;
using machine::ShutdownEvent;
using machine::ShutdownMachine;
using machine::ShutdownState;
using E = ShutdownEvent;

const char* nameOf(ShutdownState s) {
    switch (s) {
        case ShutdownState::starting: return "starting";
        case ShutdownState::running: return "running";
        case ShutdownState::closeAskedDuringSpin: return "closeAskedDuringSpin";
        case ShutdownState::closing: return "closing";
        case ShutdownState::closed: return "closed";
    }
    return "?";
}

const char* nameOf(ShutdownEvent e) {
    switch (e) {
        case E::recordRead: return "recordRead";
        case E::exitMenu: return "exitMenu";
        case E::closeRequest: return "closeRequest";
        case E::closeSignal: return "closeSignal";
        case E::windowSystemGone: return "windowSystemGone";
        case E::spinStarted: return "spinStarted";
        case E::spinPaid: return "spinPaid";
        case E::recordChanged: return "recordChanged";
        case E::recordWritten: return "recordWritten";
        case E::writeFailed: return "writeFailed";
    }
    return "?";
}

// The actions in the order they are carried out, "-" for none.
std::string describe(const ShutdownActions& a) {
    std::string s;
    auto add = [&](bool on, const char* word) {
        if (!on) return;
        if (!s.empty()) s += ' ';
        s += word;
    };
    add(a.dismissBoxes, "dismiss");
    add(a.refuseClose, "refuse");
    add(a.writeRecord, "write");
    add(a.restoreResolution, "restore");
    add(a.stopSound, "stop");
    add(a.report == ErrorReport::playGoesOn, "playError");
    add(a.report == ErrorReport::runTimeError, "runTimeError");
    add(a.reportInABox, "inABox");
    add(a.closeMainWindow, "closeWindow");
    add(a.endProcess == 0, "end0");
    add(a.endProcess == 1, "end1");
    return s.empty() ? "-" : s;
}

// Where each row of the table starts: the events that lead there.
struct Start {
    const char* name;
    std::vector<ShutdownEvent> path;
};
const Start kStarting{"starting", {}};
const Start kAtRest{"atRest", {E::recordRead}};
const Start kInASpin{"inASpin", {E::recordRead, E::spinStarted}};
const Start kCloseDeferred{"closeDeferred", {E::recordRead, E::spinStarted, E::closeRequest}};
const Start kClosing{"closing", {E::recordRead, E::closeRequest}};
const Start kClosed{"closed", {E::recordRead, E::closeRequest, E::recordWritten}};

struct Row {
    const Start* start;
    ShutdownEvent event;
    ShutdownState next;
    const char* actions;
};

std::ostream& operator<<(std::ostream& os, const Row& r) {
    return os << r.start->name << " + " << nameOf(r.event);
}

using S = ShutdownState;

const Row kTable[] = {
    // Nothing has been read, so nothing can be lost: every way out ends at once.
    {&kStarting, E::recordRead, S::running, "-"},
    {&kStarting, E::exitMenu, S::closed, "end0"},
    {&kStarting, E::closeRequest, S::closed, "end0"},
    {&kStarting, E::closeSignal, S::closed, "end0"},
    {&kStarting, E::windowSystemGone, S::closed, "end1"},
    {&kStarting, E::spinStarted, S::starting, "-"},
    {&kStarting, E::spinPaid, S::starting, "-"},
    {&kStarting, E::recordChanged, S::starting, "-"},
    {&kStarting, E::recordWritten, S::starting, "-"},
    {&kStarting, E::writeFailed, S::starting, "-"},

    // At rest every way out runs the shutdown steps at once; every change
    // is written as it happens.
    {&kAtRest, E::recordRead, S::running, "-"},
    {&kAtRest, E::exitMenu, S::closing, "write restore stop"},
    {&kAtRest, E::closeRequest, S::closing, "write restore stop"},
    {&kAtRest, E::closeSignal, S::closing, "write restore stop"},
    {&kAtRest, E::windowSystemGone, S::closing, "write stop"},
    {&kAtRest, E::spinStarted, S::running, "-"},
    {&kAtRest, E::spinPaid, S::running, "write"},
    {&kAtRest, E::recordChanged, S::running, "write"},
    {&kAtRest, E::recordWritten, S::running, "-"},
    {&kAtRest, E::writeFailed, S::running, "playError"},

    // Inside a spin a way out waits for the payment; the write waits too.
    {&kInASpin, E::recordRead, S::running, "-"},
    {&kInASpin, E::exitMenu, S::closeAskedDuringSpin, "-"},
    {&kInASpin, E::closeRequest, S::closeAskedDuringSpin, "refuse"},
    {&kInASpin, E::closeSignal, S::closeAskedDuringSpin, "dismiss"},
    {&kInASpin, E::windowSystemGone, S::closed, "stop end1"},
    {&kInASpin, E::spinStarted, S::running, "-"},
    {&kInASpin, E::spinPaid, S::running, "write"},
    {&kInASpin, E::recordChanged, S::running, "-"},
    {&kInASpin, E::recordWritten, S::running, "-"},
    {&kInASpin, E::writeFailed, S::running, "playError"},

    {&kCloseDeferred, E::recordRead, S::closeAskedDuringSpin, "-"},
    {&kCloseDeferred, E::exitMenu, S::closeAskedDuringSpin, "-"},
    {&kCloseDeferred, E::closeRequest, S::closeAskedDuringSpin, "refuse"},
    {&kCloseDeferred, E::closeSignal, S::closeAskedDuringSpin, "dismiss"},
    {&kCloseDeferred, E::windowSystemGone, S::closed, "stop end1"},
    {&kCloseDeferred, E::spinStarted, S::closeAskedDuringSpin, "-"},
    {&kCloseDeferred, E::spinPaid, S::closing, "write restore stop"},
    {&kCloseDeferred, E::recordChanged, S::closeAskedDuringSpin, "-"},
    {&kCloseDeferred, E::recordWritten, S::closeAskedDuringSpin, "-"},
    {&kCloseDeferred, E::writeFailed, S::closeAskedDuringSpin, "-"},

    // While the last write runs (and while its failure is being reported)
    // nothing is written again; a signal only dismisses the report's box.
    {&kClosing, E::recordRead, S::closing, "-"},
    {&kClosing, E::exitMenu, S::closing, "-"},
    {&kClosing, E::closeRequest, S::closing, "-"},
    {&kClosing, E::closeSignal, S::closing, "dismiss"},
    {&kClosing, E::windowSystemGone, S::closed, "end1"},
    {&kClosing, E::spinStarted, S::closing, "-"},
    {&kClosing, E::spinPaid, S::closing, "-"},
    {&kClosing, E::recordChanged, S::closing, "-"},
    {&kClosing, E::recordWritten, S::closed, "-"},
    {&kClosing, E::writeFailed, S::closing, "runTimeError inABox end1"},

    // The main window has gone; only an open pay table can keep the process.
    {&kClosed, E::recordRead, S::closed, "-"},
    {&kClosed, E::exitMenu, S::closed, "-"},
    {&kClosed, E::closeRequest, S::closed, "-"},
    {&kClosed, E::closeSignal, S::closed, "end0"},
    {&kClosed, E::windowSystemGone, S::closed, "end1"},
    {&kClosed, E::spinStarted, S::closed, "-"},
    {&kClosed, E::spinPaid, S::closed, "-"},
    {&kClosed, E::recordChanged, S::closed, "-"},
    {&kClosed, E::recordWritten, S::closed, "-"},
    {&kClosed, E::writeFailed, S::closed, "-"},
};

ShutdownMachine reach(const Start& start) {
    ShutdownMachine m;
    for (ShutdownEvent e : start.path) m.on(e);
    return m;
}

class StateByEvent : public testing::TestWithParam<Row> {};

TEST_P(StateByEvent, givesTheNextStateAndItsActions) {
    const Row& row = GetParam();
    ShutdownMachine m = reach(*row.start);
    const ShutdownActions actions = m.on(row.event);
    EXPECT_EQ(nameOf(m.state()), std::string(nameOf(row.next)));
    EXPECT_EQ(describe(actions), row.actions);
}

INSTANTIATE_TEST_SUITE_P(Table, StateByEvent, testing::ValuesIn(kTable),
                         [](const testing::TestParamInfo<Row>& p) {
                             return std::string(p.param.start->name) + "_" + nameOf(p.param.event);
                         });

// Every way out from where it is asked, followed to its end: the last write
// succeeds or fails. A request granted at once is closed by the window layer
// itself; one deferred past a spin is closed by the program. Once a signal has
// asked, or the server has gone, no box waits for a person.
struct Ending {
    const char* name;
    std::vector<ShutdownEvent> path;  // ends with the write asked for
    const char* written;
    const char* failed;
};

const Ending kEndings[] = {
    {"closeBoxAtRest", {E::recordRead, E::closeRequest}, "-", "runTimeError inABox end1"},
    {"closeBoxInASpin", {E::recordRead, E::spinStarted, E::closeRequest, E::spinPaid}, "closeWindow",
     "runTimeError inABox end1"},
    {"exitMenuAtRest", {E::recordRead, E::exitMenu}, "end0", "runTimeError inABox end1"},
    {"exitMenuInASpin", {E::recordRead, E::spinStarted, E::exitMenu, E::spinPaid}, "end0",
     "runTimeError inABox end1"},
    {"signalAtRest", {E::recordRead, E::closeSignal}, "end0", "runTimeError end1"},
    {"signalInASpin", {E::recordRead, E::spinStarted, E::closeSignal, E::spinPaid}, "end0", "runTimeError end1"},
    // The stronger way wins: the exit over the close box, a signal over both.
    {"closeBoxThenExitInASpin", {E::recordRead, E::spinStarted, E::closeRequest, E::exitMenu, E::spinPaid}, "end0",
     "runTimeError inABox end1"},
    {"exitThenSignalInASpin", {E::recordRead, E::spinStarted, E::exitMenu, E::closeSignal, E::spinPaid}, "end0",
     "runTimeError end1"},
    {"signalThenCloseBoxInASpin", {E::recordRead, E::spinStarted, E::closeSignal, E::closeRequest, E::spinPaid},
     "end0", "runTimeError end1"},
    {"windowSystemGoneAtRest", {E::recordRead, E::windowSystemGone}, "end1", "runTimeError end1"},
};

class WayOut : public testing::TestWithParam<Ending> {};

TEST_P(WayOut, endsAsItsCauseSaysOnceTheLastWriteIsDone) {
    const Ending& c = GetParam();
    for (bool ok : {true, false}) {
        SCOPED_TRACE(ok ? "written" : "failed");
        ShutdownMachine m;
        ShutdownActions last;
        for (ShutdownEvent e : c.path) last = m.on(e);
        ASSERT_TRUE(last.writeRecord);
        EXPECT_EQ(describe(m.on(ok ? E::recordWritten : E::writeFailed)), ok ? c.written : c.failed);
        EXPECT_FALSE(m.spinning());
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, WayOut, testing::ValuesIn(kEndings),
                         [](const testing::TestParamInfo<Ending>& p) { return std::string(p.param.name); });

// A report's box open at exit: a signal dismisses it, and the end that
// follows is the failure's.
TEST(ShutdownMachine, signalDuringTheRunTimeErrorBoxDismissesItAndTheStatusStays1) {
    ShutdownMachine m;
    m.on(E::recordRead);
    m.on(E::exitMenu);
    EXPECT_EQ(describe(m.on(E::writeFailed)), "runTimeError inABox end1");
    EXPECT_EQ(describe(m.on(E::closeSignal)), "dismiss");
    EXPECT_EQ(m.state(), ShutdownState::closing);
    EXPECT_FALSE(m.boxesMayWait());
}

TEST(ShutdownMachine, aFailedWriteDuringPlayIsSaidOnceAndPlayGoesOn) {
    ShutdownMachine m;
    m.on(E::recordRead);
    EXPECT_EQ(describe(m.on(E::writeFailed)), "playError");
    for (ShutdownEvent e : {E::recordChanged, E::spinStarted, E::spinPaid})
        EXPECT_EQ(m.on(e).report, ErrorReport::none) << nameOf(e);
    EXPECT_EQ(describe(m.on(E::writeFailed)), "-");
    EXPECT_EQ(m.state(), ShutdownState::running);
    // At exit the failure is a run-time error again.
    m.on(E::closeRequest);
    EXPECT_EQ(describe(m.on(E::writeFailed)), "runTimeError inABox end1");
}

TEST(ShutdownMachine, boxesMayWaitUntilASignalAsks) {
    for (const Start* start : {&kStarting, &kAtRest, &kInASpin, &kCloseDeferred, &kClosing, &kClosed}) {
        SCOPED_TRACE(start->name);
        ShutdownMachine m = reach(*start);
        EXPECT_TRUE(m.boxesMayWait());
        m.on(E::closeSignal);
        EXPECT_FALSE(m.boxesMayWait());
    }
}

}  // namespace
