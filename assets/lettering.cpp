/*
 * Picks one font family for the process, then turns each string into an outline path that is
 * placed, shrunk and painted in a box. init stores the family and font reads it, so init has to
 * run before the first draw, or the text comes out in sans-serif. draw measures and outlines the
 * text at eight times its size and lets the painter's transform bring it down.
 */
#include "assets/lettering.h"
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainterPath>
#include <QPen>

namespace lettering {
namespace {
QString& family() {
    static QString f = QStringLiteral("sans-serif");
    return f;
}
}  // namespace

bool init(const QString& fallbackFontFile) {
    if (QFontDatabase::families().contains(QStringLiteral("Comic Sans MS"))) {
        family() = QStringLiteral("Comic Sans MS");
        return true;
    }
    if (!fallbackFontFile.isEmpty()) {
        const int id = QFontDatabase::addApplicationFont(fallbackFontFile);
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (!families.isEmpty()) {
            family() = families.first();
            return true;
        }
    }
    return false;
}

QFont font(double pixelSize) {
    QFont f(family());
    f.setPixelSize(qMax(1, qRound(pixelSize * 8)));  // laid out at 8x, scaled down as a path
    f.setBold(true);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::StyleStrategy(QFont::PreferOutline | QFont::NoSubpixelAntialias));
    f.setKerning(true);
    return f;
}

void draw(QPainter& painter, const QRectF& box, const QString& text, double pixelSize, const Style& style,
          Qt::Alignment align) {
    const QFont f = font(pixelSize);
    const QFontMetricsF metrics(f);
    QPainterPath path;
    path.addText(0, 0, f, text);
    // Path units to logical pixels: at pixelSize 11 the font is 88 pixels high and scale is 0.125.
    // Text 800 units long is then 100 wide, and a box 80 wide brings scale to 0.1, shrinking the
    // height along with the width.
    double scale = pixelSize / f.pixelSize();
    const double width = metrics.horizontalAdvance(text) * scale;
    if (width > box.width()) scale *= box.width() / width;
    const double drawnWidth = metrics.horizontalAdvance(text) * scale;
    double x = box.left();
    if (align & Qt::AlignHCenter) x = box.center().x() - drawnWidth / 2;
    if (align & Qt::AlignRight) x = box.right() - drawnWidth;
    const double baseline = box.center().y() + metrics.capHeight() * scale / 2;

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.translate(x, baseline);
    painter.scale(scale, scale);
    if (style.outlineWidth > 0) {
        // Half of a stroke lies inside the glyph and is painted over by the fill below, hence
        // twice the width; dividing by scale cancels the painter's scaling.
        QPen pen(style.outline, style.outlineWidth * 2 / scale, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        painter.strokePath(path, pen);
    }
    // The fill brush is given in the caller's coordinates; map them into the
    // path's: p -> (p - origin) / scale.
    QBrush fill = style.fill;
    fill.setTransform(QTransform(1 / scale, 0, 0, 1 / scale, -x / scale, -baseline / scale));
    painter.fillPath(path, fill);
    painter.restore();
}

}  // namespace lettering
