#pragma once
#include <QImage>
#include <QPixmap>
#include <string_view>

namespace platform {

// The picture at this resource path, or its "@2x" twin when the screen has
// more than one device pixel to the pixel. A missing picture gives a null
// pixmap, which the controls draw as nothing.
QPixmap loadPicture(std::string_view path, qreal devicePixelRatio);

// The same as an image. `opaque` drops an alpha channel (the picture covers
// its box).
QImage loadImage(std::string_view path, qreal devicePixelRatio, bool opaque = false);

}  // namespace platform
