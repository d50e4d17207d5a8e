#pragma once
// Pictures stored unpacked, as the program's 1x pictures are: a header of
// four 32-bit little-endian numbers ("DPIX", width, height, the QImage format)
// and then the rows of 32-bit pixels, top to bottom, with no gaps. An image
// over such bytes in an embedded resource needs no decoding and no copy of
// its own, and only the rows that are drawn are ever read from the program
// file. Opaque pictures are stored as RGB32, the others as premultiplied
// ARGB32, the formats the window paints from without converting.
#include <QByteArray>
#include <QImage>
#include <string_view>

namespace assets {

// The stored form of `image`.
QByteArray rawPicture(const QImage& image);

// An image showing the stored picture in `bytes`, which must stay unchanged
// for as long as the image or a copy of it lives (bytes not aligned for
// 32-bit pixels are copied instead); null when they hold none.
QImage rawPictureView(const uchar* bytes, qsizetype size);

// The picture at a resource path: a stored one as a view of the resource's
// bytes, any other (a PNG file) decoded. Null when there is none.
QImage pictureAt(std::string_view path);

}  // namespace assets
