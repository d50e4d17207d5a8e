#pragma once
// Work that start-up does not need for the first picture waits until the
// window has first been painted.
#include <QWidget>
#include <functional>

namespace platform {

// Runs `then` once, on the UI thread, in the first turn of the event loop
// after `window` was first painted and that picture was sent to the display
// server. A window that is never painted never runs it.
void afterFirstPaint(QWidget& window, std::function<void()> then);

}  // namespace platform
