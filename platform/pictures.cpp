#include "pictures.h"

#include <QString>
#include <system_error>
#include "assets/asset_names.h"

namespace platform {

QImage loadImage(std::string_view path, qreal devicePixelRatio, bool opaque) {
    if (path.empty()) return {};
    QImage image;
    if (devicePixelRatio > 1.0) {
        image.load(QString::fromStdString(assets::at2x(path)));
        if (!image.isNull()) image.setDevicePixelRatio(2.0);
    }
    if (image.isNull()) image.load(QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size())));
    if (opaque && !image.isNull() && image.hasAlphaChannel()) {
        const qreal ratio = image.devicePixelRatio();
        image = image.convertToFormat(QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
    }
    return image;
}

QPixmap loadPicture(std::string_view path, qreal devicePixelRatio) {
    return QPixmap::fromImage(loadImage(path, devicePixelRatio));
}

std::future<QImage> startThread(std::function<QImage()> decode) {
    return std::async(std::launch::async, std::move(decode));
}

std::future<QImage> decodeAside(std::function<QImage()> decode, const StartWorker& start) {
    try {
        return start(decode);
    } catch (const std::system_error&) {
        return std::async(std::launch::deferred, std::move(decode));
    }
}

}  // namespace platform
