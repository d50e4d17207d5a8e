#include "qt_resources.h"

#include <QResource>
#include <QString>
#include "assets/asset_names.h"
#include "assets/asset_resources.h"

namespace platform {

machine::Clip QtResources::wave(const std::string& name) {
    const QResource resource(QString::fromStdString(assets::clipPath(name)));
    if (!resource.isValid() || resource.data() == nullptr) return {};
    if (resource.compressionAlgorithm() != QResource::NoCompression) {
        const QByteArray bytes = resource.uncompressedData();
        return machine::Clip(bytes.begin(), bytes.end());
    }
    const uchar* bytes = resource.data();
    machine::Clip clip(bytes, bytes + resource.size());
    // The game holds the clip from now on; the program file's copy need not
    // stay in memory.
    releaseResourcePages(bytes, static_cast<size_t>(resource.size()));
    return clip;
}

}  // namespace platform
