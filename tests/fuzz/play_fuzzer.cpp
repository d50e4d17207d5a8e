// Input: a 24-byte statistics record, then a script. Each script byte is an
// event (low four bits) with a parameter (high four bits); at every yield of
// a spin the next byte says how many events run nested there. The draw takes
// its values from the script too, and once the script is spent it draws a
// spin that wins nothing, so a run of voids always ends.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include "machine/evaluation.h"
#include "machine/reel_draw.h"
#include "machine/tamblor.h"
#include "tests/fakes/fake_services.h"
#include "tests/fakes/fake_toolkit.h"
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
std::array<int, 5> quietStops() {
    for (int a = 1; a <= 22; ++a)
        for (int b = 1; b <= 22; ++b)
            for (int c = 1; c <= 22; ++c) {
                std::array<int, 5> s{a, b, c, 1, 1};
                bool quiet = true;
                for (int16_t cost : {1, 3, 7, 15, 25}) {
                    machine::MachineState m;
                    for (int r = 1; r <= 5; ++r) machine::recordReel(m, r, s[static_cast<size_t>(r - 1)]);
                    quiet &= machine::evaluateSpin(m, cost).spinWin == 0.0f;
                }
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
    std::array<int, 5> quiet_;
    int draws_ = 0;
};

void check(bool ok) {
    if (!ok) __builtin_trap();
}

class Run {
public:
    Run(const uint8_t* data, size_t size) : script_{data, size}, random_(script_) {
        machine::RecordBytes record{};
        for (size_t i = 0; i < record.size() && !script_.empty(); ++i) record[i] = script_.next();
        file_.bytes.assign(record.begin(), record.end());
        ui_.onYield = [this] { atYield(); };
    }

    void go() {
        game_.Form_Load();
        while (!script_.empty()) {
            event(script_.next());
            check(!game_.spinRunning());
            check(file_.writes <= 1);
            ui_.moves.clear();
            ui_.log.clear();
            sound_.log.clear();
            sound_.played.clear();
        }
    }

private:
    void atYield() {
        check(game_.spinRunning());
        const int writes = file_.writes;
        const int games = game_.state().gamesPlayed;
        for (int n = script_.next() % 4; n > 0 && !script_.empty(); --n) event(script_.next());
        check(file_.writes == writes);
        check(game_.state().gamesPlayed == games);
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
            case 12: game_.Form_QueryUnload(); break;
            case 13: game_.mnuexit_Click(); break;
            default:
                for (int i = 0; i < 20; ++i) game_.COINSIN_Click();
                game_.play_Click(index);
                break;
        }
    }

    Script script_;
    ScriptedRandom random_;
    fakes::FakeToolkit ui_;
    fakes::FakeSound sound_;
    fakes::FakeStatsFile file_;
    fakes::FakeResources resources_;
    machine::Tamblor game_{{ui_, sound_, random_, file_, resources_, [] {}}};
    windisplay::WinDisplay display_{game_.state(), ui_};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Run(data, size).go();
    return 0;
}
