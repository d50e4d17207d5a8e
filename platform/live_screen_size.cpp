/*
 * Asks the X server itself for the root window's geometry and waits for the reply, so the answer
 * does not depend on events still queued in Qt.
 */
#include "live_screen_size.h"

#include <QGuiApplication>

// Last: Xlib's macros would break the Qt headers.
#include <X11/Xlib.h>

namespace platform {

std::optional<QSize> liveScreenSize() {
    auto* app = qGuiApp;
    if (!app || QGuiApplication::screens().size() > 1) return std::nullopt;
    auto* x11 = app->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->display()) return std::nullopt;
    Display* display = x11->display();
    Window root = 0;
    int x = 0, y = 0;
    unsigned int width = 0, height = 0, border = 0, depth = 0;
    // Zero means the request failed. Position, border and depth go unused, but the call needs
    // somewhere to write them.
    if (!XGetGeometry(display, DefaultRootWindow(display), &root, &x, &y, &width, &height, &border, &depth))
        return std::nullopt;
    return QSize(static_cast<int>(width), static_cast<int>(height));
}

}  // namespace platform
