// Pictures and clips come from the embedded assets: the twice-size twin on a
// high-density screen, nothing (and no crash) for a missing one.
#include <QImage>
#include <QPixmap>
#include <gtest/gtest.h>
#include "platform/controls.h"
#include "platform/pictures.h"
#include "platform/qt_resources.h"

using namespace platform;

TEST(Pictures, highDensityScreensGetTheTwiceSizeTwin) {
    // At 1.5 the 180-pixel twin is taken and must still measure 90 in device-independent pixels.
    // So the image has to carry a ratio of 2, not the one asked for: 180 / 1.5 would give 120.
    const std::pair<qreal, QSize> cases[] = {{1.0, {90, 90}}, {2.0, {180, 180}}, {1.5, {180, 180}}};
    for (const auto& [ratio, pixelSize] : cases) {
        SCOPED_TRACE(ratio);
        const QImage image = loadImage(":/pictures/ImageList3/7", ratio);
        EXPECT_EQ(image.size(), pixelSize);
        EXPECT_EQ(image.deviceIndependentSize().toSize(), QSize(90, 90));
    }
}

TEST(Pictures, opaqueDecodingDropsTheAlphaChannel) {
    const QImage cell = loadImage(":/pictures/cells/king", 1.0, true);
    EXPECT_EQ(cell.size(), QSize(90, 90));
    EXPECT_FALSE(cell.hasAlphaChannel());
}

TEST(Pictures, aMissingPictureIsNullAndDrawsAsNothingOrPaper) {
    EXPECT_TRUE(loadImage(":/pictures/none", 1.0).isNull());
    EXPECT_TRUE(loadImage(":/pictures/none", 2.0).isNull());
    EXPECT_TRUE(loadPicture("", 1.0).isNull());

    // The black parent tells the two cases apart at the middle pixel: a null picture leaves it
    // black, an opaque view paints it white.
    QWidget parent;
    parent.resize(100, 100);
    parent.setStyleSheet("background: black");
    PictureView transparent(&parent);
    transparent.setGeometry(0, 0, 90, 90);
    transparent.setPicture(loadPicture(":/pictures/none", 1.0));
    const QImage behind = parent.grab().toImage();
    EXPECT_EQ(behind.pixelColor(45, 45), QColor(Qt::black));  // nothing drawn over it

    PictureView opaque(&parent);
    opaque.setGeometry(0, 0, 90, 90);
    opaque.setOpaque(true);
    const QImage paper = opaque.grab().toImage();
    EXPECT_EQ(paper.pixelColor(45, 45), QColor(Qt::white));
}

TEST(Resources, clipsAreWholeWaveImagesAndAMissingOneIsEmpty) {
    QtResources resources;
    for (int id = 101; id <= 118; ++id) {
        SCOPED_TRACE(id);
        const machine::Clip clip = resources.wave("RESOURCE_ID_" + std::to_string(id));
        // A RIFF header with a plain PCM format chunk takes 12 + 24 + 8 = 44 bytes. It is an
        // ASSERT because the lines below index into the first 12 bytes.
        ASSERT_GT(clip.size(), 44u);
        EXPECT_EQ(std::string(clip.begin(), clip.begin() + 4), "RIFF");
        EXPECT_EQ(std::string(clip.begin() + 8, clip.begin() + 12), "WAVE");
        // The size is stored low byte first. The top byte is widened before its shift, as a value
        // of 128 or more moved up by 24 would not fit a signed int. The field leaves out the tag
        // and itself, hence the 8 added below.
        const uint32_t riffSize = clip[4] | clip[5] << 8 | clip[6] << 16 | static_cast<uint32_t>(clip[7]) << 24;
        EXPECT_EQ(riffSize + 8, clip.size());
        // Its pages in the program file were let go once it was copied: a
        // second copy reads the same bytes.
        EXPECT_EQ(resources.wave("RESOURCE_ID_" + std::to_string(id)), clip);
    }
    EXPECT_TRUE(resources.wave("RESOURCE_ID_119").empty());
    EXPECT_TRUE(resources.wave("").empty());
}
