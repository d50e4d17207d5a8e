// Every picture is embedded at its size, at 1x and 2x, and the strip pictures
// show the symbols the draw reads from the strips.
#include <QImage>
#include <gtest/gtest.h>
#include <map>
#include <tuple>
#include "assets/asset_names.h"
#include "assets/asset_resources.h"
#include "machine/reel_strips.h"

namespace assets {
// Readable test parameters.
inline void PrintTo(const PictureSpec& p, std::ostream* os) { *os << p.path << " " << p.width << "x" << p.height; }
}  // namespace assets

namespace {

QImage picture(const std::string& path) { return QImage(QString::fromStdString(path)); }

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
    static void SetUpTestSuite() { initAssetResources(); }
};

TEST_P(EmbeddedPicture, isPresentAtItsPixelSize) {
    const auto& [spec, scale] = GetParam();
    const std::string path = scale == 1 ? spec.path : assets::at2x(spec.path);
    const QImage image = picture(path);
    ASSERT_FALSE(image.isNull()) << path << " is not embedded";
    EXPECT_EQ(image.width(), spec.width * scale) << path;
    EXPECT_EQ(image.height(), spec.height * scale) << path;
}

std::string testName(const ::testing::TestParamInfo<std::tuple<assets::PictureSpec, int>>& info) {
    std::string name = std::get<0>(info.param).path.substr(std::string(":/pictures/").size());
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name + "_x" + std::to_string(std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(AllPictures, EmbeddedPicture,
                         ::testing::Combine(::testing::ValuesIn(assets::allPictures()), ::testing::Values(1, 2)),
                         testName);

class StripPicture : public ::testing::TestWithParam<int> {
protected:
    static void SetUpTestSuite() { initAssetResources(); }
};

// The reel windows and overlays show these pictures over a white window:
// a see-through pixel would show as a flaw.
TEST_P(StripPicture, cellsAndFramesAreOpaque) {
    const int scale = GetParam();
    auto path = [scale](const std::string& p) { return scale == 1 ? p : assets::at2x(p); };
    for (int r = 1; r <= assets::kReelPictures; ++r)
        EXPECT_TRUE(opaque(picture(path(assets::reelPicture(r))))) << assets::reelPicture(r);
    for (int list = 1; list <= 3; ++list)
        for (int i = 1; i <= assets::kImageListSizes[list]; ++i)
            EXPECT_TRUE(opaque(picture(path(assets::imageListPicture(list, i))))) << assets::imageListPicture(list, i);
}

// Every cell of every strip picture shows the one picture of its symbol: the
// same symbol gives the same pixels wherever it stands, different symbols
// differ. A strip painted one cell off, or from another table, fails here.
TEST_P(StripPicture, cellsShowTheStripsSymbols) {
    const int scale = GetParam();
    const int cell = assets::kCellPixels * scale;
    std::map<machine::Symbol, QImage> seen;
    for (int r = 1; r <= assets::kReelPictures; ++r) {
        const QImage strip = picture(scale == 1 ? assets::reelPicture(r) : assets::at2x(assets::reelPicture(r)));
        ASSERT_EQ(strip.height(), cell * machine::kPictureCells);
        for (int c = 1; c <= machine::kPictureCells; ++c) {
            const machine::Symbol s = machine::pictureCellSymbol(r, c);
            const QImage image = strip.copy(0, (c - 1) * cell, cell, cell);
            auto [it, first] = seen.emplace(s, image);
            if (!first) {
                EXPECT_TRUE(image == it->second) << "reel " << r << " cell " << c;
            }
        }
    }
    ASSERT_EQ(seen.size(), static_cast<size_t>(machine::kSymbolCount));
    for (auto a = seen.begin(); a != seen.end(); ++a)
        for (auto b = std::next(a); b != seen.end(); ++b)
            EXPECT_FALSE(a->second == b->second)
                << machine::symbolName(a->first) << " and " << machine::symbolName(b->first) << " look alike";
}

// Portrait frame 17 is the portrait as it stands on the reels, so the
// animation settles without a jump.
TEST_P(StripPicture, uprightPortraitFrameIsTheReelsPortrait) {
    const int scale = GetParam();
    const int cell = assets::kCellPixels * scale;
    const QImage strip = picture(scale == 1 ? assets::reelPicture(1) : assets::at2x(assets::reelPicture(1)));
    int portraitCell = 0;
    for (int c = 1; c <= machine::kPictureCells && !portraitCell; ++c)
        if (machine::pictureCellSymbol(1, c) == machine::Symbol::portrait) portraitCell = c;
    ASSERT_NE(portraitCell, 0);
    const std::string frame = assets::imageListPicture(assets::kPortraitList, 17);
    const QImage upright = picture(scale == 1 ? frame : assets::at2x(frame)).convertToFormat(QImage::Format_ARGB32);
    const QImage onReel =
        strip.copy(0, (portraitCell - 1) * cell, cell, cell).convertToFormat(QImage::Format_ARGB32);
    EXPECT_TRUE(upright == onReel);
}

INSTANTIATE_TEST_SUITE_P(BothScales, StripPicture, ::testing::Values(1, 2),
                         [](const auto& p) {
                             std::string name = "x";
                             name += std::to_string(p.param);
                             return name;
                         });

}  // namespace
