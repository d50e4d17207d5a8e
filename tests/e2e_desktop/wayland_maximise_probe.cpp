// The game, as the program builds it, on whatever platform Qt runs (the test
// runs it natively on a Wayland compositor): it starts, is asked to maximise
// as the maximise button of Qt's own title bar asks, plays a spin and closes.
// Exit status 0 when the window kept its size and the close was granted.
#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QWindow>
#include <cstdio>
#include "app/real_game.h"
#include "assets/asset_resources.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    initAssetResources();
    RealGame game;
    platform::TamblorWindow& window = game.window;
    game.form.Form_Load();
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) return 2;
    QTest::qWait(300);
    const QSize size = window.size();
    std::printf("platform %s, window %dx%d\n", qPrintable(QGuiApplication::platformName()), size.width(),
                size.height());

    // The title bar's maximise button turns the state over on the QWindow.
    QWindow* handle = window.windowHandle();
    handle->setWindowStates(handle->windowStates() ^ Qt::WindowMaximized);
    QTest::qWait(1000);
    std::printf("after the request to maximise: window %dx%d, states %d\n", window.width(), window.height(),
                static_cast<int>(handle->windowStates()));
    const bool keptSize = window.size() == size;

    auto* play = dynamic_cast<QAbstractButton*>(window.control("play", 1));
    if (play == nullptr) return 4;
    play->click();  // the spin runs to its end inside the click
    QTest::qWait(300);
    window.close();
    std::printf("closed %d, size kept %d\n", !window.isVisible() ? 1 : 0, keptSize ? 1 : 0);
    return !window.isVisible() && keptSize ? 0 : 3;
}
