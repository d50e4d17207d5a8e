#pragma once
// The frame a window manager puts around a top-level window, known before
// the window is first shown: the program centres its window by its outer
// size before it shows it, and Qt learns the frame only once the window has
// been mapped and framed.
#include <QMargins>
#include <chrono>
#include <optional>

class QWidget;

namespace platform {

// How long a start waits for the window manager's answer at most: one that
// does not answer is not waited for beyond it.
inline constexpr std::chrono::milliseconds kFrameExtentsLimit{200};

// On X under a window manager that offers _NET_REQUEST_FRAME_EXTENTS: makes
// the window's native window, asks for the extents it will have and waits
// up to `limit` for _NET_FRAME_EXTENTS. In device pixels. Nothing off X,
// with no window manager, with one that does not offer the request (the
// native window is then not made here), or when no answer came in time.
std::optional<QMargins> requestFrameExtents(QWidget& window,
                                            std::chrono::milliseconds limit = kFrameExtentsLimit);

}  // namespace platform
