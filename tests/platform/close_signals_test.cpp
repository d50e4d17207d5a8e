// SIGTERM, SIGHUP and SIGINT reach the game on the UI thread, in the event
// loop; one that came before the game listened is not lost.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <csignal>
#include <gtest/gtest.h>
#include "platform/close_signals.h"

namespace {

// Runs the event loop until `count` has reached `expected`, at most 2 s.
bool runUntil(const int& count, int expected) {
    QElapsedTimer clock;
    clock.start();
    while (count < expected && clock.elapsed() < 2000) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return count == expected;
}

class CloseSignalsTest : public testing::TestWithParam<int> {};

TEST_P(CloseSignalsTest, eachSignalRunsTheHandlerInTheEventLoopOnce) {
    platform::CloseSignals closeSignals;
    int heard = 0;
    ::raise(GetParam());  // before anyone listens: kept for the listener
    closeSignals.listen([&] { ++heard; });
    EXPECT_TRUE(runUntil(heard, 1));
    ::raise(GetParam());
    EXPECT_TRUE(runUntil(heard, 2));
    QCoreApplication::processEvents();
    EXPECT_EQ(heard, 2);
}

INSTANTIATE_TEST_SUITE_P(Signals, CloseSignalsTest, testing::Values(SIGTERM, SIGHUP, SIGINT),
                         [](const testing::TestParamInfo<int>& p) { return std::string(sigabbrev_np(p.param)); });

// A game started in the background by a script inherits SIGINT ignored: a
// Ctrl+C in that terminal is not meant for it, and stays ignored.
TEST(CloseSignals, anInheritedIgnoreOfSigintIsKeptAndPutBack) {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    struct sigaction before {};
    ASSERT_EQ(::sigaction(SIGINT, &ignore, &before), 0);
    {
        platform::CloseSignals closeSignals;
        int heard = 0;
        closeSignals.listen([&] { ++heard; });
        struct sigaction now {};
        ::sigaction(SIGINT, nullptr, &now);
        EXPECT_EQ(now.sa_handler, SIG_IGN);
        ::raise(SIGINT);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        EXPECT_EQ(heard, 0);
    }
    struct sigaction after {};
    ::sigaction(SIGINT, nullptr, &after);
    EXPECT_EQ(after.sa_handler, SIG_IGN);
    ::sigaction(SIGINT, &before, nullptr);
}

}  // namespace
