// Sends a window the close request a window manager sends when its close box
// is pressed.
// Usage: send_close_request WINDOW_ID (on the display that DISPLAY names).
#include <cstdio>
#include <cstdlib>

#include "tests/support/close_request.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s WINDOW_ID\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "cannot open the display\n");
        return 1;
    }
    const auto window = static_cast<Window>(std::strtoul(argv[1], nullptr, 0));
    const bool sent = testsupport::sendCloseRequest(display, window);
    XCloseDisplay(display);
    return sent ? 0 : 1;
}
