/*
 * Renders the game's pictures from SVG drawings and lettering. A picture method typically makes a
 * canvas of its logical size at scale_, opens a Painter on it at the same scale, lays down the
 * paper or a full-size drawing, and then adds symbols, a glint or text. Symbols pass through
 * symbol(), which renders a drawing to a layer under a transform and paints that layer with its
 * shadow; the clef frames do this by hand because they tint the layer in between. Later steps
 * cover earlier ones, so the order of the calls is the stacking order.
 */
#include "assets/symbol_art.h"
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <array>
#include <cmath>
#include <numbers>
#include "assets/lettering.h"
#include "machine/symbols.h"

namespace art {
namespace {
constexpr int kCell = 90;

// The machine's own name for a symbol is the key of its drawing, so renaming a symbol there means
// renaming the drawing too. The length is passed along, so the name need not end in a null.
QString drawingOf(machine::Symbol s) {
    const auto name = machine::symbolName(s);
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

// Turning about the symbol's centre (45, 45): `angle` in degrees clockwise,
// `sx`, `sy` the scale along each axis.
QTransform aroundCentre(double angle, double sx, double sy, double cx = 45, double cy = 45) {
    // QTransform applies the last call to a point first: move the centre to the origin, scale,
    // turn, move back. The scale therefore acts along the drawing's own axes, before the turn.
    // With angle 0 and sx 0.5, x = 65 lands on 45 + 20 * 0.5 = 55.
    QTransform t;
    t.translate(cx, cy);
    t.rotate(angle);
    t.scale(sx, sy);
    t.translate(-cx, -cy);
    return t;
}

// A four-pointed white star with a soft glow.
void glint(QPainter& p, QPointF at, double size) {
    p.save();
    // The gradient ends, fully transparent, at the same radius as the ellipse below, so the glow
    // has no visible rim.
    QRadialGradient glow(at, size * 1.2);
    glow.setColorAt(0, QColor(255, 255, 255, 210));
    glow.setColorAt(0.35, QColor(255, 255, 240, 90));
    glow.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(at, size * 1.2, size * 1.2);
    // Walks eight corners in steps of 45 degrees, alternating between the tips at `radius` and the
    // notches at `waist`. Sine for x and minus cosine for y start the walk straight up and run it
    // clockwise, since y grows downwards.
    auto star = [&](double radius, double waist, double turn) {
        QPainterPath path;
        for (int i = 0; i < 8; ++i) {
            const double a = turn + i * std::numbers::pi / 4;
            const double r = (i % 2 == 0) ? radius : waist;
            const QPointF pt(at.x() + r * std::sin(a), at.y() - r * std::cos(a));
            if (i == 0) path.moveTo(pt);
            else path.lineTo(pt);
        }
        path.closeSubpath();
        p.fillPath(path, Qt::white);
    };
    // For size 8 the main star reaches 8 pixels up, down and sideways with notches at 1.28; the
    // second, turned 45 degrees, adds diagonal tips of 4.
    star(size, size * 0.16, 0);
    star(size * 0.5, size * 0.12, std::numbers::pi / 4);
    p.restore();
}

// `top` and `bottom` are heights in the picture, not within the text. The callers pass a span a
// few pixels inside their text rectangle, such as 8 to 29 for one reaching from 3 to 34; beyond
// the span the end colours carry on unchanged.
lettering::Style goldLettering(double top, double bottom, double outline) {
    QLinearGradient g(0, top, 0, bottom);
    g.setColorAt(0, QColor(255, 244, 150));
    g.setColorAt(0.45, QColor(255, 196, 40));
    g.setColorAt(1, QColor(240, 120, 0));
    return {QBrush(g), QColor(40, 16, 0), outline};
}

}  // namespace

void Pictures::paper(QPainter& p) const { drawSvg(p, drawings_["paper"], QRectF(0, 0, kCell, kCell)); }

void Pictures::symbol(QPainter& p, machine::Symbol s, const QTransform& transform) const {
    // The transform goes into the layer, so the shadow is made from the shape already turned and
    // scaled and does not turn along with the symbol.
    drawWithShadow(p, layer(drawings_[drawingOf(s)], kCell, kCell, scale_, transform), scale_);
}

QImage Pictures::cell(machine::Symbol s) const {
    QImage image = canvas(kCell, kCell, scale_);
    Painter p(image, scale_);
    paper(p);
    symbol(p, s);
    return image;
}

// The clef turns once about its upright axis: front, turning away (deeper red
// and narrower), edge-on, from behind (widening and paling), and back round.
QImage Pictures::scatterFrame(int frame) const {
    // One angle in degrees for each of the 13 frames. The index is not checked, so `frame` has to
    // lie in 1..13.
    static constexpr std::array<double, 13> kTurn{0, 12, 40, 58, 74, 87, 93, 112, 135, 158, 180, 250, 340};
    const double c = std::cos(kTurn[static_cast<size_t>(frame - 1)] * std::numbers::pi / 180);
    // The width never drops below 0.07, so the clef stays a visible sliver edge-on: frames 6 and
    // 7, at 87 and 93 degrees, have a cosine of about 0.05 either way. copysign keeps the sign,
    // and a negative width mirrors the clef, which is how its back is shown.
    const double width = std::copysign(std::max(std::abs(c), 0.07), c);
    QImage image = canvas(kCell, kCell, scale_);
    Painter p(image, scale_);
    paper(p);
    QImage clef = layer(drawings_["scatter"], kCell, kCell, scale_, aroundCentre(0, width, 1));
    // Both tints go by the true cosine, not the limited width, and colour the clef before it meets
    // the paper. Edge-on the red comes near its full 0.7 and the pale tint vanishes; at frames 1
    // and 11, with the clef broadside, the red is 0 and the pale 0.5. The cube holds the paling
    // back until the clef is nearly broadside: at 58 degrees it is about 0.07.
    tint(clef, QColor(150, 0, 28), 0.7 * (1 - std::abs(c)));
    tint(clef, QColor(255, 196, 214), 0.5 * std::pow(std::abs(c), 3));
    drawWithShadow(p, clef, scale_);
    return image;
}

// 1..16: the framed portrait grows from a dot while it turns once round
// (upside down at 8 and 9, on its side at 11 and 12); 17: as on the reels;
// 18..31: a glint travels clockwise round the frame from its top left corner.
QImage Pictures::portraitFrame(int frame) const {
    static constexpr std::array<double, 16> kTurn{0,   20,  45,  70,  95,  120, 145, 170,
                                                  190, 230, 262, 280, 305, 325, 345, 355};
    QImage image = canvas(kCell, kCell, scale_);
    Painter p(image, scale_);
    paper(p);
    if (frame <= 16) {
        // Runs from 0.05 at frame 1, so the portrait is never scaled to nothing, to 0.95 at frame
        // 16, one small step short of the full size of frame 17. The exponent slows the early
        // growth a little: frame 9 gives about 0.49.
        const double size = 0.05 + 0.9 * std::pow((frame - 1) / 15.0, 1.15);
        symbol(p, machine::Symbol::portrait, aroundCentre(kTurn[static_cast<size_t>(frame - 1)], size, size));
        return image;
    }
    symbol(p, machine::Symbol::portrait);
    if (frame >= 18) {
        // Along the middle of the frame (15.5, 9.5 .. 74.5, 80.5), clockwise.
        const double left = 15.5, top = 9.5, right = 74.5, bottom = 80.5;
        const double w = right - left, h = bottom - top;
        // Distance travelled along a path of 2 * (59 + 71) = 260 pixels. The 14 frames divide it
        // into 14 equal steps of about 18.6, so frame 31 stops one step before the corner where
        // frame 18 began.
        double d = (frame - 18) / 14.0 * 2 * (w + h);
        QPointF at;
        // Each failed test takes the side just passed off d, leaving the distance along the next
        // one. Frame 25 starts with d = 130, loses 59 and then 71, and stands with 0 left at the
        // bottom right corner. The last branch has not yet taken off the bottom side, hence its d
        // - w.
        if (d < w) at = {left + d, top};
        else if ((d -= w) < h) at = {right, top + d};
        else if ((d -= h) < w) at = {right - d, bottom};
        else at = {left, bottom - (d - w)};
        glint(p, at, 8);
    }
    return image;
}

// 1..6: the mirror ball with a yellow staff scrolling across its middle, 3
// and 6 on the flare; 7: the paper alone. The notes move 8 pixels a frame and
// repeat every 48, so the loop runs on without a jump.
QImage Pictures::ballImage(int image) const {
    QImage out = canvas(kCell, kCell, scale_);
    Painter p(out, scale_);
    if (image == 3 || image == 6) drawSvg(p, drawings_["flare"], QRectF(0, 0, kCell, kCell));
    else paper(p);
    // The paper is already down at this point, so image 7 is complete without the ball.
    if (image == 7) return out;
    symbol(p, machine::Symbol::ball);

    const QPointF centre(45, 48);
    QPainterPath ball;
    ball.addEllipse(centre, 29.3, 29.3);
    // The clip keeps the staff and notes within the ball, whose centre lies 3 pixels below that of
    // the cell. It holds until the matching restore after the notes.
    p.save();
    p.setClipPath(ball);
    const double gap = 3.4;
    QPen shade(QColor(70, 10, 70, 150), 2.0);
    QPen line(QColor(255, 228, 60), 1.1);
    for (int k = -2; k <= 2; ++k) {
        // The dark line is wider and 0.4 lower than the yellow one drawn over it, so it shows
        // mostly as a shade beneath.
        const double y = centre.y() + k * gap;
        p.setPen(shade);
        p.drawLine(QPointF(10, y + 0.4), QPointF(80, y + 0.4));
        p.setPen(line);
        p.drawLine(QPointF(10, y), QPointF(80, y));
    }
    static constexpr std::array<double, 3> kStep{-1.5, 0.5, -0.5};  // in staff gaps from the middle
    const double offset = (image - 1) * 8.0;
    for (int j = -1; j < 8; ++j) {
        const double x = 6 + 16.0 * j - offset + 48;
        if (x < 0 || x > 96) continue;
        // In C++ the remainder of a negative number is negative, so j = -1 gives -1; adding 3 and
        // reducing again makes it 2, a valid index into kStep.
        const int kind = ((j % 3) + 3) % 3;
        const QPointF head(x, centre.y() + kStep[static_cast<size_t>(kind)] * gap * 2);
        // The tilt applies to the note's head alone; after the restore the stem is drawn upright
        // from the same point.
        p.save();
        p.translate(head);
        p.rotate(-22);
        p.setPen(QPen(QColor(70, 10, 70), 0.8));
        p.setBrush(QColor(255, 232, 70));
        p.drawEllipse(QPointF(0, 0), 3.3, 2.4);
        p.restore();
        p.setPen(QPen(QColor(255, 232, 70), 1.1));
        p.drawLine(head + QPointF(3.0, -0.6), head + QPointF(3.0, -13));
        if (kind == 1) p.drawLine(head + QPointF(3.0, -13), head + QPointF(7, -8));
    }
    p.restore();
    return out;
}

QImage Pictures::button(const QString& text) const {
    QImage image = canvas(94, 37, scale_);
    Painter p(image, scale_);
    drawSvg(p, drawings_["button"], QRectF(0, 0, 94, 37));
    lettering::draw(p, QRectF(7, 3, 80, 31), text, 19, goldLettering(8, 29, 1.1));
    return image;
}

QImage Pictures::coinsButton(const QString& text) const {
    QImage image = canvas(90, 80, scale_);
    Painter p(image, scale_);
    drawSvg(p, drawings_["coins_button"], QRectF(0, 0, 90, 80));
    lettering::draw(p, QRectF(6, 46, 78, 28), text, 24, goldLettering(50, 70, 1.3));
    return image;
}

QImage Pictures::backdrop() const {
    QImage image = canvas(648, 468, scale_);
    Painter p(image, scale_);
    drawSvg(p, drawings_["backdrop"], QRectF(0, 0, 648, 468));
    return image;
}

QImage Pictures::picscreen() const {
    QImage image = canvas(572, 309, scale_);
    Painter p(image, scale_);
    drawSvg(p, drawings_["picscreen"], QRectF(0, 0, 572, 309));
    return image;
}

QImage Pictures::icon() const {
    // The framed portrait alone, its frame (12, 6 .. 78, 84) filling the height.
    QSvgRenderer portrait(drawings_.path("portrait"));
    // This renderer belongs to this call, so narrowing its view box leaves the other uses of the
    // portrait's drawing as they are.
    portrait.setViewBox(QRectF(12, 6, 66, 78));
    QImage image = canvas(32, 32, scale_);
    Painter p(image, scale_);
    // The frame's own proportions, 66 to 78, give a width of about 27.1, centred with about 2.5
    // pixels clear on either side.
    const double width = 32.0 * 66 / 78;
    portrait.render(&p, QRectF((32 - width) / 2, 0, width, 32));
    return image;
}

QImage Pictures::paytable(const QString& title) const {
    using machine::Symbol;
    QImage image = canvas(515, 455, scale_);
    Painter p(image, scale_);
    drawSvg(p, drawings_["paytable"], QRectF(0, 0, 515, 455));

    const lettering::Style orange{QColor(255, 150, 20), QColor(20, 10, 80), 1.3};
    const lettering::Style green{QColor(196, 244, 40), QColor(10, 40, 60), 1.2};
    lettering::draw(p, QRectF(20, 12, 475, 30), title, 25, goldLettering(16, 38, 1.5));

    // Scatter pays: rows of red clefs.
    QSvgRenderer clef(drawings_.path("scatter"));
    clef.setViewBox(QRectF(29, 4, 36, 88));
    // The amounts here and in the symbol table below are written out, not taken from the
    // evaluation, so a change to the game's pays has to be repeated in this method.
    const std::array<std::pair<int, const char*>, 4> scatterPays{
        {{5, "50 X coins"}, {4, "10 X coins"}, {3, "5 X coins"}, {1, "1 X coins"}}};
    for (size_t row = 0; row < scatterPays.size(); ++row) {
        const double y = 50 + 33.0 * static_cast<double>(row);
        for (int i = 0; i < scatterPays[row].first; ++i) {
            QImage icon = canvas(14, 32, scale_);
            {
                // The inner block ends this painter before tint() works on the same image.
                Painter ip(icon, scale_);
                clef.render(&ip, QRectF(0, 0, 14, 32));
            }
            tint(icon, QColor(220, 10, 30), 0.45);
            p.save();
            // The fifth clef starts at 26 + 72 = 98 and ends at 112, which leaves 10 pixels before
            // the text at 122.
            p.translate(26 + 18.0 * i, y - 1);
            drawWithShadow(p, icon, scale_, 0.3);
            p.restore();
        }
        lettering::draw(p, QRectF(122, y, 134, 30), QString::fromLatin1(scatterPays[row].second), 18, orange,
                        Qt::AlignLeft);
    }

    // The ball and the notes on play.
    p.save();
    p.translate(270, 50);
    p.scale(58.0 / kCell, 58.0 / kCell);
    // The layer is made at twice the picture's scale and shrunk by the painter: at 1x, 180 pixels
    // a side become 58. The shadow gets the doubled scale too, to match the layer it is made from.
    drawWithShadow(p, layer(drawings_["ball"], kCell, kCell, scale_ * 2), scale_ * 2, 0.3);
    p.restore();
    lettering::draw(p, QRectF(330, 62, 166, 24), QStringLiteral("Substitutes for all symbols"), 14, green,
                    Qt::AlignLeft);
    lettering::draw(p, QRectF(330, 86, 166, 24), QStringLiteral("except scatters"), 14, green, Qt::AlignLeft);
    {
        const QRectF cover(272, 126, 40, 40);
        p.save();
        p.setPen(Qt::NoPen);
        // The hatch brush paints just its lines, so this fill supplies the paper colour between
        // them.
        p.fillRect(cover, QColor(246, 237, 212));
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(QBrush(Qt::black, Qt::DiagCrossPattern));
        // Ties the hatch to the corner of the square; otherwise its phase would depend on where
        // the square lies in the picture.
        p.setBrushOrigin(cover.topLeft());
        p.setRenderHint(QPainter::Antialiasing, false);
        p.drawRect(cover);
        p.restore();
    }
    lettering::draw(p, QRectF(320, 124, 176, 22), QStringLiteral("Hatched areas are out of play"), 14, green,
                    Qt::AlignLeft);
    lettering::draw(p, QRectF(320, 146, 176, 22), QStringLiteral("except where scatters occur"), 14, green,
                    Qt::AlignLeft);

    // Symbol pays: each symbol as a triangle of its small icons.
    struct Pays {
        Symbol symbol;
        std::array<int, 4> amounts;  // five, four, three, two (0: none)
    };
    const std::array<Pays, 8> pays{{{Symbol::portrait, {1500, 300, 150, 0}},
                                    {Symbol::violin, {2000, 500, 100, 0}},
                                    {Symbol::piano, {1000, 200, 100, 0}},
                                    {Symbol::harp, {1000, 250, 100, 0}},
                                    {Symbol::king, {200, 50, 20, 0}},
                                    {Symbol::queen, {150, 30, 10, 0}},
                                    {Symbol::jack, {150, 30, 10, 0}},
                                    {Symbol::ten, {100, 20, 10, 5}}}};
    const double columnLeft[3] = {22, 184, 346};
    // The rows lie 76 apart, exactly four lines of 19, so a symbol with four pays still fits above
    // the next row.
    const double rowTop[3] = {214, 290, 366};
    const double lineHeight = 19, iconSize = 17;
    for (int column = 0; column < 3; ++column)
        lettering::draw(p, QRectF(columnLeft[column] + 96, 195, 60, 18), QStringLiteral("PAYS"), 15, orange,
                        Qt::AlignLeft);
    for (size_t k = 0; k < pays.size(); ++k) {
        // Fills row by row: the ten, k = 7, falls in column 1 of row 2, at 184 and 366, leaving
        // the last place for the bar drawn at the end.
        const double left = columnLeft[k % 3], top = rowTop[k / 3];
        // Rendered and reduced once per symbol, to the pixels it covers at this scale, then drawn
        // again for each place in the triangle.
        const QImage icon = cell(pays[k].symbol)
                                .scaled(qRound(iconSize * scale_), qRound(iconSize * scale_), Qt::IgnoreAspectRatio,
                                        Qt::SmoothTransformation);
        // The first zero ends a symbol's lines, so zeros may stand only at the end of `amounts`.
        for (int line = 0; line < 4 && pays[k].amounts[static_cast<size_t>(line)] > 0; ++line) {
            const int count = 5 - line;
            const double y = top + line * lineHeight;
            // Each icon fewer moves the line in by half a step of 18, which centres it under the
            // five: four icons start 9 to the right, three 18, two 27.
            const double start = left + (5 - count) * (iconSize + 1) / 2;
            for (int i = 0; i < count; ++i) {
                const QRectF at(start + i * (iconSize + 1), y, iconSize, iconSize);
                p.drawImage(at, icon);
                p.setPen(QPen(QColor(10, 30, 110), 0.8));
                p.setBrush(Qt::NoBrush);
                p.drawRect(at);
            }
            lettering::draw(p, QRectF(left + 96, y - 1, 62, iconSize + 2),
                            QString::number(pays[k].amounts[static_cast<size_t>(line)]), 16, orange, Qt::AlignLeft);
        }
    }
    // A short pale bar fills the rest of the last row.
    p.setPen(QPen(QColor(120, 200, 220), 0.8));
    p.setBrush(QColor(226, 252, 255));
    p.drawRoundedRect(QRectF(columnLeft[2] + 6, rowTop[2] + 24, 136, 14), 7, 7);
    return image;
}

}  // namespace art
