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
#include "tests/fakes/play_rig.h"
#include "windisplay/win_display.h"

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
        file_.bytes.assign(record.begin(), record.end());
        ui_.onYield = [this] { atYield(); };
    }

    void go() {
        game_.Form_Load();
        balance_ = balanceOf(state());
        while (!script_.empty() && !over()) {
            const machine::MachineState before = state();
            const int writes = file_.writes;
            spinStart_.reset();
            event(script_.next());
            check(!game_.spinRunning());
            checkStep(before, writes);
            ui_.moves.clear();
            ui_.log.clear();
            sound_.log.clear();
            sound_.played.clear();
        }
        checkEnd();
    }

private:
    const machine::MachineState& state() const { return game_.state(); }
    bool over() const { return ui_.processEnded || ui_.mainWindowClosed || windowClosed_; }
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
        for (size_t i = 0; i < bytes.size() && i < file_.bytes.size(); ++i) bytes[i] = file_.bytes[i];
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

        if (file_.writes != writesBefore) fileCurrent_ = !file_.failWrite;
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
        check(game_.spinRunning());
        if (!spinStart_) spinStart_ = machine::meterRecordOf(state());
        const int writes = file_.writes;
        const int games = state().gamesPlayed;
        const int32_t credit = state().credit;
        for (int n = script_.next() % 4; n > 0 && !script_.empty(); --n) {
            const bool ended = ui_.processEnded;
            event(script_.next());
            if (!ended && ui_.processEnded && ui_.endStatus == 1) lostInFlight_ = spinStart_;
        }
        check(file_.writes == writes);
        check(state().gamesPlayed == games);
        // Nothing nested takes the credit below 0 from under the spin.
        if (state().credit < credit) check(state().credit >= 0);
    }

    void tick(machine::Timer t) {
        if (!ui_.timers[t]) return;
        switch (t) {
            case machine::Timer::Timerkrell: display_.portraitAnimation(); break;
            case machine::Timer::Timerscatter: display_.scatterAnimation(); break;
            case machine::Timer::timerballflash: display_.ballAnimation(); break;
            case machine::Timer::Timerflash: display_.winBlink(); break;
        }
    }

    void event(uint8_t byte) {
        const int param = byte >> 4;
        const auto index = static_cast<int16_t>(param % 7 - 1);  // -1..5: also no button's index
        switch (byte & 0x0F) {
            case 0: game_.play_Click(index); break;
            case 1: game_.line_Click(index); break;
            case 2: game_.COINSIN_Click(); break;
            case 3: game_.mnuzerocredit_Click(); break;
            case 4: game_.mnudetails_Click(); break;
            case 5:
                ui_.slider = param - 4;  // -4..11: the fake slider does not clamp
                game_.Slider1_Change();
                break;
            case 6: game_.Slider1_Click(); break;
            case 7: game_.mnuadjustspeed_Click(); break;
            case 8: tick(machine::Timer::Timerkrell); break;
            case 9: tick(machine::Timer::Timerscatter); break;
            case 10: tick(machine::Timer::timerballflash); break;
            case 11: tick(machine::Timer::Timerflash); break;
            case 12:
                // Granted, the window layer closes the window.
                if (!game_.Form_QueryUnload()) windowClosed_ = true;
                break;
            case 13: game_.mnuexit_Click(); break;
            case 15:
                switch (param % 3) {
                    case 0: game_.closeSignal(); break;
                    case 1: game_.windowSystemGone(); break;
                    default: file_.failWrite = !file_.failWrite; break;
                }
                break;
            default:
                for (int i = 0; i < 20; ++i) game_.COINSIN_Click();
                game_.play_Click(index);
                break;
        }
    }

    Script script_;
    fakes::PlayRigWith<ScriptedRandom> rig_;
    fakes::FakeToolkit& ui_ = rig_.ui;
    fakes::FakeSound& sound_ = rig_.sound;
    fakes::FakeStatsFile& file_ = rig_.file;
    machine::Tamblor& game_ = rig_.game;
    windisplay::WinDisplay display_{game_.state(), ui_};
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
