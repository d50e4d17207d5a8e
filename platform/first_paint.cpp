#include "first_paint.h"

#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <X11/Xlib.h>

namespace platform {

namespace {

// The painting of a window is flushed to its server's connection at the end
// of the paint; on X it may still wait in the connection's buffer.
void sendPendingRequests() {
    if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>())
        if (Display* display = x11->display()) XFlush(display);
}

class FirstPaint : public QObject {
public:
    FirstPaint(QWidget& window, std::function<void()> then) : QObject(&window), then_(std::move(then)) {
        window.installEventFilter(this);
    }

protected:
    // The window's own paint event comes first of its paint; the posted call
    // runs once the whole paint has been done and flushed.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                sendPendingRequests();
                const std::function<void()> then = std::move(then_);
                deleteLater();
                then();
            });
        }
        return false;
    }

private:
    std::function<void()> then_;
};

}  // namespace

void afterFirstPaint(QWidget& window, std::function<void()> then) { new FirstPaint(window, std::move(then)); }

}  // namespace platform
