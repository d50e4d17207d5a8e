// Every picture is embedded at its size, at 1x and 2x, and the cells the
// strip pictures are made of show ten different symbols.
#include <QImage>
#include <gtest/gtest.h>
#include <map>
#include <tuple>
#include "assets/asset_names.h"
#include "assets/asset_resources.h"
#include "assets/raw_picture.h"
#include "machine/symbols.h"

namespace assets {
// Readable test parameters.
inline void PrintTo(const PictureSpec& p, std::ostream* os) { *os << p.name << " " << p.width << "x" << p.height; }
}  // namespace assets

namespace {

// A picture by its name at 1x or 2x.
QImage picture(const std::string& name, int scale) {
    return assets::pictureAt(scale == 1 ? assets::at1x(name) : assets::at2x(name));
}

bool opaque(const QImage& image) {
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(line[x]) != 255) return false;
    }
    return true;
}

class EmbeddedPicture : public ::testing::TestWithParam<std::tuple<assets::PictureSpec, int>> {
protected:
    static void SetUpTestSuite() { initTwiceSizePictures(); }
};

TEST_P(EmbeddedPicture, isPresentAtItsPixelSize) {
    const auto& [spec, scale] = GetParam();
    const QImage image = picture(spec.name, scale);
    ASSERT_FALSE(image.isNull()) << spec.name << " is not embedded at " << scale << "x";
    EXPECT_EQ(image.width(), spec.width * scale) << spec.name;
    EXPECT_EQ(image.height(), spec.height * scale) << spec.name;
}

std::string testName(const ::testing::TestParamInfo<std::tuple<assets::PictureSpec, int>>& info) {
    std::string name = std::get<0>(info.param).name.substr(std::string(":/pictures/").size());
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name + "_x" + std::to_string(std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(AllPictures, EmbeddedPicture,
                         ::testing::Combine(::testing::ValuesIn(assets::allPictures()), ::testing::Values(1, 2)),
                         testName);

class StripPicture : public ::testing::TestWithParam<int> {
protected:
    static void SetUpTestSuite() { initTwiceSizePictures(); }
    QImage scaled(const std::string& name) const { return picture(name, GetParam()); }
};

// The reel windows and overlays show these pictures over a white window:
// a see-through pixel would show as a flaw.
TEST_P(StripPicture, cellsAndFramesAreOpaque) {
    for (int s = 0; s < machine::kSymbolCount; ++s) {
        const std::string name = assets::cellPicture(static_cast<machine::Symbol>(s));
        EXPECT_TRUE(opaque(scaled(name))) << name;
    }
    for (int list = 1; list <= 3; ++list)
        for (int i = 1; i <= assets::kImageListSizes[list]; ++i)
            EXPECT_TRUE(opaque(scaled(assets::imageListPicture(list, i)))) << assets::imageListPicture(list, i);
}

// The strip pictures are made of one cell picture per symbol: the ten must
// differ, or a strip would show one symbol in the place of another.
TEST_P(StripPicture, everySymbolHasACellOfItsOwn) {
    std::map<machine::Symbol, QImage> cells;
    for (int s = 0; s < machine::kSymbolCount; ++s) {
        const auto symbol = static_cast<machine::Symbol>(s);
        cells[symbol] = scaled(assets::cellPicture(symbol));
        ASSERT_FALSE(cells[symbol].isNull()) << machine::symbolName(symbol);
    }
    for (auto a = cells.begin(); a != cells.end(); ++a)
        for (auto b = std::next(a); b != cells.end(); ++b)
            EXPECT_FALSE(a->second == b->second)
                << machine::symbolName(a->first) << " and " << machine::symbolName(b->first) << " look alike";
}

// Portrait frame 17 is the portrait as it stands on the reels, so the
// animation settles without a jump.
TEST_P(StripPicture, uprightPortraitFrameIsTheReelsPortrait) {
    const QImage upright =
        scaled(assets::imageListPicture(assets::kPortraitList, 17)).convertToFormat(QImage::Format_ARGB32);
    const QImage onReel = scaled(assets::cellPicture(machine::Symbol::portrait)).convertToFormat(QImage::Format_ARGB32);
    EXPECT_TRUE(upright == onReel);
}

INSTANTIATE_TEST_SUITE_P(BothScales, StripPicture, ::testing::Values(1, 2),
                         [](const auto& p) {
                             std::string name = "x";
                             name += std::to_string(p.param);
                             return name;
                         });

}  // namespace
