// A reel move is on the screen before moveReel returns: with no event
// processed in between, the X server's own copy of the window shows the
// strip at its new place.
#include <QImage>
#include <QTest>
#include <chrono>
#include <gtest/gtest.h>
#include <string>
#include "server_image.h"
#include "tests/support/shown_window.h"
#include "tests/support/xvfb_application.h"

namespace {

std::string displayName;

}  // namespace

TEST(Screen, aReelMoveIsOnTheScreenWhenItReturns) {
    testsupport::ShownWindow onScreen;
    platform::TamblorWindow& window = onScreen.window;
    platform::QtToolkit& toolkit = onScreen.toolkit;
    toolkit.setReelMovePresentation(std::chrono::microseconds(0));
    ASSERT_TRUE(onScreen.show());
    QTest::qWait(200);

    QWidget* strip = window.strip(3);
    const QImage picture = strip->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(picture.size(), QSize(90, 2430));
    QWidget* inside = strip->parentWidget();
    const QRect onWindow(inside->mapTo(&window, QPoint(0, 0)), inside->size());

    for (int stop : {5, 17, 1}) {
        SCOPED_TRACE(stop);
        toolkit.moveReel(3, -1350.0 * stop);
        // No event runs between the move and the look.
        const std::vector<uint32_t> shown =
            serverImage(displayName, window.winId(), onWindow.x(), onWindow.y(), onWindow.width(),
                        onWindow.height());
        ASSERT_EQ(shown.size(), static_cast<size_t>(onWindow.width() * onWindow.height()));
        int differing = 0;
        for (int y = 0; y < onWindow.height(); y += 3)
            for (int x = 0; x < onWindow.width(); x += 3)
                differing += (shown[static_cast<size_t>(y * onWindow.width() + x)] | 0xff000000u) !=
                             picture.pixel(x, y + 90 * stop);
        EXPECT_EQ(differing, 0);
    }
}

int main(int argc, char** argv) {
    testsupport::XvfbApplication app(argc, argv);
    if (!app.running()) return 1;
    displayName = app.server().display();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
