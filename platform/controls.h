#pragma once
// The kinds of control the main window is built from.
#include <QAbstractButton>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QWidget>
#include <vector>

namespace platform {

// A picture drawn at its top left (cut off by the control's edges) or
// stretched over the control. Without a picture it draws nothing.
class PictureView : public QWidget {
public:
    explicit PictureView(QWidget* parent, bool stretch = false);
    void setPicture(const QPixmap& picture);
    // An opaque view paints every pixel of its box (white where its picture
    // does not reach), so nothing beneath it is painted again when it moves.
    void setOpaque(bool opaque);
    const QPixmap& picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
    bool stretch_;
    bool opaque_ = false;
};

// A reel's strip picture: a column of square cells, cell 1 at the top, each
// drawn from the picture of the symbol it shows, so a symbol's picture is
// held once however often the strips show it. Opaque: white where a cell has
// no picture and below the last cell.
class StripView : public QWidget {
public:
    StripView(QWidget* parent, int cellPixels);
    // Top to bottom.
    void setCells(std::vector<QPixmap> cells);
    const std::vector<QPixmap>& cells() const { return cells_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int cellPixels_;
    std::vector<QPixmap> cells_;
};

// Transparent inside; black diagonal cross-hatching within a black border.
class HatchedCover : public QWidget {
public:
    explicit HatchedCover(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A button whose face is a picture, centred; pressed, the face sinks by a
// pixel inside a dark bevel. Without a picture it shows a plain grey face.
class PictureButton : public QAbstractButton {
public:
    explicit PictureButton(QWidget* parent);
    void setFace(const QPixmap& face);
    const QPixmap& face() const { return face_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap face_;
};

// A raised panel with its caption centred along its top.
class CaptionPanel : public QFrame {
public:
    explicit CaptionPanel(QWidget* parent);
    QLabel* caption() const { return caption_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* caption_;
};

// A vertical line from (0, 0) to (0, height) of its box.
class LineControl : public QWidget {
public:
    explicit LineControl(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace platform
