/*
 * Packs an image into a small header followed by 32-bit rows, and opens such bytes again without
 * decoding. rawPicture and rawPictureView have to agree on the header's order and on the two pixel
 * formats, so a change to one needs the same change in the other. pictureAt tries the unpacked
 * form first and leaves the rest to Qt's image readers.
 */
#include "assets/raw_picture.h"

#include <QResource>
#include <QString>
#include <cstdint>
#include <cstring>

namespace assets {

namespace {

constexpr uint32_t kMagic = 0x58495044;  // "DPIX"
constexpr qsizetype kHeaderBytes = 16;

uint32_t readU32(const uchar* at) {
    return static_cast<uint32_t>(at[0]) | static_cast<uint32_t>(at[1]) << 8 | static_cast<uint32_t>(at[2]) << 16 |
           static_cast<uint32_t>(at[3]) << 24;
}

void appendU32(QByteArray& out, uint32_t value) {
    for (int i = 0; i < 4; ++i) out.append(static_cast<char>(value >> (8 * i)));
}

bool opaque(const QImage& argb) {
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(line[x]) != 255) return false;
    }
    return true;
}

}  // namespace

QByteArray rawPicture(const QImage& image) {
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    // opaque reads alpha from plain ARGB32, so this conversion comes second. A single pixel with
    // alpha below 255 puts the whole picture in the premultiplied format.
    const QImage stored = argb.convertToFormat(opaque(argb) ? QImage::Format_RGB32
                                                             : QImage::Format_ARGB32_Premultiplied);
    QByteArray out;
    const auto rowBytes = static_cast<qsizetype>(stored.width()) * 4;
    out.reserve(kHeaderBytes + rowBytes * stored.height());
    appendU32(out, kMagic);
    appendU32(out, static_cast<uint32_t>(stored.width()));
    appendU32(out, static_cast<uint32_t>(stored.height()));
    appendU32(out, static_cast<uint32_t>(stored.format()));
    for (int y = 0; y < stored.height(); ++y)
        out.append(reinterpret_cast<const char*>(stored.constScanLine(y)), rowBytes);
    return out;
}

QImage rawPictureView(const uchar* bytes, qsizetype size) {
    if (bytes == nullptr || size < kHeaderBytes || readU32(bytes) != kMagic) return {};
    const uint32_t width = readU32(bytes + 4), height = readU32(bytes + 8);
    const auto format = static_cast<QImage::Format>(readU32(bytes + 12));
    if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied) return {};
    // With these limits a row is at most 262144 bytes and the casts to int below keep their value.
    if (width == 0 || height == 0 || width > 65536 || height > 65536) return {};
    const qsizetype rowBytes = static_cast<qsizetype>(width) * 4;
    // Bytes past the last row are ignored: a 2 x 3 picture needs 16 + 24 = 40, and 41 pass too.
    if (size - kHeaderBytes < rowBytes * static_cast<qsizetype>(height)) return {};
    const uchar* pixels = bytes + kHeaderBytes;
    if (reinterpret_cast<uintptr_t>(pixels) % 4 == 0)
        return QImage(pixels, static_cast<int>(width), static_cast<int>(height), rowBytes, format);
    // Pixels out of line for 32-bit reads are copied.
    QImage copy(static_cast<int>(width), static_cast<int>(height), format);
    for (int y = 0; y < copy.height(); ++y) std::memcpy(copy.scanLine(y), pixels + rowBytes * y, static_cast<size_t>(rowBytes));
    return copy;
}

QImage pictureAt(std::string_view path) {
    if (path.empty()) return {};
    const QString name = QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size()));
    const QResource resource(name);
    // Compressed resource data would not start with the header, so only uncompressed entries are
    // tried as a view; a PNG stored that way fails the magic check and is decoded below.
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression) {
        const QImage view = rawPictureView(resource.data(), resource.size());
        if (!view.isNull()) return view;
    }
    return QImage(name);
}

}  // namespace assets
