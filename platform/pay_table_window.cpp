#include "pay_table_window.h"

#include <QCloseEvent>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

#include "assets/asset_names.h"
#include "pictures.h"
#include "window_definitions.h"

namespace platform {

namespace {

// Image1 with its single-line border, and the button over the picture's top
// right part, in twips.
constexpr int kImageWidth = 7755, kImageHeight = 6855;
constexpr int kButtonLeft = 5700, kButtonTop = 375, kButtonWidth = 1692, kButtonHeight = 252;

}  // namespace

PayTableWindow::PayTableWindow(machine::FormEvents& events) : QWidget(nullptr, Qt::Window), events_(events) {
    setObjectName("tamblorpays");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("PAYTABLE");
    setWindowIcon(loadPicture(assets::kIconPicture, 1.0));
    setBackgroundRole(QPalette::Window);
    setAutoFillBackground(true);
    resize(kPayTableWidth, kPayTableHeight);

    // The picture keeps its size: a larger window shows the background to
    // its right and below it, a smaller one cuts it off.
    auto* image = new QLabel(this);
    image->setObjectName("Image1");
    image->setFrameShape(QFrame::Box);
    image->setLineWidth(1);
    image->setScaledContents(true);
    image->setGeometry(0, 0, pixels(kImageWidth), pixels(kImageHeight));
    image->setPixmap(loadPicture(assets::kPaytablePicture, devicePixelRatioF()));

    auto* button = new QPushButton("close  paytable", this);
    button->setObjectName("Command1");
    button->setGeometry(pixels(kButtonLeft), pixels(kButtonTop), pixels(kButtonWidth), pixels(kButtonHeight));
    QObject::connect(button, &QPushButton::clicked, this, [this] { events_.Command1_Click(); });
}

void PayTableWindow::closeByProgram() {
    closingByProgram_ = true;
    close();
}

void PayTableWindow::closeEvent(QCloseEvent* event) {
    // The request is never refused: the window goes whether or not the
    // game unloaded it.
    if (!closingByProgram_ && !inCloseRequest_) {
        inCloseRequest_ = true;
        events_.tamblorpays_QueryUnload();
        inCloseRequest_ = false;
    }
    if (onClosing_) onClosing_();
    event->accept();
}

PayTableHost::PayTableHost(machine::FormEvents& events) : events_(events) {}

PayTableHost::~PayTableHost() { delete window_.data(); }

void PayTableHost::show() {
    if (!window_) {
        auto* window = new PayTableWindow(events_);
        // A window on its way out is no longer the loaded one.
        window->setOnClosing([this, window] {
            if (window_ == window) window_ = nullptr;
        });
        window_ = window;
    }
    window_->show();
    window_->setWindowState(window_->windowState() & ~Qt::WindowMinimized);
    window_->raise();
    window_->activateWindow();
}

void PayTableHost::unload() {
    PayTableWindow* window = window_.data();
    window_ = nullptr;
    if (!window) return;
    // During its close request the close under way destroys it.
    if (!window->inCloseRequest()) window->closeByProgram();
}

}  // namespace platform
