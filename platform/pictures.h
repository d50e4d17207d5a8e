#pragma once
#include <QImage>
#include <QPixmap>
#include <functional>
#include <future>
#include <string_view>

namespace platform {

// The picture at this resource path, or its "@2x" twin when the screen has
// more than one device pixel to the pixel. A missing picture gives a null
// pixmap, which the controls draw as nothing.
QPixmap loadPicture(std::string_view path, qreal devicePixelRatio);

// The same as an image; safe on any thread, so pictures can be decoded side
// by side. `opaque` drops an alpha channel (the picture covers its box).
QImage loadImage(std::string_view path, qreal devicePixelRatio, bool opaque = false);

// Starts a decoding on a thread of its own; throws std::system_error when
// the system gives no thread, as std::async does.
using StartWorker = std::function<std::future<QImage>(std::function<QImage()>)>;
std::future<QImage> startThread(std::function<QImage()> decode);

// The decoding, started by `start`; when no worker can be started it runs
// instead on the thread that takes the result, so a picture is never lost
// and a busy system never ends the program.
std::future<QImage> decodeAside(std::function<QImage()> decode, const StartWorker& start = startThread);

}  // namespace platform
