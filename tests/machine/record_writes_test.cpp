// The record follows play: each change at rest is written as it happens, a
// failed write during play is said once, and the ways from outside (a
// signal, the display server going away, another copy) keep what was paid.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>
#include "tests/fakes/play_rig.h"

namespace {

using machine::MeterRecord;
using fakes::PlayRig;

MeterRecord recordInFile(const PlayRig& rig) {
    machine::RecordBytes bytes{};
    for (size_t i = 0; i < bytes.size() && i < rig.file.bytes.size(); ++i) bytes[i] = rig.file.bytes[i];
    return machine::unpackMeterRecord(bytes);
}

struct Step {
    const char* name;
    std::function<void(PlayRig&)> act;
    int writes;  // 1: the record holds the state after it; 0: the file is untouched
};

std::ostream& operator<<(std::ostream& os, const Step& s) { return os << s.name; }

const Step kSteps[] = {
    {"coins", [](PlayRig& r) { r.game.COINSIN_Click(); }, 1},
    {"collect", [](PlayRig& r) { r.game.mnuzerocredit_Click(); }, 1},
    {"speed", [](PlayRig& r) { r.ui.slider = 6; r.game.Slider1_Change(); }, 1},
    {"spinWithoutAWin",
     [](PlayRig& r) {
         r.queue(fakes::noWinStops());
         r.game.play_Click(1);
     },
     1},
    {"spinThatWins",
     [](PlayRig& r) {
         r.queue(fakes::findStops([](float w) { return w >= 5 && w < 60; }));
         r.game.play_Click(1);
     },
     1},
    // Three voided draws and the accepted one: one spin, one write.
    {"voidedRunThenAccepted",
     [](PlayRig& r) {
         r.state().totalWon = 95;  // a return above 90 % voids the big wins
         r.state().totalWagered = 100;
         const fakes::Stops big = fakes::findStops([](float w) { return w >= 63; });
         for (int i = 0; i < 3; ++i) r.queue(big);
         r.queue(fakes::noWinStops());
         r.game.play_Click(1);
     },
     1},
    {"playRefusedForCredit",
     [](PlayRig& r) {
         r.state().credit = 3;
         r.game.play_Click(5);
     },
     0},
    {"lineAndDetails",
     [](PlayRig& r) {
         r.game.line_Click(2);
         r.game.mnudetails_Click();
     },
     0},
};

class RecordAtRest : public testing::TestWithParam<Step> {};

TEST_P(RecordAtRest, isWrittenOnceWhenTheRecordChangesAndHoldsTheState) {
    PlayRig rig;
    rig.start(1000);
    rig.file.bytes.resize(30, 0xEE);  // bytes after the 24th are kept by every write
    GetParam().act(rig);
    EXPECT_EQ(rig.file.writes, GetParam().writes);
    if (GetParam().writes > 0) {
        EXPECT_EQ(recordInFile(rig), machine::meterRecordOf(rig.state()));
    }
    EXPECT_EQ(rig.file.bytes.size(), 30u);
    EXPECT_EQ(rig.file.bytes.back(), 0xEE);
    EXPECT_TRUE(rig.ui.errors.empty());
    EXPECT_FALSE(rig.ui.processEnded);
}

INSTANTIATE_TEST_SUITE_P(Steps, RecordAtRest, testing::ValuesIn(kSteps),
                         [](const testing::TestParamInfo<Step>& p) { return std::string(p.param.name); });

TEST(RecordWrites, failureDuringPlayIsSaidOnceOnStderrAndPlayGoesOn) {
    PlayRig rig;
    rig.start(1000);
    rig.file.failWrite = true;
    rig.game.COINSIN_Click();
    rig.queue(fakes::noWinStops());
    rig.game.play_Click(1);
    rig.game.mnuzerocredit_Click();
    EXPECT_EQ(rig.file.writes, 3);
    ASSERT_EQ(rig.ui.errors.size(), 1u);
    EXPECT_FALSE(rig.ui.errors[0].inABox);
    EXPECT_EQ(rig.ui.errors[0].text.rfind("slotondrel.qzv: cannot write: No space left on device", 0), 0u)
        << rig.ui.errors[0].text;
    EXPECT_EQ(rig.state().gamesPlayed, 1);
    EXPECT_FALSE(rig.ui.processEnded);

    // Space again: the next change writes everything that was kept in memory.
    rig.file.failWrite = false;
    rig.game.COINSIN_Click();
    EXPECT_EQ(recordInFile(rig), machine::meterRecordOf(rig.state()));
    EXPECT_EQ(recordInFile(rig).gamesPlayed, 1);
}

struct SignalCase {
    const char* name;
    bool failWrite;
    const char* error;  // "" for none
    int status;
};

class SignalAtRest : public testing::TestWithParam<SignalCase> {};

// Nobody waits at the screen: no box, and a failed write is status 1.
TEST_P(SignalAtRest, writesRestoresStopsAndEndsWithoutABox) {
    const SignalCase& c = GetParam();
    PlayRig rig;
    rig.start(1000);
    rig.file.failWrite = c.failWrite;
    rig.game.closeSignal();
    EXPECT_EQ(rig.file.writes, 1);
    EXPECT_EQ(rig.restores, 1);
    EXPECT_EQ(rig.sound.stops, 1);
    EXPECT_EQ(rig.ui.endStatus, c.status);
    EXPECT_EQ(rig.ui.log.back(), "end process");
    EXPECT_TRUE(rig.ui.messages.empty());
    if (*c.error == '\0') {
        EXPECT_TRUE(rig.ui.errors.empty());
    } else {
        ASSERT_EQ(rig.ui.errors.size(), 1u);
        EXPECT_EQ(rig.ui.errors[0], (fakes::FakeToolkit::Error{c.error, false}));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Writes, SignalAtRest,
    testing::Values(
        SignalCase{"written", false, "", 0},
        SignalCase{"failed", true, "Run-time error: slotondrel.qzv: cannot write: No space left on device", 1}),
    [](const testing::TestParamInfo<SignalCase>& p) { return std::string(p.param.name); });

// A box opened at a yield holds the spin; the signal dismisses it, the spin
// is finished and paid, and only then does the program end. A box asked for
// after the signal never opens.
TEST(RecordWrites, signalWhileABoxHoldsASpinDismissesItAndTheSpinIsPaidFirst) {
    PlayRig rig;
    machine::MeterRecord start;
    start.gamesPlayed = 4;  // so the details box has something to show
    start.totalWagered = 100;
    start.credit = 1000;
    start.totalInvested = 1100;
    start.speedSetting = 2;
    start.speedStep = 300;
    rig.setRecord(start);
    rig.game.Form_Load();
    rig.queue(fakes::noWinStops());
    bool paidWhileTheBoxWasOpen = true;
    rig.ui.onMessage = [&](const auto&) {
        rig.game.closeSignal();
        paidWhileTheBoxWasOpen = rig.state().gamesPlayed != 4 || rig.ui.processEnded;
    };
    rig.ui.onYield = [&] {
        if (rig.ui.yields == 2) rig.game.mnudetails_Click();
        if (rig.ui.yields == 3) rig.game.mnudetails_Click();  // after the signal: no box
    };
    rig.game.play_Click(1);

    EXPECT_FALSE(paidWhileTheBoxWasOpen);
    EXPECT_EQ(rig.ui.messages.size(), 1u);
    EXPECT_EQ(rig.ui.dismissals, 1);
    EXPECT_EQ(rig.state().gamesPlayed, 5);
    EXPECT_EQ(rig.file.writes, 1);
    EXPECT_EQ(recordInFile(rig), machine::meterRecordOf(rig.state()));
    EXPECT_EQ(rig.ui.endStatus, 0);
    EXPECT_EQ(rig.ui.log.back(), "end process");
}

TEST(RecordWrites, windowSystemGoneAtRestWritesOnceMoreAndEndsWithStatus1) {
    PlayRig rig;
    rig.start(1000);
    rig.game.COINSIN_Click();
    rig.game.windowSystemGone();
    EXPECT_EQ(rig.file.writes, 2);
    EXPECT_EQ(recordInFile(rig).credit, 1020);
    EXPECT_EQ(rig.restores, 0);
    EXPECT_EQ(rig.sound.stops, 1);
    EXPECT_EQ(rig.ui.endStatus, 1);
}

// A second copy on a record another copy holds: nothing shows and nothing
// is written.
TEST(RecordWrites, recordInUseStopsLoadBeforeAnythingShowsAndNothingIsWritten) {
    PlayRig rig;
    rig.file.bytes = {1, 2, 3};
    rig.file.inUse = true;
    EXPECT_THROW(rig.game.Form_Load(), machine::StatsFileInUse);
    EXPECT_TRUE(rig.ui.log.empty());
    EXPECT_TRUE(rig.ui.messages.empty());
    EXPECT_EQ(rig.file.writes, 0);
    EXPECT_EQ(rig.file.bytes, (std::vector<uint8_t>{1, 2, 3}));
}

// A signal that comes before the record has been read (the window is still
// being built) ends the program at once: nothing has changed to be kept.
TEST(RecordWrites, signalBeforeTheRecordIsReadEndsAtOnceWithoutWriting) {
    PlayRig rig;
    rig.file.bytes = {1, 2, 3};
    rig.game.closeSignal();
    EXPECT_EQ(rig.file.writes, 0);
    EXPECT_EQ(rig.restores, 0);
    EXPECT_EQ(rig.ui.endStatus, 0);
}

}  // namespace
