// One spin at a time: input that arrives at a yield inside a spin.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include "tests/fakes/play_rig.h"

namespace {

using fakes::PlayRig;

enum class Input { play, line, collect, coins, exitMenu, closeRequest, closeSignal, windowSystemGone, details };

const char* nameOf(Input i) {
    switch (i) {
        case Input::play: return "play";
        case Input::line: return "line";
        case Input::collect: return "collect";
        case Input::coins: return "coins";
        case Input::exitMenu: return "exit";
        case Input::closeRequest: return "close";
        case Input::closeSignal: return "signal";
        case Input::windowSystemGone: return "windowSystemGone";
        case Input::details: return "details";
    }
    return "?";
}

struct LimitCase {
    Input input;
    int atYield;  // 1: the click's, 2: the preamble's, 3: after the settlement
};

std::string caseName(const testing::TestParamInfo<LimitCase>& info) {
    return std::string(nameOf(info.param.input)) + "AtYield" + std::to_string(info.param.atYield);
}

class DuringASpin : public testing::TestWithParam<LimitCase> {
protected:
    static constexpr int32_t kCredit = 1000;
    static constexpr int32_t kStake = 50;  // 243 ways, bet 2

    void SetUp() override {
        rig.start(kCredit);
        rig.queue(fakes::noWinStops());
        rig.ui.onYield = [this] {
            if (rig.ui.yields != GetParam().atYield) return;
            spinRunningAtYield = rig.game.spinRunning();
            logBefore = rig.ui.log.size();
            switch (GetParam().input) {
                case Input::play: rig.game.play_Click(5); break;
                case Input::line: rig.game.line_Click(1); break;
                case Input::collect: rig.game.mnuzerocredit_Click(); break;
                case Input::coins: rig.game.COINSIN_Click(); break;
                case Input::exitMenu: rig.game.mnuexit_Click(); break;
                case Input::closeRequest: closeCancelled = rig.game.Form_QueryUnload(); break;
                case Input::closeSignal: rig.game.closeSignal(); break;
                case Input::windowSystemGone: rig.game.windowSystemGone(); break;
                case Input::details: rig.game.mnudetails_Click(); break;
            }
            logDuring = std::vector<std::string>(rig.ui.log.begin() + static_cast<long>(logBefore), rig.ui.log.end());
            writesDuring = rig.file.writes;
        };
        rig.game.play_Click(2);
    }

    PlayRig rig;
    bool spinRunningAtYield = false;
    bool closeCancelled = false;
    size_t logBefore = 0;
    std::vector<std::string> logDuring;
    int writesDuring = -1;
};

TEST_P(DuringASpin, theSpinIsSettledAsStartedAndInputIsDroppedDeferredOrTaken) {
    const LimitCase& c = GetParam();
    const machine::MachineState& s = rig.state();
    ASSERT_EQ(rig.ui.yields, 3);
    EXPECT_TRUE(spinRunningAtYield);
    EXPECT_FALSE(rig.game.spinRunning());
    // Exactly one spin, at the stake that passed the check.
    EXPECT_EQ(rig.random.draws, 5);
    EXPECT_EQ(s.gamesPlayed, 1);
    EXPECT_EQ(s.totalWagered, kStake);
    EXPECT_EQ(s.betCost, 25);
    EXPECT_EQ(s.betMultiplier, 2);
    EXPECT_EQ(rig.ui.captions[machine::Label::LABLAST], "50");
    EXPECT_EQ(writesDuring, 0);  // nothing is written inside the spin

    switch (c.input) {
        case Input::play:
        case Input::line:
        case Input::collect:
            EXPECT_TRUE(logDuring.empty()) << "dropped whole";
            EXPECT_EQ(s.credit, kCredit - kStake);
            EXPECT_EQ(s.totalInvested, kCredit);
            break;
        case Input::coins:
            EXPECT_EQ(s.credit, kCredit - kStake + 20);
            EXPECT_EQ(s.totalInvested, kCredit + 20);
            break;
        case Input::details:
            // Reading is harmless; the box shows once the settlement counted the game.
            EXPECT_EQ(rig.ui.messages.size(), c.atYield == 3 ? 1u : 0u);
            break;
        case Input::exitMenu:
        case Input::closeRequest:
        case Input::closeSignal: {
            EXPECT_EQ(rig.file.writes, 1);  // the paid spin's write is the last one
            EXPECT_EQ(rig.restores, 1);
            EXPECT_EQ(rig.sound.stops, 2);  // the preamble's, then the shutdown's
            machine::RecordBytes written{};
            std::copy_n(rig.file.bytes.begin(), 24, written.begin());
            EXPECT_EQ(machine::unpackMeterRecord(written), machine::meterRecordOf(s));
            EXPECT_EQ(machine::unpackMeterRecord(written).gamesPlayed, 1);
            const bool ends = c.input != Input::closeRequest;
            EXPECT_EQ(rig.ui.processEnded, ends);
            EXPECT_EQ(rig.ui.endStatus, ends ? 0 : -1);
            EXPECT_EQ(rig.ui.mainWindowClosed, !ends);
            EXPECT_EQ(closeCancelled, !ends);
            // A signal sets free a spin that a box holds; nothing else does.
            EXPECT_EQ(rig.ui.dismissals, c.input == Input::closeSignal ? 1 : 0);
            EXPECT_TRUE(rig.ui.errors.empty());
            // Carried out after the payment, and only once.
            EXPECT_EQ(rig.ui.log.back(), ends ? "end process" : "close main window");
            EXPECT_FALSE(rig.game.Form_QueryUnload());
            EXPECT_EQ(rig.file.writes, 1);
            break;
        }
        case Input::windowSystemGone:
            // The process ends at once; the half-settled spin never reaches
            // the file, which keeps the record from before it.
            EXPECT_EQ(rig.file.writes, 0);
            EXPECT_EQ(rig.ui.endStatus, 1);
            EXPECT_EQ(rig.restores, 0);  // the display settings went with the server
            EXPECT_EQ(logDuring, std::vector<std::string>{"end process"});
            EXPECT_EQ(rig.sound.stops, 2);  // the preamble's, and the one as the process ends
            break;
    }
}

std::vector<LimitCase> allCases() {
    std::vector<LimitCase> cases;
    for (Input i : {Input::play, Input::line, Input::collect, Input::coins, Input::exitMenu, Input::closeRequest,
                    Input::closeSignal, Input::windowSystemGone, Input::details})
        for (int y = 1; y <= 3; ++y) cases.push_back({i, y});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Yields, DuringASpin, testing::ValuesIn(allCases()), caseName);

// Voided draws add a preamble yield each; a close request and an exit at
// every one of them still end the program once, after the accepted spin.
TEST(OneSpinLimit, requestsAtEveryYieldOfAVoidedRunAreCarriedOutOnce) {
    PlayRig rig;
    rig.start(1000);
    const fakes::Stops bigWin = fakes::findStops([](float w) { return w >= 63; });
    for (int i = 0; i < 3; ++i) rig.queue(bigWin);  // voided: the fresh record's return is far above 90 %
    rig.queue(fakes::noWinStops());
    int cancelled = 0;
    rig.ui.onYield = [&] {
        if (rig.game.Form_QueryUnload()) ++cancelled;
        rig.game.mnuexit_Click();
        rig.game.play_Click(1);
    };
    rig.game.play_Click(1);
    EXPECT_EQ(rig.ui.yields, 6);  // the click's, four preambles, the settlement's
    EXPECT_EQ(cancelled, 6);
    EXPECT_EQ(rig.random.draws, 20);
    EXPECT_EQ(rig.state().gamesPlayed, 1);
    EXPECT_EQ(rig.file.writes, 1);
    EXPECT_EQ(rig.restores, 1);
    EXPECT_TRUE(rig.ui.processEnded);  // the exit wins over the close
    EXPECT_FALSE(rig.ui.mainWindowClosed);
}

// A refused or first-run play never opens a spin, so a close then is at once.
TEST(OneSpinLimit, refusedPlayLeavesNoSpinOpen) {
    PlayRig rig;
    rig.start(0);
    rig.game.play_Click(1);
    EXPECT_FALSE(rig.game.spinRunning());
    EXPECT_FALSE(rig.game.Form_QueryUnload());
    EXPECT_EQ(rig.file.writes, 1);
}

}  // namespace
