#pragma once
// The close request a window manager sends a window when its close box is
// pressed: a WM_PROTOCOLS client message carrying WM_DELETE_WINDOW.
// Include it after any Qt or gtest header: Xlib's macros (None, Bool,
// Status) break them.
#include <X11/Xlib.h>

namespace testsupport {

// Sends the request and waits until the server has taken it; false when the
// server refused it.
inline bool sendCloseRequest(Display* display, Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    const Status sent = XSendEvent(display, window, False, NoEventMask, &event);
    XSync(display, False);
    return sent != 0;
}

}  // namespace testsupport
