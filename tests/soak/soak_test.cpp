// 100,000 accepted spins with random input at every yield and between the
// spins. The meters must balance throughout, the credit never go below 0
// through play, and gamesPlayed count exactly the spins that ran.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include "tests/fakes/display_rig.h"

namespace {

using machine::Timer;

class Soak {
public:
    explicit Soak(uint32_t seed) : script_(seed) {
        rig_.startFirstRunAtTheFastestSpeed();
        rig_.ui.onYield = [this] { atYield(); };
        balance_ = balanceOf();
    }

    void run(int spins) {
        while (accepted_ < spins) {
            event(false);
            forget();
            ASSERT_EQ(balanceOf(), balance_) << "after event " << events_;
            ASSERT_GE(state().credit, 0);
            ASSERT_EQ(state().gamesPlayed, accepted_);
            ASSERT_FALSE(rig_.game.spinRunning());
            ASSERT_FALSE(failed_) << failure_;
        }
    }

    int voided() const { return draws_ / 5 - accepted_; }
    int nested() const { return nested_; }

private:
    machine::MachineState& state() { return rig_.game.state(); }
    int64_t balanceOf() {
        const machine::MachineState& s = rig_.game.state();
        return int64_t{s.credit} - s.totalInvested + s.totalWagered - s.totalWon;
    }
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(script_); }

    void topUpDraws() {
        while (rig_.random.values.size() < 40) rig_.random.values.push_back(uniform_(script_));
    }

    // The reel moves and the logs are only needed by other tests; dropping
    // them keeps the run's memory flat.
    void forget() {
        for (const machine::Clip* clip : rig_.sound.played)
            if (clip == &state().spinStartSound) ++accepted_;
        rig_.sound.played.clear();
        rig_.sound.log.clear();
        rig_.ui.moves.clear();
        rig_.ui.log.clear();
        draws_ += rig_.random.draws;
        rig_.random.draws = 0;
    }

    void atYield() {
        ++yields_;
        topUpDraws();
        if (!rig_.game.spinRunning()) fail("a yield outside a spin");
        const int wagered = state().totalWagered;
        const int games = state().gamesPlayed;
        const int writes = rig_.file.writes;
        const int n = pick(4);
        for (int i = 0; i < n; ++i) {
            ++nested_;
            event(true);
        }
        if (state().totalWagered != wagered || state().gamesPlayed != games) fail("a nested event settled a spin");
        if (rig_.file.writes != writes) fail("the record was written inside a spin");
    }

    void fail(const char* what) {
        failed_ = true;
        failure_ = what;
    }

    void tick() {
        std::array<Timer, 4> all{Timer::Timerkrell, Timer::Timerscatter, Timer::timerballflash, Timer::Timerflash};
        rig_.tick(all[static_cast<size_t>(pick(4))]);
    }

    void event(bool nested) {
        ++events_;
        topUpDraws();
        const int roll = pick(100);
        if (roll < 45) {
            if (!nested && state().credit < 500) {
                for (int i = 0; i < 25; ++i) rig_.game.COINSIN_Click();
            }
            rig_.game.play_Click(static_cast<int16_t>(1 + pick(5)));
        } else if (roll < 70) {
            for (int i = pick(8); i >= 0; --i) tick();
        } else if (roll < 78) {
            rig_.game.line_Click(static_cast<int16_t>(1 + pick(5)));
        } else if (roll < 84) {
            rig_.game.COINSIN_Click();
        } else if (roll < 87) {
            rig_.game.mnuzerocredit_Click();
        } else if (roll < 89) {
            rig_.game.mnudetails_Click();
        } else if (roll < 92) {
            // Mostly the fastest speed, so the run stays short.
            rig_.ui.slider = pick(4) == 0 ? 2 + pick(6) : 2;
            rig_.game.Slider1_Change();
        } else if (roll < 94) {
            rig_.game.mnuadjustspeed_Click();
            rig_.game.Slider1_Click();
        } else if (roll < 96) {
            rig_.game.play_Click(static_cast<int16_t>(pick(9) - 2));  // also indexes no button has
        } else if (roll < 97 && nested) {
            // A close or an exit inside a spin is carried out after it;
            // the record is then written, but play through the fakes goes on.
            if (pick(2) == 0) {
                rig_.game.Form_QueryUnload();
            } else {
                rig_.game.mnuexit_Click();
            }
        }
    }

    std::mt19937 script_;
    std::uniform_real_distribution<float> uniform_{0.0f, 1.0f};
    fakes::DisplayRig rig_;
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
