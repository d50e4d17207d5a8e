#pragma once
#include <QImage>
#include <QPixmap>
#include <string_view>

namespace platform {

// The picture of this name (assets/asset_names.h): its twice-size form when
// the screen has more than one device pixel to the pixel, else its 1x form.
// A missing picture gives a null pixmap, which the controls draw as nothing.
QPixmap loadPicture(std::string_view picture, qreal devicePixelRatio);

// The same as an image. `opaque` drops an alpha channel (the picture covers
// its box).
QImage loadImage(std::string_view picture, qreal devicePixelRatio, bool opaque = false);

}  // namespace platform
