#pragma once
// The lettering of the pictures: Comic Sans MS where the system has it,
// otherwise Comic Neue loaded from its font file, bold. Text is drawn as glyph
// outlines (no hinting), so a render gives the same pixels every time.
#include <QBrush>
#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRectF>
#include <QString>

namespace lettering {

// Chooses the font; `fallbackFontFile` is Comic Neue Bold. Returns false when
// neither font can be had (the system's default sans serif is used then).
bool init(const QString& fallbackFontFile);

QFont font(double pixelSize);

struct Style {
    QBrush fill;
    QColor outline;
    double outlineWidth = 0;  // logical pixels; 0 draws no outline
};

// Draws `text` inside `box` at `pixelSize`, shrunk as needed to fit the box's
// width. Horizontal placement follows `align` (left, centre or right); the
// capitals are centred vertically in the box.
void draw(QPainter& painter, const QRectF& box, const QString& text, double pixelSize, const Style& style,
          Qt::Alignment align = Qt::AlignHCenter);

}  // namespace lettering
