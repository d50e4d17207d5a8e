#pragma once
// The pictures of the game, composed from the drawings of assets/art: the
// symbols' cells of the strip pictures, animation frames, button faces, backdrop, reel frame, icon and
// pay table. Every picture is drawn in logical pixels and rendered at 1x or
// 2x, so the 2x pictures are drawn anew, not enlarged.
#include <QImage>
#include <QString>
#include "assets/art_painter.h"
#include "machine/symbols.h"

namespace art {

class Pictures {
public:
    Pictures(Drawings& drawings, int scale) : drawings_(drawings), scale_(scale) {}

    QImage cell(machine::Symbol s) const;  // 90 x 90, the symbol on the paper
    QImage scatterFrame(int frame) const;  // 1..13
    QImage portraitFrame(int frame) const; // 1..31
    QImage ballImage(int image) const;     // 1..6 frames, 7 the paper alone
    QImage button(const QString& lettering) const;  // 94 x 37
    QImage coinsButton(const QString& lettering) const;  // 90 x 80
    QImage backdrop() const;   // 648 x 468
    QImage picscreen() const;  // 572 x 309
    QImage icon() const;       // 32 x 32
    QImage paytable(const QString& title) const;  // 515 x 455

private:
    void paper(QPainter& p) const;
    void symbol(QPainter& p, machine::Symbol s, const QTransform& transform = {}) const;

    Drawings& drawings_;
    int scale_;
};

}  // namespace art
