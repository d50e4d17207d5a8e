/*
 * Finds a picture among the assets by name and pixel ratio, falling back to the 1x form when the
 * twice-size one is missing.
 */
#include "pictures.h"

#include <QString>
#include "assets/asset_names.h"
#include "assets/asset_resources.h"
#include "assets/raw_picture.h"

namespace platform {

QImage loadImage(std::string_view picture, qreal devicePixelRatio, bool opaque) {
    if (picture.empty()) return {};
    QImage image;
    if (devicePixelRatio > 1.0) {
        initTwiceSizePictures();
        image = assets::pictureAt(assets::at2x(picture));
        // Marked 2.0 whatever the screen's ratio: at 1.25 too, a 200-pixel-wide image is laid out
        // 100 wide.
        if (!image.isNull()) image.setDevicePixelRatio(2.0);
    }
    if (image.isNull()) image = assets::pictureAt(assets::at1x(picture));
    if (opaque && !image.isNull() && image.hasAlphaChannel()) {
        // Carried across the conversion so the logical size stays the same.
        const qreal ratio = image.devicePixelRatio();
        image = image.convertToFormat(QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
    }
    return image;
}

QPixmap loadPicture(std::string_view picture, qreal devicePixelRatio) {
    return QPixmap::fromImage(loadImage(picture, devicePixelRatio));
}

}  // namespace platform
