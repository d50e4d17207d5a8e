#pragma once
// Qt's X11 plugin ends the process with exit(1) when its connection to the X
// server breaks ("The X11 connection broke"), from inside the event loop on
// the UI thread; Xlib does the same for a display connection of its own.
// While a watch lives, such an exit first runs its handler, which ends the
// process itself. An exit from another thread, or once the watch has gone
// (main returning), runs as it would.
#include <functional>

namespace platform {

class WindowSystemWatch {
public:
    // Call on the UI thread.
    explicit WindowSystemWatch(std::function<void()> onGone);
    ~WindowSystemWatch();
    WindowSystemWatch(const WindowSystemWatch&) = delete;
    WindowSystemWatch& operator=(const WindowSystemWatch&) = delete;
};

}  // namespace platform
