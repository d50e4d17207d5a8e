#include "wayland_maximise_guard.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace platform {

namespace {

constexpr Qt::WindowStates kScreenFilling = Qt::WindowMaximized | Qt::WindowFullScreen;
constexpr int kRestoreEveryMs = 100;

}  // namespace

void WaylandMaximiseGuard::install(QWidget& window) {
    QWindow* handle = window.windowHandle();
    if (handle == nullptr || !QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) return;
    if (handle->findChild<WaylandMaximiseGuard*>(QString(), Qt::FindDirectChildrenOnly) != nullptr) return;
    new WaylandMaximiseGuard(*handle);
}

WaylandMaximiseGuard::WaylandMaximiseGuard(QWindow& window) : QObject(&window), window_(window) {
    window_.installEventFilter(this);
    // Emitted at once when the title bar asks, before the compositor has
    // answered: the size limit is gone by the time its size comes.
    connect(&window_, &QWindow::windowStateChanged, this, [this](Qt::WindowState state) {
        if (state & kScreenFilling) letGo();
    });
    restore_.setInterval(kRestoreEveryMs);
    connect(&restore_, &QTimer::timeout, this, &WaylandMaximiseGuard::askToRestore);
}

void WaylandMaximiseGuard::askToRestore() {
    if (filling_) window_.setWindowStates(window_.windowStates() & ~kScreenFilling);
}

void WaylandMaximiseGuard::letGo() {
    if (letGo_) return;
    letGo_ = true;
    fixedMaximum_ = window_.maximumSize();
    window_.setMaximumSize(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
}

bool WaylandMaximiseGuard::eventFilter(QObject* watched, QEvent* event) {
    // A spontaneous state change is one the compositor has configured and
    // the window has taken, its size included.
    if (watched == &window_ && event->type() == QEvent::WindowStateChange && event->spontaneous()) {
        filling_ = (window_.windowStates() & kScreenFilling) != 0;
        if (filling_) {
            letGo();
            restore_.start();
        } else if (letGo_) {
            restore_.stop();
            letGo_ = false;
            window_.setMaximumSize(fixedMaximum_);
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace platform
