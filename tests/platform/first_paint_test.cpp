// Work put off until the window's first paint runs once, after that paint,
// and never for a window that is not painted.
#include <QCoreApplication>
#include <QWidget>
#include <chrono>
#include <gtest/gtest.h>
#include "platform/first_paint.h"

namespace {

class CountedPaints : public QWidget {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

// Keeps the event loop turning until the time is up, so that timers and posted events can run;
// `processEvents` returns early when nothing is pending, hence the outer loop.
void runEventsFor(std::chrono::milliseconds time) {
    const auto end = std::chrono::steady_clock::now() + time;
    while (std::chrono::steady_clock::now() < end) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

}  // namespace

TEST(FirstPaint, runsOnceAfterTheWindowsFirstPaint) {
    CountedPaints window;
    window.resize(100, 80);
    // No paint count can be -1, so `paintsWhenRun >= 1` below shows that the work ran and that a
    // paint came before it.
    int runs = 0, paintsWhenRun = -1;
    platform::afterFirstPaint(window, [&] {
        ++runs;
        paintsWhenRun = window.paints;
    });
    runEventsFor(std::chrono::milliseconds(50));
    EXPECT_EQ(runs, 0) << "the window has not been shown";

    window.show();
    runEventsFor(std::chrono::milliseconds(200));
    EXPECT_EQ(runs, 1);
    EXPECT_GE(paintsWhenRun, 1);

    window.repaint();
    window.hide();
    window.show();
    runEventsFor(std::chrono::milliseconds(200));
    // Shows that painting really went on after the work had run; without it the unchanged `runs`
    // would prove nothing.
    EXPECT_GT(window.paints, paintsWhenRun);
    EXPECT_EQ(runs, 1) << "later paints run nothing";
}

TEST(FirstPaint, aWindowGoneBeforeItsPaintRunsNothing) {
    // Lives outside the block, since the work holds a reference to it that must outlast the
    // window.
    int runs = 0;
    {
        QWidget window;
        platform::afterFirstPaint(window, [&] { ++runs; });
    }
    runEventsFor(std::chrono::milliseconds(50));
    EXPECT_EQ(runs, 0);
}
