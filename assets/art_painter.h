#pragma once
// Drawing helpers shared by the pictures: the SVG drawings of assets/art,
// canvases at 1x or 2x, layers that can be turned and tinted, and the one soft
// shadow (light from the top left) under every symbol.
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>
#include <QTransform>
#include <map>
#include <memory>

namespace art {

// The SVG drawings of one folder, each loaded on first use.
class Drawings {
public:
    explicit Drawings(QString folder);
    // Throws std::runtime_error when the file is missing or not valid SVG.
    QSvgRenderer& operator[](const QString& name);
    QString path(const QString& name) const;

private:
    QString folder_;
    std::map<QString, std::unique_ptr<QSvgRenderer>> loaded_;
};

// A transparent canvas of `width` x `height` logical pixels at `scale`
// device pixels each.
QImage canvas(int width, int height, int scale);

// A painter on `image` whose coordinates are logical pixels.
class Painter : public QPainter {
public:
    Painter(QImage& image, int scale);
};

// Draws a drawing stretched over `target` through the painter's transform.
void drawSvg(QPainter& painter, QSvgRenderer& drawing, const QRectF& target);

// A width x height layer holding `drawing` drawn over the whole layer after
// `transform` (in logical pixels).
QImage layer(QSvgRenderer& drawing, int width, int height, int scale, const QTransform& transform = {});

// Mixes `colour` into the opaque parts of `layer` by `amount` (0..1).
void tint(QImage& layer, const QColor& colour, double amount);

// Draws `layer` at the origin over a soft shadow cast down and to the right.
void drawWithShadow(QPainter& painter, const QImage& layer, int scale, double strength = 0.34);

}  // namespace art
