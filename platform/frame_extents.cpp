#include "frame_extents.h"

#include <QGuiApplication>
#include <QWidget>
#include <algorithm>
#include <thread>
#include <vector>

// Last: Xlib's macros would break the Qt headers.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace platform {

namespace {

// The values of a 32-bit property, as Xlib hands them (in longs).
std::vector<unsigned long> property(Display* display, Window window, Atom name, Atom type, long length) {
    Atom actualType = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::vector<unsigned long> values;
    if (XGetWindowProperty(display, window, name, 0, length, False, type, &actualType, &format, &count, &after,
                           &data) == Success &&
        actualType == type && format == 32 && data != nullptr) {
        const auto* longs = reinterpret_cast<const unsigned long*>(data);
        values.assign(longs, longs + count);
    }
    if (data != nullptr) XFree(data);
    return values;
}

// A window manager runs when the root names a check window that names
// itself in turn (a stale property outlives the manager that set it).
bool windowManagerOffers(Display* display, Atom request) {
    const Window root = DefaultRootWindow(display);
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    const auto named = property(display, root, check, XA_WINDOW, 1);
    if (named.size() != 1) return false;
    const auto self = property(display, static_cast<Window>(named[0]), check, XA_WINDOW, 1);
    if (self.size() != 1 || self[0] != named[0]) return false;
    const auto supported = property(display, root, XInternAtom(display, "_NET_SUPPORTED", False), XA_ATOM, 1024);
    return std::find(supported.begin(), supported.end(), request) != supported.end();
}

std::optional<QMargins> extentsOf(Display* display, Window window, Atom extents) {
    // left, right, top, bottom
    const auto values = property(display, window, extents, XA_CARDINAL, 4);
    if (values.size() != 4) return std::nullopt;
    return QMargins(static_cast<int>(values[0]), static_cast<int>(values[2]), static_cast<int>(values[1]),
                    static_cast<int>(values[3]));
}

}  // namespace

std::optional<QMargins> requestFrameExtents(QWidget& window, std::chrono::milliseconds limit) {
    auto* app = qGuiApp;
    auto* x11 = app ? app->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->display()) return std::nullopt;
    Display* display = x11->display();
    const Atom request = XInternAtom(display, "_NET_REQUEST_FRAME_EXTENTS", False);
    if (!windowManagerOffers(display, request)) return std::nullopt;

    const auto id = static_cast<Window>(window.winId());
    const Atom extents = XInternAtom(display, "_NET_FRAME_EXTENTS", False);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = id;
    event.xclient.message_type = request;
    event.xclient.format = 32;
    XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask,
               &event);
    XFlush(display);
    // The answer is a property the manager sets on the window; Qt's own
    // event queue is left alone, so nothing of the program runs meanwhile.
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        if (auto found = extentsOf(display, id, extents)) return found;
        if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

}  // namespace platform
