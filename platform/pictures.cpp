#include "pictures.h"

#include <QString>
#include "assets/asset_names.h"

namespace platform {

QPixmap loadPicture(std::string_view path, qreal devicePixelRatio) {
    if (path.empty()) return {};
    if (devicePixelRatio > 1.0) {
        QPixmap twice(QString::fromStdString(assets::at2x(path)));
        if (!twice.isNull()) {
            twice.setDevicePixelRatio(2.0);
            return twice;
        }
    }
    return QPixmap(QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size())));
}

}  // namespace platform
