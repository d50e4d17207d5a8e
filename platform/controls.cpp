/*
 * Draws the window's controls by hand with QPainter. Setters store the new picture and call
 * update(), which queues a repaint, and each paintEvent draws from the stored state alone. The
 * purely decorative controls let mouse events through to whatever lies beneath them.
 */
#include "controls.h"

#include <QPaintEvent>
#include <QPainter>
#include <QStyleOption>

namespace platform {

PictureView::PictureView(QWidget* parent, bool stretch) : QWidget(parent), stretch_(stretch) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void PictureView::setPicture(const QPixmap& picture) {
    picture_ = picture;
    update();
}

void PictureView::setOpaque(bool opaque) {
    opaque_ = opaque;
    // Tells Qt not to paint what lies beneath, so paintEvent must then cover every pixel itself.
    setAttribute(Qt::WA_OpaquePaintEvent, opaque);
}

void PictureView::paintEvent(QPaintEvent* event) {
    // Sizes are compared in device-independent pixels: a 200-pixel picture with ratio 2 counts as
    // 100. The temporary painter ends with this statement, since a widget takes only one active
    // painter at a time.
    if (opaque_ && (picture_.isNull() || picture_.deviceIndependentSize().toSize() != size()))
        QPainter(this).fillRect(event->rect(), Qt::white);
    if (picture_.isNull()) return;
    QPainter painter(this);
    if (stretch_)
        painter.drawPixmap(rect(), picture_);
    else
        painter.drawPixmap(0, 0, picture_);
}

StripView::StripView(QWidget* parent, int cellPixels) : QWidget(parent), cellPixels_(cellPixels) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void StripView::setCells(std::vector<QPixmap> cells) {
    cells_ = std::move(cells);
    update();
}

void StripView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect dirty = event->rect();
    const QSize cellSize(cellPixels_, cellPixels_);
    for (size_t i = 0; i < cells_.size(); ++i) {
        const QRect cell(QPoint(0, static_cast<int>(i) * cellPixels_), cellSize);
        // Only cells touching the exposed area are drawn. With 100-pixel cells, an exposed band
        // from 250 to 260 draws just index 2, which spans 200 to 299.
        if (!cell.intersects(dirty)) continue;
        const QPixmap& picture = cells_[i];
        if (picture.isNull() || picture.deviceIndependentSize().toSize() != cellSize)
            painter.fillRect(cell & dirty, Qt::white);
        if (!picture.isNull()) painter.drawPixmap(cell.topLeft(), picture);
    }
    // Three 100-pixel cells in a view 350 high leave 50 pixels to whiten; a strip taller than the
    // view gives an empty rectangle and no fill.
    const int end = static_cast<int>(cells_.size()) * cellPixels_;
    const QRect below(0, end, width(), std::max(0, height() - end));
    if (below.intersects(dirty)) painter.fillRect(below & dirty, Qt::white);
}

HatchedCover::HatchedCover(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void HatchedCover::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QBrush(Qt::black, Qt::DiagCrossPattern));
    painter.setPen(QPen(Qt::black, 1));
    // A one-pixel pen draws the right and bottom edges at x + width and y + height, so the
    // rectangle shrinks by one to keep them inside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

PictureButton::PictureButton(QWidget* parent) : QAbstractButton(parent) {
    setFocusPolicy(Qt::StrongFocus);
}

void PictureButton::setFace(const QPixmap& face) {
    face_ = face;
    update();
}

void PictureButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const bool down = isDown();
    const QRect r = rect();
    if (face_.isNull()) {
        painter.fillRect(r, QColor(192, 192, 192));
    } else {
        const QSizeF size = face_.deviceIndependentSize();
        // A 60-wide face on an 80-wide button starts at 10, or 11 while pressed. A face larger
        // than the button gets a negative offset and is cropped evenly on both sides.
        const QPointF at((r.width() - size.width()) / 2.0 + (down ? 1 : 0),
                         (r.height() - size.height()) / 2.0 + (down ? 1 : 0));
        painter.drawPixmap(at, face_);
    }
    // A bevel: light above and left, dark below and right; swapped when down.
    const QColor light(255, 255, 255, 160), dark(0, 0, 0, 200);
    painter.setPen(down ? dark : light);
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(down ? light : dark);
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
    if (hasFocus()) {
        painter.setPen(QPen(QColor(255, 255, 255, 120), 1, Qt::DotLine));
        // The focus outline leaves three pixels clear on every side: on an 80-wide button it runs
        // from 3 to 76.
        painter.drawRect(r.adjusted(3, 3, -4, -4));
    }
}

CaptionPanel::CaptionPanel(QWidget* parent) : QFrame(parent), caption_(new QLabel(this)) {
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(2);
    setAutoFillBackground(true);
    caption_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Plain text keeps Qt from reading markup into a caption.
    caption_->setTextFormat(Qt::PlainText);
}

void CaptionPanel::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    // The 2-pixel inset matches the frame's line width, hence 4 off the width. The height is the
    // label's size hint at the moment of the resize.
    caption_->setGeometry(2, 2, width() - 4, caption_->sizeHint().height());
}

LineControl::LineControl(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LineControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(Qt::black);
    painter.drawLine(0, 0, 0, height());
}

}  // namespace platform
