#pragma once
#include <QPixmap>
#include <string_view>

namespace platform {

// The picture at this resource path, or its "@2x" twin when the screen has
// more than one device pixel to the pixel. A missing picture gives a null
// pixmap, which the controls draw as nothing.
QPixmap loadPicture(std::string_view path, qreal devicePixelRatio);

}  // namespace platform
