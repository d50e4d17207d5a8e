// An exit() on the UI thread (Qt's when the X server goes away) runs the
// game's handler first, while a watch lives; other exits run as they would.
// Each case runs in a child process of its own, which it ends.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include "platform/window_system_watch.h"

namespace {

// The exit status of a child that runs `body`.
int statusOf(const std::function<void()>& body) {
    const pid_t child = ::fork();
    if (child == 0) {
        body();
        ::_exit(99);  // body did not end the process
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct ExitCase {
    const char* name;
    std::function<void()> body;
    int status;
};

std::ostream& operator<<(std::ostream& os, const ExitCase& c) { return os << c.name; }

class WindowSystemWatchTest : public testing::TestWithParam<ExitCase> {};

TEST_P(WindowSystemWatchTest, runsTheHandlerOnlyForAnExitOnTheUiThreadWhileItLives) {
    EXPECT_EQ(statusOf(GetParam().body), GetParam().status);
}

INSTANTIATE_TEST_SUITE_P(
    Exits, WindowSystemWatchTest,
    testing::Values(
        ExitCase{"exitWhileWatched",
                 [] {
                     platform::WindowSystemWatch watch([] { ::_exit(7); });
                     std::exit(1);
                 },
                 7},
        // main has returned: the watch went before the objects it reaches.
        ExitCase{"exitAfterTheWatchHasGone",
                 [] {
                     { platform::WindowSystemWatch watch([] { ::_exit(7); }); }
                     std::exit(1);
                 },
                 1},
        ExitCase{"exitFromAnotherThread",
                 [] {
                     platform::WindowSystemWatch watch([] { ::_exit(7); });
                     std::thread([] { std::exit(3); }).join();
                 },
                 3},
        // A handler that itself ends in exit() is not run a second time.
        ExitCase{"handlerThatExitsAgain",
                 [] {
                     platform::WindowSystemWatch watch([] { std::exit(5); });
                     std::exit(1);
                 },
                 5}),
    [](const testing::TestParamInfo<ExitCase>& p) { return std::string(p.param.name); });

}  // namespace
