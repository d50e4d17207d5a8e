/*
 * Turns SVG drawings into picture layers: a drawing is loaded, rendered onto a transparent canvas,
 * tinted if wanted, and painted over a blurred copy of its own outline. Sizes are in logical
 * pixels and multiplied by the scale when a canvas is made, so a layer must be drawn with the
 * scale it was made with.
 */
#include "assets/art_painter.h"
#include <QFile>
#include <algorithm>
#include <stdexcept>
#include <vector>

namespace art {

Drawings::Drawings(QString folder) : folder_(std::move(folder)) {}

QString Drawings::path(const QString& name) const { return folder_ + "/" + name + ".svg"; }

// A drawing is stored after it has been read and found valid, so a failed name is tried again on
// the next call. Each renderer sits behind its own pointer, so a returned reference stays good as
// more drawings load.
QSvgRenderer& Drawings::operator[](const QString& name) {
    auto found = loaded_.find(name);
    if (found != loaded_.end()) return *found->second;
    QFile file(path(name));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path(name).toStdString());
    auto renderer = std::make_unique<QSvgRenderer>(file.readAll());
    if (!renderer->isValid()) throw std::runtime_error("not a valid drawing: " + path(name).toStdString());
    renderer->setAspectRatioMode(Qt::IgnoreAspectRatio);
    return *loaded_.emplace(name, std::move(renderer)).first->second;
}

QImage canvas(int width, int height, int scale) {
    QImage image(width * scale, height * scale, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so the fill is needed before anything blends onto
    // it.
    image.fill(Qt::transparent);
    return image;
}

Painter::Painter(QImage& image, int scale) : QPainter(&image) {
    setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    QPainter::scale(scale, scale);
}

void drawSvg(QPainter& painter, QSvgRenderer& drawing, const QRectF& target) { drawing.render(&painter, target); }

QImage layer(QSvgRenderer& drawing, int width, int height, int scale, const QTransform& transform) {
    QImage image = canvas(width, height, scale);
    Painter p(image, scale);
    // Combining keeps the scale set by Painter; replacing it would draw a 2x layer at half size.
    p.setTransform(transform, true);
    drawing.render(&p, QRectF(0, 0, width, height));
    return image;
}

void tint(QImage& layer, const QColor& colour, double amount) {
    QPainter p(&layer);
    // SourceAtop keeps the layer's own alpha, so clear pixels stay clear.
    p.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    p.setOpacity(std::clamp(amount, 0.0, 1.0));
    p.fillRect(layer.rect(), colour);
}

namespace {
// Two passes of a box blur over every channel of a premultiplied image.
void blur(QImage& image, int radius) {
    if (radius < 1) return;
    const int w = image.width(), h = image.height();
    std::vector<uint32_t> line(static_cast<size_t>(std::max(w, h)));
    auto pass = [&](bool horizontal) {
        const int n = horizontal ? w : h, lines = horizontal ? h : w;
        for (int l = 0; l < lines; ++l) {
            auto at = [&](int i) -> QRgb& {
                return horizontal ? reinterpret_cast<QRgb*>(image.scanLine(l))[i]
                                  : reinterpret_cast<QRgb*>(image.scanLine(i))[l];
            };
            // The line is copied first, since the running sum still has to subtract old values
            // after their pixels are overwritten.
            for (int i = 0; i < n; ++i) line[static_cast<size_t>(i)] = at(i);
            int sum[4] = {0, 0, 0, 0};
            auto addPixel = [&](int i, int sign) {
                if (i < 0 || i >= n) return;
                const QRgb c = line[static_cast<size_t>(i)];
                sum[0] += sign * qAlpha(c), sum[1] += sign * qRed(c), sum[2] += sign * qGreen(c),
                    sum[3] += sign * qBlue(c);
            };
            for (int i = -radius; i < radius; ++i) addPixel(i, 1);
            // Each output is the mean of 2 * radius + 1 pixels: with radius 1, a row 0 0 90 0 0
            // becomes 0 30 30 30 0. Pixels beyond the edge count as clear.
            const int count = 2 * radius + 1;
            for (int i = 0; i < n; ++i) {
                addPixel(i + radius, 1);
                at(i) = qRgba(sum[1] / count, sum[2] / count, sum[3] / count, sum[0] / count);
                addPixel(i - radius, -1);
            }
        }
    };
    for (int k = 0; k < 2; ++k) {
        pass(true);
        pass(false);
    }
}
}  // namespace

void drawWithShadow(QPainter& painter, const QImage& layer, int scale, double strength) {
    QImage shadow = layer.copy();
    {
        QPainter p(&shadow);
        // SourceIn replaces the colour but keeps the shape's alpha; the inner scope ends this
        // painter before blur touches the pixels.
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(shadow.rect(), QColor(40, 24, 8));
    }
    blur(shadow, std::max(1, qRound(1.4 * scale)));
    const QRectF whole(0, 0, layer.width() / static_cast<double>(scale), layer.height() / static_cast<double>(scale));
    painter.save();
    painter.setOpacity(strength);
    painter.drawImage(whole.translated(1.6, 2.4), shadow);
    painter.restore();
    painter.drawImage(whole, layer);
}

}  // namespace art
