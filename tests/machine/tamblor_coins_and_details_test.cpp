// Coins in, collect and the details box.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include "machine/details_message.h"
#include "tests/fakes/play_rig.h"

namespace {

using machine::Label;
using fakes::PlayRig;

TEST(Coins, addTwentyToCreditAndInvestedAndHideTheNoMoneyLabel) {
    PlayRig rig;
    rig.start(0);
    rig.ui.labelVisible[Label::pannomoney] = true;
    rig.game.COINSIN_Click();
    EXPECT_EQ(rig.state().credit, 20);
    EXPECT_EQ(rig.state().totalInvested, 20);
    EXPECT_EQ(rig.ui.log, (std::vector<std::string>{"label pannomoney hide", "caption PANELBANK 20"}));
}

struct CoinEdge {
    int32_t credit, invested;
    int32_t creditAfter, investedAfter;
};

class CoinsAtTheRangeEnd : public testing::TestWithParam<CoinEdge> {};

// A press that would take either meter out of range is refused whole, so the
// two never drift apart.
TEST_P(CoinsAtTheRangeEnd, areTakenWholeOrNotAtAll) {
    const CoinEdge& c = GetParam();
    PlayRig rig;
    rig.start(0);
    rig.state().credit = c.credit;
    rig.state().totalInvested = c.invested;
    rig.game.COINSIN_Click();
    EXPECT_EQ(rig.state().credit, c.creditAfter);
    EXPECT_EQ(rig.state().totalInvested, c.investedAfter);
    EXPECT_EQ(rig.ui.captions[Label::PANELBANK], std::to_string(c.creditAfter));
}

INSTANTIATE_TEST_SUITE_P(Edges, CoinsAtTheRangeEnd,
                         testing::Values(CoinEdge{INT_MAX - 20, 0, INT_MAX, 20},
                                         CoinEdge{INT_MAX - 19, 0, INT_MAX - 19, 0},
                                         CoinEdge{0, INT_MAX - 10, 0, INT_MAX - 10},
                                         CoinEdge{INT_MIN, INT_MIN, INT_MIN + 20, INT_MIN + 20}));

struct CollectCase {
    int32_t credit, invested;
    int32_t creditAfter, investedAfter;
    bool shown;  // PANELBANK set
};

class Collect : public testing::TestWithParam<CollectCase> {};

TEST_P(Collect, takesTheCreditOutOfInvested) {
    const CollectCase& c = GetParam();
    PlayRig rig;
    rig.start(0);
    rig.state().credit = c.credit;
    rig.state().totalInvested = c.invested;
    rig.game.mnuzerocredit_Click();
    EXPECT_EQ(rig.state().credit, c.creditAfter);
    EXPECT_EQ(rig.state().totalInvested, c.investedAfter);
    if (c.shown) {
        EXPECT_EQ(rig.ui.log, std::vector<std::string>{"caption PANELBANK 0"});
    } else {
        EXPECT_TRUE(rig.ui.log.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, Collect,
                         testing::Values(CollectCase{150, 200, 0, 50, true}, CollectCase{0, 50, 0, 50, true},
                                         CollectCase{100, 20, 0, -80, true}, CollectCase{-40, 0, 0, 40, true},
                                         // totalInvested - credit beyond the range: refused whole
                                         CollectCase{INT_MAX, -2, INT_MAX, -2, false},
                                         CollectCase{INT_MIN, 0, INT_MIN, 0, false},
                                         CollectCase{INT_MAX, -1, 0, INT_MIN, true}));

TEST(Collect, secondCollectChangesNothing) {
    PlayRig rig;
    rig.start(150);
    rig.state().totalInvested = 200;
    rig.game.mnuzerocredit_Click();
    rig.game.mnuzerocredit_Click();
    EXPECT_EQ(rig.state().credit, 0);
    EXPECT_EQ(rig.state().totalInvested, 50);
}

TEST(Details, noBoxWhileNoGameHasBeenPlayed) {
    PlayRig rig;
    rig.start(0);
    rig.game.COINSIN_Click();
    rig.game.mnudetails_Click();
    EXPECT_TRUE(rig.ui.messages.empty());
}

TEST(Details, textAndTitleByteForByte) {
    PlayRig rig;
    rig.start(0);
    machine::MachineState& s = rig.state();
    s.gamesPlayed = 12;
    s.totalWagered = 100;
    s.totalWon = 29;
    s.credit = 60;
    s.totalInvested = 100;
    rig.game.mnudetails_Click();
    ASSERT_EQ(rig.ui.messages.size(), 1u);
    const std::string pad(25, ' ');
    const std::string expected = pad + "This program tries to return 90% to the player\r" +
                                 pad + "Games played        12\r" +
                                 pad + "Total wagered      $100\r" +
                                 pad + "Total Won          $29\r" +
                                 pad + "Winning/Losing     $-40\r" +
                                 pad + "Returned to player    %28\r" +
                                 pad + "Total Invested    $100\r";
    EXPECT_EQ(rig.ui.messages[0].text, expected);
    EXPECT_EQ(rig.ui.messages[0].text.find('\n'), std::string::npos);
    EXPECT_EQ(rig.ui.messages[0].title, std::string(31, ' ') + "DETAILS");
}

struct RtpCase {
    int32_t won, wagered;
    int64_t percent;
};

class ReturnedToPlayer : public testing::TestWithParam<RtpCase> {};

TEST_P(ReturnedToPlayer, isTheFloorOfTheDoubleQuotientTimesHundred) {
    const RtpCase& c = GetParam();
    EXPECT_EQ(machine::returnedToPlayer(c.won, c.wagered), c.percent);
}

INSTANTIATE_TEST_SUITE_P(Values, ReturnedToPlayer,
                         testing::Values(RtpCase{29, 100, 28}, RtpCase{90, 100, 90}, RtpCase{0, 100, 0},
                                         RtpCase{150, 100, 150}, RtpCase{7, 0, 0}, RtpCase{-1, 3, -34},
                                         RtpCase{INT_MAX, 1, 214748364700LL},
                                         RtpCase{INT_MIN, -1, 214748364800LL}));

// Records written elsewhere: nothing wagered, and meters whose net result
// lies beyond 32 bits.
TEST(Details, foreignRecordsGiveDefinedLines) {
    machine::MachineState s;
    s.gamesPlayed = 3;
    s.totalWagered = 0;
    s.totalWon = 50;
    s.credit = INT_MAX;
    s.totalInvested = INT_MIN;
    const std::string text = machine::detailsMessage(s);
    EXPECT_NE(text.find("Returned to player    %0\r"), std::string::npos);
    EXPECT_NE(text.find("Winning/Losing     $4294967295\r"), std::string::npos);
    s.credit = INT_MIN;
    s.totalInvested = INT_MAX;
    EXPECT_NE(machine::detailsMessage(s).find("Winning/Losing     $-4294967295\r"), std::string::npos);
}

}  // namespace
