// 100,000 accepted spins with random input at every yield and between the
// spins. The meters must balance throughout, the credit never go below 0
// through play, and gamesPlayed count exactly the spins that ran.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include "tests/fakes/play_rig.h"
#include "windisplay/win_display.h"

namespace {

using machine::Timer;

class Soak {
public:
    explicit Soak(uint32_t seed) : script_(seed) {
        rig_.startFirstRunAtTheFastestSpeed();
        ui_.onYield = [this] { atYield(); };
        balance_ = balanceOf();
    }

    void run(int spins) {
        while (accepted_ < spins) {
            event(false);
            forget();
            ASSERT_EQ(balanceOf(), balance_) << "after event " << events_;
            ASSERT_GE(state().credit, 0);
            ASSERT_EQ(state().gamesPlayed, accepted_);
            ASSERT_FALSE(game_.spinRunning());
            ASSERT_FALSE(failed_) << failure_;
        }
    }

    int voided() const { return draws_ / 5 - accepted_; }
    int nested() const { return nested_; }

private:
    machine::MachineState& state() { return game_.state(); }
    int64_t balanceOf() {
        const machine::MachineState& s = game_.state();
        return int64_t{s.credit} - s.totalInvested + s.totalWagered - s.totalWon;
    }
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(script_); }

    void topUpDraws() {
        while (random_.values.size() < 40) random_.values.push_back(uniform_(script_));
    }

    // The reel moves and the logs are only needed by other tests; dropping
    // them keeps the run's memory flat.
    void forget() {
        for (const machine::Clip* clip : sound_.played)
            if (clip == &state().spinStartSound) ++accepted_;
        sound_.played.clear();
        sound_.log.clear();
        ui_.moves.clear();
        ui_.log.clear();
        draws_ += random_.draws;
        random_.draws = 0;
    }

    void atYield() {
        ++yields_;
        topUpDraws();
        if (!game_.spinRunning()) fail("a yield outside a spin");
        const int wagered = state().totalWagered;
        const int games = state().gamesPlayed;
        const int writes = file_.writes;
        const int n = pick(4);
        for (int i = 0; i < n; ++i) {
            ++nested_;
            event(true);
        }
        if (state().totalWagered != wagered || state().gamesPlayed != games) fail("a nested event settled a spin");
        if (file_.writes != writes) fail("the record was written inside a spin");
    }

    void fail(const char* what) {
        failed_ = true;
        failure_ = what;
    }

    void tick() {
        // Only a running timer ticks.
        std::array<Timer, 4> all{Timer::Timerkrell, Timer::Timerscatter, Timer::timerballflash, Timer::Timerflash};
        Timer t = all[static_cast<size_t>(pick(4))];
        if (!ui_.timers[t]) return;
        switch (t) {
            case Timer::Timerkrell: display_.portraitAnimation(); break;
            case Timer::Timerscatter: display_.scatterAnimation(); break;
            case Timer::timerballflash: display_.ballAnimation(); break;
            case Timer::Timerflash: display_.winBlink(); break;
        }
    }

    void event(bool nested) {
        ++events_;
        topUpDraws();
        const int roll = pick(100);
        if (roll < 45) {
            if (!nested && state().credit < 500) {
                for (int i = 0; i < 25; ++i) game_.COINSIN_Click();
            }
            game_.play_Click(static_cast<int16_t>(1 + pick(5)));
        } else if (roll < 70) {
            for (int i = pick(8); i >= 0; --i) tick();
        } else if (roll < 78) {
            game_.line_Click(static_cast<int16_t>(1 + pick(5)));
        } else if (roll < 84) {
            game_.COINSIN_Click();
        } else if (roll < 87) {
            game_.mnuzerocredit_Click();
        } else if (roll < 89) {
            game_.mnudetails_Click();
        } else if (roll < 92) {
            // Mostly the fastest speed, so the run stays short.
            ui_.slider = pick(4) == 0 ? 2 + pick(6) : 2;
            game_.Slider1_Change();
        } else if (roll < 94) {
            game_.mnuadjustspeed_Click();
            game_.Slider1_Click();
        } else if (roll < 96) {
            game_.play_Click(static_cast<int16_t>(pick(9) - 2));  // also indexes no button has
        } else if (roll < 97 && nested) {
            // A close or an exit inside a spin is carried out after it;
            // the record is then written, but play through the fakes goes on.
            if (pick(2) == 0) {
                game_.Form_QueryUnload();
            } else {
                game_.mnuexit_Click();
            }
        }
    }

    std::mt19937 script_;
    std::uniform_real_distribution<float> uniform_{0.0f, 1.0f};
    fakes::PlayRig rig_;
    fakes::FakeToolkit& ui_ = rig_.ui;
    fakes::FakeSound& sound_ = rig_.sound;
    fakes::FakeRandom& random_ = rig_.random;
    fakes::FakeStatsFile& file_ = rig_.file;
    machine::Tamblor& game_ = rig_.game;
    windisplay::WinDisplay display_{game_.state(), ui_};
    int64_t balance_ = 0;
    int accepted_ = 0;
    int draws_ = 0;
    int yields_ = 0;
    int nested_ = 0;
    long events_ = 0;
    bool failed_ = false;
    const char* failure_ = "";
};

TEST(Soak, hundredThousandSpinsWithInputAtEveryYieldKeepTheMetersBalanced) {
    Soak soak(20261231u);
    soak.run(100000);
    RecordProperty("voided", soak.voided());
    RecordProperty("nested", soak.nested());
    EXPECT_GT(soak.nested(), 100000);  // the yields were really exercised
    EXPECT_GT(soak.voided(), 0);       // and so was the payout control
}

}  // namespace
