// Input: a 24-byte statistics record, then a script. Each script byte is an
// event (low four bits) with a parameter (high four bits); at every yield of
// a spin the next byte says how many events run nested there. The draw takes
// its values from the script too, and once the script is spent it draws a
// spin that wins nothing, so a run of voids always ends. A run ends where the
// program would: the process ended or the main window closed.
//
// Checked as it runs, after every event at rest: the meters balance
// (credit - totalInvested + totalWagered - totalWon stays what it was), the
// credit never falls below 0 through play, gamesPlayed and totalWagered move
// only by one allowed stake, and the file holds the record; nothing is
// written inside a spin. Checked at the end: the file keeps every paid spin.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include "machine/meter_record.h"
#include "tests/fakes/display_rig.h"

namespace {

struct Script {
    const uint8_t* data;
    size_t size;
    size_t at = 0;
    bool empty() const { return at >= size; }
    uint8_t next() { return empty() ? 0 : data[at++]; }
};

// Stops of a spin without any win at every betCost, found once.
fakes::Stops quietStops() {
    for (int a = 1; a <= 22; ++a)
        for (int b = 1; b <= 22; ++b)
            for (int c = 1; c <= 22; ++c) {
                const fakes::Stops s{a, b, c, 1, 1};
                bool quiet = true;
                for (const int16_t cost : std::array<int16_t, 5>{1, 3, 7, 15, 25})
                    quiet &= fakes::unitWinOf(s, cost) == 0.0f;
                if (quiet) return s;
            }
    std::abort();
}

class ScriptedRandom : public machine::RandomSource {
public:
    explicit ScriptedRandom(Script& script) : script_(script), quiet_(quietStops()) {}
    void reseed() override {}
    float next() override {
        const int reel = draws_++ % 5;
        if (!script_.empty()) return static_cast<float>(script_.next()) / 256.0f;
        return (static_cast<float>(quiet_[static_cast<size_t>(reel)]) - 0.5f) / 22.0f;
    }

private:
    Script& script_;
    fakes::Stops quiet_;
    int draws_ = 0;
};

void check(bool ok) {
    if (!ok) __builtin_trap();
}

bool atAnEnd(int32_t v) { return v == std::numeric_limits<int32_t>::max() || v == std::numeric_limits<int32_t>::min(); }

// A stake of the bet tables: betCost x betMultiplier.
bool allowedStake(int64_t stake) {
    for (int64_t cost : {1, 3, 7, 15, 25})
        for (int64_t multiplier : {1, 2, 5, 10, 20})
            if (stake == cost * multiplier) return true;
    return false;
}

class Run {
public:
    Run(const uint8_t* data, size_t size) : script_{data, size}, rig_(script_) {
        machine::RecordBytes record{};
        for (size_t i = 0; i < record.size() && !script_.empty(); ++i) record[i] = script_.next();
        rig_.file.bytes.assign(record.begin(), record.end());
        rig_.ui.onYield = [this] { atYield(); };
    }

    void go() {
        rig_.game.Form_Load();
        balance_ = balanceOf(state());
        while (!script_.empty() && !over()) {
            const machine::MachineState before = state();
            const int writes = rig_.file.writes;
            spinStart_.reset();
            event(script_.next());
            check(!rig_.game.spinRunning());
            checkStep(before, writes);
            rig_.ui.moves.clear();
            rig_.ui.log.clear();
            rig_.sound.log.clear();
            rig_.sound.played.clear();
        }
        checkEnd();
    }

private:
    const machine::MachineState& state() const { return rig_.game.state(); }
    bool over() const { return rig_.ui.processEnded || rig_.ui.mainWindowClosed || windowClosed_; }
    static int64_t balanceOf(const machine::MachineState& s) {
        return int64_t{s.credit} - s.totalInvested + s.totalWagered - s.totalWon;
    }
    // A meter that stopped at an end of its range no longer balances; the
    // checks start again from there.
    static bool saturated(const machine::MachineState& s) {
        return atAnEnd(s.credit) || atAnEnd(s.totalInvested) || atAnEnd(s.totalWagered) || atAnEnd(s.totalWon) ||
               atAnEnd(s.gamesPlayed);
    }
    machine::MeterRecord inFile() const {
        machine::RecordBytes bytes{};
        for (size_t i = 0; i < bytes.size() && i < rig_.file.bytes.size(); ++i) bytes[i] = rig_.file.bytes[i];
        return machine::unpackMeterRecord(bytes);
    }

    void checkStep(const machine::MachineState& before, int writesBefore) {
        const machine::MachineState& now = state();
        if (saturated(now) || saturated(before)) {
            balance_ = balanceOf(now);
        } else {
            check(balanceOf(now) == balance_);
            const int64_t games = int64_t{now.gamesPlayed} - before.gamesPlayed;
            const int64_t wagered = int64_t{now.totalWagered} - before.totalWagered;
            check((games == 0 && wagered == 0) ||
                  (games == 1 && allowedStake(wagered) && wagered == int64_t{now.betCost} * now.betMultiplier));
        }
        if (now.credit < before.credit) check(now.credit >= 0);

        if (rig_.file.writes != writesBefore) fileCurrent_ = !rig_.file.failWrite;
        if (fileCurrent_ && !lostInFlight_) check(inFile() == machine::meterRecordOf(now));
    }

    // Every end keeps the whole state, the paid spin included, unless the
    // display server went away inside a spin: the file then keeps the
    // record from before that spin, never a half-settled one.
    void checkEnd() {
        if (!over() || !fileCurrent_) return;
        check(inFile() == (lostInFlight_ ? *lostInFlight_ : machine::meterRecordOf(state())));
    }

    void atYield() {
        check(rig_.game.spinRunning());
        if (!spinStart_) spinStart_ = machine::meterRecordOf(state());
        const int writes = rig_.file.writes;
        const int games = state().gamesPlayed;
        const int32_t credit = state().credit;
        for (int n = script_.next() % 4; n > 0 && !script_.empty(); --n) {
            const bool ended = rig_.ui.processEnded;
            event(script_.next());
            if (!ended && rig_.ui.processEnded && rig_.ui.endStatus == 1) lostInFlight_ = spinStart_;
        }
        check(rig_.file.writes == writes);
        check(state().gamesPlayed == games);
        // Nothing nested takes the credit below 0 from under the spin.
        if (state().credit < credit) check(state().credit >= 0);
    }

    void event(uint8_t byte) {
        const int param = byte >> 4;
        const auto index = static_cast<int16_t>(param % 7 - 1);  // -1..5: also no button's index
        switch (byte & 0x0F) {
            case 0: rig_.game.play_Click(index); break;
            case 1: rig_.game.line_Click(index); break;
            case 2: rig_.game.COINSIN_Click(); break;
            case 3: rig_.game.mnuzerocredit_Click(); break;
            case 4: rig_.game.mnudetails_Click(); break;
            case 5:
                rig_.ui.slider = param - 4;  // -4..11: the fake slider does not clamp
                rig_.game.Slider1_Change();
                break;
            case 6: rig_.game.Slider1_Click(); break;
            case 7: rig_.game.mnuadjustspeed_Click(); break;
            case 8: rig_.tick(machine::Timer::Timerkrell); break;
            case 9: rig_.tick(machine::Timer::Timerscatter); break;
            case 10: rig_.tick(machine::Timer::timerballflash); break;
            case 11: rig_.tick(machine::Timer::Timerflash); break;
            case 12:
                // Granted, the window layer closes the window.
                if (!rig_.game.Form_QueryUnload()) windowClosed_ = true;
                break;
            case 13: rig_.game.mnuexit_Click(); break;
            case 15:
                switch (param % 3) {
                    case 0: rig_.game.closeSignal(); break;
                    case 1: rig_.game.windowSystemGone(); break;
                    default: rig_.file.failWrite = !rig_.file.failWrite; break;
                }
                break;
            default:
                for (int i = 0; i < 20; ++i) rig_.game.COINSIN_Click();
                rig_.game.play_Click(index);
                break;
        }
    }

    Script script_;
    fakes::DisplayRigWith<ScriptedRandom> rig_;
    int64_t balance_ = 0;
    bool fileCurrent_ = true;  // no write has failed since the last one that succeeded
    bool windowClosed_ = false;
    std::optional<machine::MeterRecord> spinStart_;     // the record as the running spin began
    std::optional<machine::MeterRecord> lostInFlight_;  // the process ended inside a spin: what the file keeps
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Run(data, size).go();
    return 0;
}
