// The stored form of the 1x pictures: what is stored is what is shown, an
// image over the stored bytes uses them where they lie, and bytes that hold
// no picture give none.
#include <QImage>
#include <gtest/gtest.h>
#include <vector>
#include "assets/raw_picture.h"

namespace {

// Red grows with x and green with y, so swapped or shifted rows and columns change the picture.
// The largest values, 30 * 6 = 180 and 40 * 4 = 160, stay within a byte. With alpha, column 3
// alone is half see-through.
QImage sample(bool withAlpha) {
    QImage image(7, 5, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgba(30 * x, 40 * y, 200, withAlpha && x == 3 ? 128 : 255));
    return image;
}

// QImage does not treat images of different formats as equal, so both sides of a comparison go
// through here first.
QImage asArgb(const QImage& image) { return image.convertToFormat(QImage::Format_ARGB32); }

}  // namespace

TEST(RawPicture, storedPicturesShowWhatWasStoredInThePaintersFormat) {
    const std::pair<bool, QImage::Format> cases[] = {{false, QImage::Format_RGB32},
                                                     {true, QImage::Format_ARGB32_Premultiplied}};
    for (const auto& [withAlpha, format] : cases) {
        SCOPED_TRACE(withAlpha ? "with see-through pixels" : "opaque");
        const QImage original = sample(withAlpha);
        // The view points into these bytes, so they must outlive it.
        const QByteArray stored = assets::rawPicture(original);
        const auto* bytes = reinterpret_cast<const uchar*>(stored.constData());
        const QImage view = assets::rawPictureView(bytes, stored.size());
        ASSERT_FALSE(view.isNull());
        EXPECT_EQ(view.format(), format);
        // The original takes the same way through premultiplied colour because that loses
        // precision: a blue of 200 at alpha 128 is stored as 100 and comes back as 199.
        EXPECT_EQ(asArgb(view), asArgb(original.convertToFormat(QImage::Format_ARGB32_Premultiplied)));
        EXPECT_EQ(view.constBits(), bytes + 16) << "read where they lie, not copied";
    }
}

TEST(RawPicture, picturesOutOfLineForThirtyTwoBitReadsAreCopied) {
    const QByteArray stored = assets::rawPicture(sample(false));
    std::vector<uchar> shifted(static_cast<size_t>(stored.size()) + 1);
    // One spare byte in front puts the header at an odd address and the pixels, 16 bytes further,
    // at another, where 32-bit reads are out of line.
    std::copy(stored.begin(), stored.end(), shifted.begin() + 1);
    const QImage view = assets::rawPictureView(shifted.data() + 1, stored.size());
    ASSERT_FALSE(view.isNull());
    EXPECT_NE(view.constBits(), shifted.data() + 17);
    EXPECT_EQ(asArgb(view), asArgb(sample(false)));
}

TEST(RawPicture, bytesThatHoldNoPictureGiveNone) {
    const QByteArray stored = assets::rawPicture(sample(true));
    const auto at = [](const QByteArray& b) { return reinterpret_cast<const uchar*>(b.constData()); };
    // QByteArray shares its data until one copy is written to, so these edits leave the stored
    // picture intact.
    QByteArray wrongMagic = stored;
    wrongMagic[0] = 'X';
    QByteArray otherFormat = stored;
    otherFormat[12] = static_cast<char>(QImage::Format_RGB888);
    QByteArray noWidth = stored;
    for (int i = 4; i < 8; ++i) noWidth[i] = 0;
    struct Case {
        const char* name;
        const uchar* bytes;
        qsizetype size;
    };
    // A bare 16-byte header has no pixels behind it, and the size after that falls one byte below
    // the full one. The last three keep their full size and fail by their header alone: the magic
    // at 0, the width at 4 to 7, the format at 12.
    const Case cases[] = {
        {"nothing", nullptr, 0},
        {"a header alone", at(stored), 16},
        {"one pixel short", at(stored), stored.size() - 1},
        {"another magic", at(wrongMagic), wrongMagic.size()},
        {"a format the window does not paint from", at(otherFormat), otherFormat.size()},
        {"no width", at(noWidth), noWidth.size()},
    };
    for (const Case& c : cases) EXPECT_TRUE(assets::rawPictureView(c.bytes, c.size).isNull()) << c.name;
}
