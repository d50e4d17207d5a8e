// Writes two sheets for looking at the art, read from the linked resources:
//   contact_sheet_pictures.png  every picture at 1x beside its name
//   contact_sheet_reels.png     the reel area as the window shows it before
//                               the first spin (rows 1..3 = picture cells 1..3)
//   contact_sheet_tool OUTDIR [FONTFILE]
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <array>
#include <iostream>
#include "assets/asset_names.h"
#include "assets/asset_resources.h"
#include "assets/lettering.h"
#include "assets/raw_picture.h"
#include "machine/reel_strips.h"

namespace {

// A picture by its name, as the window shows it at 1x.
QImage load(const std::string& picture) {
    QImage image = assets::pictureAt(assets::at1x(picture));
    if (image.isNull()) std::cerr << "contact_sheet: missing " << picture << "\n";
    return image;
}

QImage picturesSheet() {
    const auto pictures = assets::allPictures();
    const int width = 1400, margin = 10, label = 16;
    // Shelf layout: pictures left to right, a new row when one is full.
    struct Placed {
        assets::PictureSpec spec;
        int x, y;
    };
    std::vector<Placed> placed;
    int x = margin, y = margin, rowHeight = 0;
    for (const auto& spec : pictures) {
        const int w = std::max(spec.width, 96), h = std::min(spec.height, 2430) + label;
        if (x + w + margin > width) {
            x = margin;
            y += rowHeight + margin;
            rowHeight = 0;
        }
        placed.push_back({spec, x, y});
        x += w + margin;
        rowHeight = std::max(rowHeight, h);
    }
    QImage sheet(width, y + rowHeight + margin, QImage::Format_ARGB32);
    sheet.fill(QColor(96, 96, 104));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::Antialiasing);
    const lettering::Style style{QColor(255, 255, 255), QColor(0, 0, 0), 0};
    for (const auto& item : placed) {
        p.drawImage(item.x, item.y, load(item.spec.name));
        const std::string name = item.spec.name.substr(std::string(":/pictures/").size());
        lettering::draw(p, QRectF(item.x, item.y + item.spec.height + 1, std::max(item.spec.width, 96), label - 2),
                        QString::fromStdString(name), 11, style, Qt::AlignLeft);
    }
    return sheet;
}

// The reel area of the main window: the backdrop, the frame picscreen at
// 36, 54 (572 x 309), the reel windows 90 x 271 at Top 72 and Left 56, 164,
// 275.33, 386.33, 498.33 with their strip pictures at Top 0, and the buttons.
QImage reelsSheet() {
    QImage sheet(648, 468, QImage::Format_ARGB32);
    sheet.fill(QColor(192, 192, 192));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(0, 0, load(std::string(assets::kBackdropPicture)));
    p.drawImage(QRectF(36, 54, 572, 309), load(std::string(assets::kPicscreenPicture)));
    constexpr std::array<int, 5> kLeftTwips{840, 2460, 4130, 5795, 7475};
    for (int r = 1; r <= 5; ++r) {
        const QRectF window(kLeftTwips[static_cast<size_t>(r - 1)] / 15.0, 72, 90, 271);
        p.save();
        p.setClipRect(window);
        p.fillRect(window, Qt::white);
        for (int c = 1; c <= machine::kPictureCells; ++c)
            p.drawImage(window.topLeft() + QPointF(0, (c - 1) * assets::kCellPixels),
                        load(assets::cellPicture(machine::pictureCellSymbol(r, c))));
        p.setPen(QPen(QColor(40, 40, 40), 1));
        p.drawRect(window.adjusted(0.5, 0.5, -0.5, -0.5));
        p.restore();
    }
    constexpr std::array<int, 5> kButtonLeftTwips{600, 2040, 3480, 4920, 6360};
    for (int i = 1; i <= 5; ++i) {
        const double left = kButtonLeftTwips[static_cast<size_t>(i - 1)] / 15.0;
        p.drawImage(QPointF(left, 5520 / 15.0), load(assets::linePicture(i)));
        p.drawImage(QPointF(left, 6120 / 15.0), load(assets::playPicture(i)));
    }
    p.drawImage(QPointF(7800 / 15.0, 5520 / 15.0), load(std::string(assets::kCoinsPicture)));
    return sheet;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::cerr << "usage: contact_sheet_tool OUTDIR [FONTFILE]\n";
        return 2;
    }
    initAssetResources();
    lettering::init(argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString());
    const QString dir = QString::fromLocal8Bit(argv[1]);
    const bool ok = picturesSheet().save(dir + "/contact_sheet_pictures.png") &&
                    reelsSheet().save(dir + "/contact_sheet_reels.png");
    if (!ok) {
        std::cerr << "contact_sheet: cannot write the sheets into " << argv[1] << "\n";
        return 1;
    }
    std::cout << "contact_sheet: wrote " << argv[1] << "/contact_sheet_pictures.png and "
              << "contact_sheet_reels.png\n";
    return 0;
}
