// The main window as its definitions build it: every control where the
// table puts it, the window's own frame, fonts with their fallback, timers,
// image lists and menus.
#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <chrono>
#include <gtest/gtest.h>
#include <map>
#include "assets/asset_names.h"
#include "machine/reel_strips.h"
#include "platform/controls.h"
#include "platform/pictures.h"
#include "platform/tamblor_window.h"
#include "platform/window_definitions.h"

using namespace platform;

namespace {

// A string view need not end in a zero byte, so its length is passed along.
QString latin1(std::string_view s) {
    return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()));
}

// The family a control should end up with on this machine: the first choice if it is installed,
// else the second. The font test therefore holds with or without the first one.
QString expectedFamily(FontKind kind) {
    const auto& families = kind == FontKind::lettering ? kLetteringFamilies : kWindowFamilies;
    const QString first = latin1(families[0]);
    return QFontDatabase::hasFamily(first) ? first : latin1(families[1]);
}

// The widget that carries a control's font and text.
QWidget* textCarrier(QWidget* w, const ControlDef& def) {
    // A panel draws its text through a label of its own, so font checks have to look at that child
    // and not at the panel.
    if (def.kind == Kind::Panel) return static_cast<CaptionPanel*>(w)->caption();
    return w;
}

}  // namespace

class WindowBuild : public ::testing::Test {
protected:
    TamblorWindow window;
};

TEST_F(WindowBuild, everyControlStandsWhereItsDefinitionPutsIt) {
    for (const ControlDef& def : kControls) {
        SCOPED_TRACE(controlKey(def.name, def.index));
        QWidget* w = window.control(def.name, def.index);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->pos(), QPoint(pixels(def.left), pixels(def.top)));
        // The size of an auto-sized control follows from its text and font, not from the table, so
        // it is left out here, as is that of a line; their positions are still checked.
        if (!def.autoSize && def.kind != Kind::Line) {
            EXPECT_EQ(w->size(), QSize(pixels(def.width), pixels(def.height)));
        }
        // The window is not shown in this test, so `isVisible` would be false for every control.
        // `isHidden` tells whether the control itself was hidden.
        EXPECT_EQ(w->isHidden(), !def.visible);
        // Stays empty for the kinds not read below, so a definition of such a kind must have an
        // empty caption to pass.
        QString caption;
        if (def.kind == Kind::Label) caption = static_cast<QLabel*>(w)->text();
        if (def.kind == Kind::PictureButton || def.kind == Kind::TextButton)
            caption = static_cast<QAbstractButton*>(w)->text();
        if (def.kind == Kind::Panel) caption = static_cast<CaptionPanel*>(w)->caption()->text();
        EXPECT_EQ(caption, latin1(def.caption));
    }
}

// Pixel positions worked out by hand from the twips of the layout, rounded
// to the nearest pixel, relative to the control's container's inside.
TEST_F(WindowBuild, layoutInPixels) {
    struct Case {
        const char* name;
        int index;
        QRect pixels;
    };
    // Overlays and covers are measured from the inside of their reel window, so an overlay may
    // start above it, as `flasher` 4 does at -2. The strip's 2430 is 27 cells of 90 pixels.
    const Case cases[] = {
        {"backdrop", 0, {0, 0, 648, 468}},   {"picscreen", 0, {36, 54, 572, 309}},
        {"Picture1", 0, {56, 72, 90, 271}},  {"Picture3", 0, {275, 72, 90, 271}},
        {"Picture5", 0, {498, 72, 90, 271}}, {"reel2", 0, {0, 0, 90, 2430}},
        {"flasher", 1, {0, -1, 90, 90}},     {"flasher", 4, {0, -2, 90, 90}},
        {"flasher", 5, {0, 88, 90, 90}},     {"flasher", 6, {0, 178, 90, 90}},
        {"flasher", 13, {0, 0, 90, 90}},     {"flasher", 15, {0, 179, 90, 90}},
        {"Shape", 4, {0, 0, 90, 88}},        {"Shape", 15, {0, 181, 90, 88}},
        {"line", 3, {232, 368, 93, 40}},     {"play", 5, {424, 408, 93, 40}},
        {"COINSIN", 0, {520, 368, 90, 80}},  {"Label4", 0, {395, 0, 141, 25}},
        {"pannomoney", 0, {76, 336, 497, 25}}, {"panspeed", 0, {188, 88, 235, 91}},
        {"Slider1", 0, {32, 24, 185, 39}},   {"screenreso", 0, {192, 88, 225, 97}},
        {"SSCommand2", 0, {4, 24, 103, 29}}, {"SSCommand1", 0, {116, 24, 103, 29}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(controlKey(c.name, c.index));
        QWidget* w = window.control(c.name, c.index);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->geometry(), c.pixels);
    }
}

TEST_F(WindowBuild, reelWindowsHoldStripCoversAndOverlaysBottomToTop) {
    for (int reel = 1; reel <= 5; ++reel) {
        SCOPED_TRACE(reel);
        // There is one widget between the reel window and its contents; strip, covers and overlays
        // must all be children of that one, or their stacking could not be compared by index.
        QWidget* inside = window.strip(reel)->parentWidget();
        EXPECT_EQ(inside->parentWidget(), window.reelWindow(reel));
        const QObjectList& order = inside->children();  // bottom to top
        ASSERT_FALSE(order.isEmpty());
        EXPECT_EQ(order.first(), window.strip(reel));
        const auto position = [&](QWidget* w) { return order.indexOf(w); };
        for (int row = 1; row <= 3; ++row) {
            // Cells are numbered down each reel, then on to the next: reel 3, row 2 is (3 - 1) * 3
            // + 2 = 8.
            const int cell = (reel - 1) * 3 + row;
            EXPECT_EQ(window.overlay(cell)->parentWidget(), inside);
            // Null where the cell has no cover; which cells must have one is checked further down.
            if (QWidget* cover = window.cover(cell)) {
                EXPECT_EQ(cover->parentWidget(), inside);
                // A cover must lie below the overlays of all three rows of its reel, not just
                // below the one in its own cell.
                for (int r = 1; r <= 3; ++r)
                    EXPECT_LT(position(cover), position(window.overlay((reel - 1) * 3 + r)));
            }
        }
        // Before the first spin each reel shows cells 1..3 of its strip.
        EXPECT_EQ(window.strip(reel)->pos(), QPoint(0, 0));
    }
    // Covers exist only for rows 1 and 3 of reels 2..5.
    for (int cell = 1; cell <= 15; ++cell) {
        // `cell >= 4` leaves out reel 1, and a remainder of 2 marks a middle row (5, 8, 11, 14).
        // That leaves 4, 6, 7, 9, 10, 12, 13 and 15.
        const bool covered = cell >= 4 && (cell % 3) != 2;
        EXPECT_EQ(window.cover(cell) != nullptr, covered) << cell;
    }
    // Both panels lie above the reel windows.
    const QObjectList& top = window.client()->children();
    for (int reel = 1; reel <= 5; ++reel) {
        // A later child is drawn over an earlier one, so a panel needs the higher index to cover
        // the reels when it opens.
        EXPECT_LT(top.indexOf(window.reelWindow(reel)), top.indexOf(window.panel(machine::Panel::panspeed)));
        EXPECT_LT(top.indexOf(window.reelWindow(reel)), top.indexOf(window.panel(machine::Panel::screenreso)));
    }
}

TEST_F(WindowBuild, windowIsFixedWithCaptionAndCloseBoxOnly) {
    EXPECT_EQ(window.windowTitle(), QStringLiteral("dovrane's 243 liner (ondrel theme)"));
    EXPECT_EQ(window.client()->size(), QSize(647, 469));
    window.show();
    EXPECT_EQ(window.client()->y(), window.menuBar()->height());  // under the menu bar
    // Equal limits are what keep the user from resizing the window, whatever its height comes to
    // with the menu bar.
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    const Qt::WindowFlags flags = window.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    window.hide();
}

TEST_F(WindowBuild, fontsFallBackToTheirSecondFamily) {
    for (const ControlDef& def : kControls) {
        // Only these kinds show lettering of their own; the others have no font worth checking.
        if (def.kind != Kind::Label && def.kind != Kind::Panel && def.kind != Kind::TextButton)
            continue;
        SCOPED_TRACE(controlKey(def.name, def.index));
        const QWidget* w = textCarrier(window.control(def.name, def.index), def);
        // `w->font()` gives the font that was asked for, `QFontInfo` the one really in use. The
        // fallback shows only in the second, while the pixel size is checked on the request.
        const QFontInfo info(w->font());
        EXPECT_EQ(info.family(), expectedFamily(def.font.kind));
        EXPECT_TRUE(info.bold());
        EXPECT_EQ(w->font().pixelSize(), fontPixels(def.font.points));
    }
    // Spot checks of the sizes: 15.75 pt is 21 px, 14.25 pt 19 px, 8.25 pt 11 px.
    EXPECT_EQ(window.control("Label2")->font().pixelSize(), 21);
    EXPECT_EQ(window.control("PANELBANK")->font().pixelSize(), 19);
    EXPECT_EQ(window.control("Label6")->font().pixelSize(), 11);
    EXPECT_EQ(window.client()->font().pixelSize(), 11);
}

TEST_F(WindowBuild, labelsAreTransparentButTheNoteOnTheResolutionPanel) {
    for (const ControlDef& def : kControls) {
        if (def.kind != Kind::Label) continue;
        SCOPED_TRACE(controlKey(def.name, def.index));
        // Without a filled background whatever lies behind a label shows through; `Label1` is the
        // single exception.
        EXPECT_EQ(window.control(def.name, def.index)->autoFillBackground(), def.name == "Label1");
    }
    EXPECT_EQ(window.control("PANELBANK")->palette().color(QPalette::WindowText), QColor(192, 192, 0));
    EXPECT_EQ(window.control("Label1")->palette().color(QPalette::WindowText), QColor(255, 0, 0));
}

TEST_F(WindowBuild, timersAreOffWithTheirIntervals) {
    // Intervals are in milliseconds. Building the window must only set them: a timer already
    // running here would fire before anything had started it.
    const std::pair<machine::Timer, int> expected[] = {{machine::Timer::Timerkrell, 60},
                                                       {machine::Timer::Timerscatter, 10},
                                                       {machine::Timer::timerballflash, 100},
                                                       {machine::Timer::Timerflash, 100}};
    for (const auto& [t, interval] : expected) {
        EXPECT_EQ(window.timer(t)->interval(), interval);
        EXPECT_FALSE(window.timer(t)->isActive());
    }
}

TEST_F(WindowBuild, sliderRunsFromTwoToSevenWithATickAtEveryStep) {
    QSlider* s = window.slider();
    EXPECT_EQ(s->parentWidget(), window.panel(machine::Panel::panspeed));
    EXPECT_EQ(s->orientation(), Qt::Horizontal);
    EXPECT_EQ(s->minimum(), 2);
    EXPECT_EQ(s->maximum(), 7);
    // The slider starts at its minimum, as 0 is outside its range.
    EXPECT_EQ(s->value(), 2);
    EXPECT_EQ(s->singleStep(), 1);
    EXPECT_EQ(s->pageStep(), 1);
    EXPECT_EQ(s->tickInterval(), 1);
    EXPECT_NE(s->tickPosition(), QSlider::NoTicks);
}

TEST_F(WindowBuild, menusWithTheirAccessKeys) {
    const QList<QAction*> bar = window.menuBar()->actions();
    ASSERT_EQ(bar.size(), 3);
    EXPECT_EQ(bar[0]->text(), QStringLiteral("&about"));
    EXPECT_EQ(bar[1]->text(), QStringLiteral("&exit"));
    EXPECT_EQ(bar[2]->text(), QStringLiteral("&Options"));
    ASSERT_NE(bar[2]->menu(), nullptr);
    QStringList items;
    for (QAction* a : bar[2]->menu()->actions()) items << a->text();
    // The order counts as well as the texts. The ampersand marks the access key, so a lost or
    // moved one fails here even though the words look the same on screen.
    EXPECT_EQ(items, (QStringList{"&details", "&Paytable", "&Change Resolution", "&Adjust Speed",
                                  "&Collect (Zero Credit)"}));
}

TEST_F(WindowBuild, picturesComeFromTheAssets) {
    const auto viewSize = [&](const char* name, int index = 0) {
        // Measured in device-independent pixels, so the same numbers hold whether the normal or
        // the twice-size picture was loaded. The cast is unchecked: the name must be that of a
        // picture view.
        return static_cast<PictureView*>(window.control(name, index))->picture().deviceIndependentSize().toSize();
    };
    for (int reel = 1; reel <= 5; ++reel) {
        const auto& cells = static_cast<StripView*>(window.strip(reel))->cells();
        ASSERT_EQ(cells.size(), 27u);
        for (const QPixmap& cell : cells) EXPECT_EQ(cell.deviceIndependentSize().toSize(), QSize(90, 90));
    }
    EXPECT_EQ(viewSize("backdrop"), QSize(648, 468));
    EXPECT_EQ(viewSize("picscreen"), QSize(572, 309));
    EXPECT_EQ(static_cast<PictureButton*>(window.control("line", 1))->face().deviceIndependentSize().toSize(),
              QSize(94, 37));
    EXPECT_EQ(static_cast<PictureButton*>(window.control("COINSIN"))->face().deviceIndependentSize().toSize(),
              QSize(90, 80));
    // The images of a list are numbered from 1, so both 0 and the number after the last must give
    // a null pixmap and not a neighbour's picture.
    const std::pair<machine::ImageList, int> lists[] = {
        {machine::ImageList::ImageList1, 13}, {machine::ImageList::ImageList2, 31},
        {machine::ImageList::ImageList3, 7}};
    for (const auto& [list, count] : lists) {
        for (int i = 1; i <= count; ++i)
            EXPECT_EQ(window.image(list, i).deviceIndependentSize().toSize(), QSize(90, 90));
        EXPECT_TRUE(window.image(list, count + 1).isNull());
        EXPECT_TRUE(window.image(list, 0).isNull());
    }
}

// Each strip, painted, shows in cell c the picture of the symbol its strip
// picture has there, one cell under the other from the top; the five strips
// hold one picture per symbol between them. A strip painted one cell off,
// from another reel's table, or with a gap, fails here.
TEST_F(WindowBuild, stripsShowTheirSymbolsCellByCell) {
    // Holds for each symbol the cache key of the first cell seen with it, across all five reels.
    std::map<machine::Symbol, qint64> pictureOf;
    for (int reel = 1; reel <= 5; ++reel) {
        SCOPED_TRACE(reel);
        // Brought to a format without alpha, to be compared pixel by pixel with a picture that was
        // decoded as opaque.
        const QImage painted = window.strip(reel)->grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(painted.size(), QSize(90, 2430));
        const auto& cells = static_cast<StripView*>(window.strip(reel))->cells();
        for (int c = 1; c <= machine::kPictureCells; ++c) {
            SCOPED_TRACE(c);
            const machine::Symbol symbol = machine::pictureCellSymbol(reel, c);
            const QImage expected = loadImage(assets::cellPicture(symbol), 1.0, true);
            // Cell c begins at (c - 1) * 90, so the last, 27, covers rows 2340 to 2429 and ends
            // exactly at the strip's lower edge.
            EXPECT_TRUE(painted.copy(0, (c - 1) * 90, 90, 90) == expected);
            // `emplace` leaves an existing entry alone and then returns false in `first`. Every
            // later cell with that symbol must have the stored key, which means it shares the
            // pixmap and was not decoded again.
            const auto [it, first] = pictureOf.emplace(symbol, cells[static_cast<size_t>(c - 1)].cacheKey());
            if (!first) {
                EXPECT_EQ(cells[static_cast<size_t>(c - 1)].cacheKey(), it->second);
            }
        }
    }
    // Every symbol must turn up on at least one strip, or the loop above would have left some
    // pictures unchecked.
    EXPECT_EQ(pictureOf.size(), static_cast<size_t>(machine::kSymbolCount));
}

// No image of the image lists is decoded before the window is first
// painted (none shows before the first spin). After it, where they come from
// PNG files (more than one device pixel to the pixel), all of them are while
// the event loop idles; at 1x, where they need no decoding, none is read
// ahead. (Run at both: QT_SCALE_FACTOR=2 gives the second.)
TEST(WindowImages, areDecodedOnceTheWindowHasBeenPaintedWhereTheyNeedDecoding) {
    TamblorWindow window;
    // Lets the event loop run while the window is still unshown, since idle time alone must not
    // start the decoding.
    QCoreApplication::processEvents();
    EXPECT_FALSE(window.imagesDecoded());
    window.show();
    const bool decodes = window.devicePixelRatioF() > 1.0;
    // With decoding, the 10 seconds are just an upper limit, as the loop ends once the images are
    // there. At 1x it runs for the whole 500 ms, which gives an unwanted read-ahead the time to
    // show itself.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(decodes ? 10000 : 500);
    while (!window.imagesDecoded() && std::chrono::steady_clock::now() < deadline)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(window.imagesDecoded(), decodes);
    // An image must be there when asked for in either case, whether or not it was read ahead.
    EXPECT_EQ(window.image(machine::ImageList::ImageList3, 7).deviceIndependentSize().toSize(), QSize(90, 90));
}

// Every row of the coins message that carries its lettering shows in the
// window as on the label alone: no child window lies over any of it.
TEST_F(WindowBuild, coinsMessageShowsWholeAboveTheReelWindows) {
    QLabel* message = window.label(machine::Label::pannomoney);
    message->show();
    // Two renderings of the same label: here by itself, below with all that lies over it in the
    // window. Anything covering it makes the second one lose lettering.
    const QImage alone = message->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage shown = window.client()->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    // This position is in logical pixels but `pixel` wants device pixels, hence the factor: an
    // offset of 76 becomes 152 at a ratio of 2.
    const QPoint at = message->mapTo(window.client(), QPoint(0, 0));
    const qreal ratio = alone.devicePixelRatio();
    // Takes only clearly yellow, nearly solid pixels; the blended ones at the edges of the letters
    // may differ between the two backgrounds and are not counted.
    auto yellow = [](QRgb p) { return qRed(p) > 200 && qGreen(p) > 200 && qBlue(p) < 90 && qAlpha(p) > 200; };
    int rowsWithLettering = 0;
    for (int y = 0; y < alone.height(); ++y) {
        int inLabel = 0, inWindow = 0;
        for (int x = 0; x < alone.width(); ++x) {
            inLabel += yellow(alone.pixel(x, y));
            inWindow += yellow(shown.pixel(x + qRound(at.x() * ratio), y + qRound(at.y() * ratio)));
        }
        // Rows with next to no lettering are skipped, as a pixel or two of difference would decide
        // them.
        if (inLabel < 4) continue;
        ++rowsWithLettering;
        // A quarter of a row may be lost to blending with the background: of 20 yellow pixels in
        // the label, 15 must show in the window.
        EXPECT_GE(inWindow, inLabel * 3 / 4) << "row " << y << " of the message is covered";
    }
    // Keeps the test from passing on nothing: had no row enough yellow in it, the loop would have
    // compared none.
    EXPECT_GT(rowsWithLettering, 8);
}
