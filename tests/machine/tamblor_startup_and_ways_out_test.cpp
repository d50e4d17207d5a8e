// Start-up, the two ways out and the record they write.
#include <gtest/gtest.h>

#include <string>
#include <vector>
#include "machine/first_run_message.h"
#include "tests/fakes/play_rig.h"

namespace {

using machine::Label;
using machine::MeterRecord;
using machine::Panel;
using machine::StatsFileError;
using fakes::PlayRig;

// Runs Form_Load, Form_QueryUnload and mnuexit_Click against a fake stats file, window and sound.
// Start-up loads the clips, reads the meter record into the machine state, shows the bank, asks
// for a speed if the stored setting is 0, and centres the window. Both ways out write that state
// back, restore the display and then stop the sound; the exit menu also ends the process. The
// 24-byte record is all that links one run to the next, so several tests compare it field by
// field.
TEST(Startup, firstRunWithoutAFileLoadsTheClipsAsksForASpeedAndCentres) {
    PlayRig rig;
    rig.ui.winWidth = 9000;
    rig.ui.winHeight = 6000;
    rig.ui.scrWidth = 12000;
    rig.ui.scrHeight = 9000;
    rig.game.Form_Load();

    ASSERT_EQ(rig.resources.loaded.size(), 18u);
    // The ids are consecutive and loaded in ascending order, from 101 to 118.
    for (int k = 0; k < 18; ++k) EXPECT_EQ(rig.resources.loaded[static_cast<size_t>(k)], "RESOURCE_ID_" + std::to_string(101 + k));
    const machine::MachineState& s = rig.state();
    // Band k holds clip 100 + k, so 101 to 116 go to the wins and the last two to the reel stop
    // and the spin start. Band 0 has no clip and must stay empty.
    for (int band = 1; band <= 16; ++band)
        EXPECT_EQ(std::string(s.winSounds[static_cast<size_t>(band)].begin(), s.winSounds[static_cast<size_t>(band)].end()),
                  "RESOURCE_ID_" + std::to_string(100 + band));
    EXPECT_TRUE(s.winSounds[0].empty());
    EXPECT_EQ(std::string(s.reelStopSound.begin(), s.reelStopSound.end()), "RESOURCE_ID_117");
    EXPECT_EQ(std::string(s.spinStartSound.begin(), s.spinStartSound.end()), "RESOURCE_ID_118");

    EXPECT_EQ(rig.file.reads, 1);
    // Reading alone makes the file exist; no record is written for it yet.
    EXPECT_TRUE(rig.file.exists);
    EXPECT_EQ(rig.file.writes, 0);  // the empty file is first written at the first change
    // The bet cost has its start value although nothing is chosen yet, which the multiplier of 0
    // shows.
    EXPECT_EQ(s.betCost, 25);
    EXPECT_EQ(s.betMultiplier, 0);
    // The full sequence: the bank first, the message before the panel, the move last. Each offset
    // is half the spare room, (12000 - 9000) / 2 and (9000 - 6000) / 2, both 1500.
    EXPECT_EQ(rig.ui.log, (std::vector<std::string>{"caption PANELBANK 0", "mousepointer default",
                                                    "message " + std::string(machine::kFirstRunTitle),
                                                    "panel panspeed show", "movewindow 1500.000000 1500.000000"}));
    ASSERT_EQ(rig.ui.messages.size(), 1u);
    EXPECT_EQ(rig.ui.messages[0].text, machine::kFirstRunText);
    EXPECT_EQ(rig.ui.panelCaption[Panel::panspeed], "<<Faster   Slower>>");
    EXPECT_EQ(rig.ui.slider, 2);
}

TEST(Startup, panelIsShownOnlyAfterTheMessageIsDismissed) {
    PlayRig rig;
    // Starts as true so that the test also fails if no message is shown and the callback never
    // runs.
    bool panelDuringMessage = true;
    rig.ui.onMessage = [&](const auto&) { panelDuringMessage = rig.ui.panelVisible[Panel::panspeed]; };
    rig.game.Form_Load();
    EXPECT_FALSE(panelDuringMessage);
    EXPECT_TRUE(rig.ui.panelVisible[Panel::panspeed]);
}

struct RecordCase {
    // Raw file contents, which may be shorter than a full record.
    std::vector<uint8_t> bytes;
    MeterRecord expected;
    const char* panelbank;
    bool firstRun;
};

class StartupRecord : public testing::TestWithParam<RecordCase> {};

TEST_P(StartupRecord, fillsTheMetersAsStoredAndTestsForExactlyZeroSpeed) {
    const RecordCase& c = GetParam();
    PlayRig rig;
    rig.file.bytes = c.bytes;
    rig.game.Form_Load();
    EXPECT_EQ(machine::meterRecordOf(rig.state()), c.expected);
    EXPECT_EQ(rig.ui.captions[Label::PANELBANK], c.panelbank);
    // One message or none: only a speed setting of exactly 0 counts as a first run.
    EXPECT_EQ(rig.ui.messages.size(), c.firstRun ? 1u : 0u);
    EXPECT_EQ(rig.ui.panelVisible[Panel::panspeed], c.firstRun);
}

// The order follows MeterRecord's fields, as the values go straight into its aggregate
// initialisation.
MeterRecord rec(int32_t games, int32_t credit, int32_t won, int32_t wagered, int16_t setting, int16_t step,
                int32_t invested) {
    return {games, credit, won, wagered, setting, step, invested};
}

std::vector<uint8_t> bytesOf(const MeterRecord& r) {
    auto b = machine::packMeterRecord(r);
    return {b.begin(), b.end()};
}

// Bytes absent from a short file read as zero, and numbers are little-endian: 34 12 gives 0x1234,
// or 4660. A setting of -1 counts as chosen, while 900 games with a setting of 0 still ask for a
// speed.
INSTANTIATE_TEST_SUITE_P(
    Files, StartupRecord,
    testing::Values(
        RecordCase{{}, {}, "0", true},
        // six bytes: gamesPlayed and the low half of credit
        RecordCase{{0x05, 0x00, 0x00, 0x00, 0x34, 0x12}, rec(5, 0x1234, 0, 0, 0, 0, 0), "4660", true},
        RecordCase{bytesOf(rec(7, -40, 3, 9, 5, 300, 60)), rec(7, -40, 3, 9, 5, 300, 60), "-40", false},
        RecordCase{bytesOf(rec(0, 100, 0, 0, -1, 0, 100)), rec(0, 100, 0, 0, -1, 0, 100), "100", false},
        RecordCase{bytesOf(rec(900, 5, 0, 0, 0, 0, 0)), rec(900, 5, 0, 0, 0, 0, 0), "5", true}));

struct CentreCase {
    int32_t scrW, scrH, winW, winH;
    double left, top;
};

class Centring : public testing::TestWithParam<CentreCase> {};

TEST_P(Centring, halvesTheDifferenceTowardZero) {
    const CentreCase& c = GetParam();
    PlayRig rig;
    // A stored speed keeps the first-run message and panel out of these cases.
    rig.setRecord(rec(0, 0, 0, 0, 2, 300, 0));
    rig.ui.scrWidth = c.scrW;
    rig.ui.scrHeight = c.scrH;
    rig.ui.winWidth = c.winW;
    rig.ui.winHeight = c.winH;
    rig.game.Form_Load();
    EXPECT_EQ(rig.ui.winLeft, c.left);
    EXPECT_EQ(rig.ui.winTop, c.top);
}

// An odd difference loses its half toward zero: 9000 - 9105 = -105 gives -52, and 9000 - 9001 = -1
// gives 0. The last case needs more than 32 bits, as INT32_MAX - INT32_MIN is 4294967295 before it
// is halved.
INSTANTIATE_TEST_SUITE_P(Sizes, Centring,
                         testing::Values(CentreCase{12000, 9000, 9000, 6000, 1500, 1500},
                                         CentreCase{9000, 9000, 9105, 9001, -52, 0},
                                         CentreCase{9795, 7861, 9795, 7860, 0, 0},
                                         CentreCase{INT32_MAX, INT32_MIN, INT32_MIN, INT32_MAX,
                                                    2147483647.0, -2147483647.0}));

TEST(Startup, unreadableFilePropagatesBeforeAnythingShows) {
    PlayRig rig;
    rig.file.failRead = true;
    EXPECT_THROW(rig.game.Form_Load(), StatsFileError);
    EXPECT_TRUE(rig.ui.messages.empty());
    // The file is read before the first call that the fake logs, so not even the bank caption
    // appears.
    EXPECT_TRUE(rig.ui.log.empty());
}

TEST(Shutdown, closeRequestWritesTheRecordRestoresTheDisplayStopsTheSoundAndIsGranted) {
    PlayRig rig;
    // Six bytes longer than a record, with a filler that shows whether the tail is left alone.
    rig.file.bytes.assign(30, 0xAB);
    rig.game.Form_Load();
    machine::MachineState& s = rig.state();
    // Set directly, with negative and large values, so that each field's sign and width must
    // survive the packing.
    s.gamesPlayed = 3;
    s.credit = 55;
    s.totalWon = -1;
    s.totalWagered = 75;
    s.speedSetting = 0;
    s.speedStep = -7;
    s.totalInvested = 1 << 30;
    // False means that nothing objects to closing.
    EXPECT_FALSE(rig.game.Form_QueryUnload());
    EXPECT_EQ(rig.file.writes, 1);
    ASSERT_EQ(rig.file.bytes.size(), 30u);
    machine::RecordBytes written{};
    // Only the first 24 bytes are the record; the loop below checks that the other six keep their
    // filler.
    std::copy_n(rig.file.bytes.begin(), 24, written.begin());
    EXPECT_EQ(machine::unpackMeterRecord(written), rec(3, 55, -1, 75, 0, -7, 1 << 30));
    for (size_t i = 24; i < 30; ++i) EXPECT_EQ(rig.file.bytes[i], 0xAB);
    EXPECT_EQ(rig.restores, 1);
    // The rig notes both counts at the moment of the restore: the write is already done, the sound
    // not yet stopped.
    EXPECT_EQ(rig.writesAtRestore, 1);
    EXPECT_EQ(rig.stopsAtRestore, 0);
    EXPECT_EQ(rig.sound.stops, 1);
    EXPECT_FALSE(rig.ui.processEnded);
    EXPECT_FALSE(rig.ui.mainWindowClosed);  // the window layer closes it

    // Another close request finds the record written and writes nothing.
    EXPECT_FALSE(rig.game.Form_QueryUnload());
    EXPECT_EQ(rig.file.writes, 1);
    EXPECT_EQ(rig.restores, 1);
}

TEST(Shutdown, exitMenuRunsTheSameStepsThenEndsTheProcess) {
    PlayRig rig;
    rig.start(80, 3, 270);
    rig.game.mnuexit_Click();
    EXPECT_EQ(rig.file.writes, 1);
    EXPECT_EQ(rig.restores, 1);
    EXPECT_EQ(rig.sound.stops, 1);
    EXPECT_TRUE(rig.ui.processEnded);
    EXPECT_EQ(rig.ui.log.back(), "end process");
}

// A person asked to leave: the report waits for them in a box, then the
// program ends with status 1.
TEST(Shutdown, failedWriteStillRestoresAndStopsThenReportsARunTimeErrorAndEndsWithStatus1) {
    // Both ways out must treat a failed write alike, although only the exit menu ends the process
    // after a good one.
    for (bool viaExit : {false, true}) {
        SCOPED_TRACE(viaExit ? "exit menu" : "close request");
        PlayRig rig;
        rig.start();
        rig.file.failWrite = true;
        if (viaExit) {
            rig.game.mnuexit_Click();
        } else {
            rig.game.Form_QueryUnload();
        }
        EXPECT_EQ(rig.restores, 1);
        EXPECT_EQ(rig.sound.stops, 1);
        // The last three entries fix the order: the display is restored before the box opens, and
        // the process ends only after it.
        const std::vector<std::string> tail(rig.ui.log.end() - 3, rig.ui.log.end());
        EXPECT_EQ(tail, (std::vector<std::string>{"restore resolution", "error in a box", "end process"}));
        ASSERT_EQ(rig.ui.errors.size(), 1u);
        EXPECT_EQ(rig.ui.errors[0].text, "Run-time error: slotondrel.qzv: cannot write: No space left on device");
        EXPECT_EQ(rig.ui.endStatus, 1);
        EXPECT_FALSE(rig.ui.mainWindowClosed);
    }
}

TEST(Shutdown, secondRunStartsFromTheFirstRunsExit) {
    PlayRig first;
    first.start(0, 0, 0);
    first.ui.slider = 5;
    first.game.Slider1_Change();
    first.game.COINSIN_Click();
    first.game.line_Click(1);
    first.queue(fakes::noWinStops());
    first.game.play_Click(2);
    ASSERT_EQ(first.state().gamesPlayed, 1);
    EXPECT_FALSE(first.game.Form_QueryUnload());

    PlayRig second;
    // Only the bytes pass between the rigs, so whatever the second run knows must have come from
    // the record.
    second.file.bytes = first.file.bytes;
    second.game.Form_Load();
    EXPECT_EQ(machine::meterRecordOf(second.state()), machine::meterRecordOf(first.state()));
    EXPECT_EQ(second.state().credit, 18);
    EXPECT_EQ(second.state().speedStep, 210);
    // The record has no field for the bet, so it returns to its start value, while the step of 210
    // for speed 5 is kept.
    EXPECT_EQ(second.state().betCost, 25);
    EXPECT_TRUE(second.ui.messages.empty());
}

}  // namespace
