#include "qt_toolkit.h"

#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QSignalBlocker>
#include <QSlider>
#include <QTimer>
#include <cmath>
#include <cstdio>
#include <thread>
#include <unistd.h>
#include "controls.h"
#include "live_screen_size.h"
#include "platform/pay_table_window.h"
#include "run_time_error.h"
#include "tamblor_window.h"
#include "window_definitions.h"

namespace platform {

namespace {

QString latin1(const std::string& s) {
    return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()));
}

int32_t toTwips(int pixelCount) { return pixelCount * kTwipsPerPixel; }

// Sleeps most of the way, then spins: a plain sleep overshoots by tens of
// microseconds, a large part of one move's budget.
void waitUntil(std::chrono::steady_clock::time_point deadline) {
    using namespace std::chrono;
    constexpr auto kSpin = microseconds(150);
    auto now = steady_clock::now();
    if (deadline - now > kSpin) std::this_thread::sleep_until(deadline - kSpin);
    while (steady_clock::now() < deadline) {
    }
}

}  // namespace

QString messageBoxText(const std::string& text) {
    QString shown = latin1(text);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

QtToolkit::QtToolkit(TamblorWindow& window) : window_(window) {}

QtToolkit::~QtToolkit() = default;

void QtToolkit::connectEvents(machine::FormEvents& events) {
    window_.setEvents(&events);
    payTable_ = std::make_unique<PayTableHost>(events);
}

void QtToolkit::setTimerEnabled(machine::Timer timer, bool enabled) {
    QTimer* t = window_.timer(timer);
    if (!enabled)
        t->stop();
    else if (!t->isActive())  // a running timer keeps its rhythm
        t->start();
}

void QtToolkit::setCaption(machine::Label label, const std::string& text) {
    QLabel* l = window_.label(label);
    l->setText(latin1(text));
    if (label != machine::Label::pannomoney) l->adjustSize();  // grows to the right
}

void QtToolkit::setVisible(machine::Label label, bool visible) {
    window_.label(label)->setVisible(visible);
}

void QtToolkit::setOverlayPicture(int cell, machine::ImageList list, int image) {
    window_.overlay(cell)->setPicture(window_.image(list, image));
}

void QtToolkit::setOverlayVisible(int cell, bool visible) {
    window_.overlay(cell)->setVisible(visible);
}

void QtToolkit::setCoverVisible(int cell, bool visible) {
    if (QWidget* cover = window_.cover(cell)) cover->setVisible(visible);
}

void QtToolkit::moveReel(int reel, double top) {
    const auto start = std::chrono::steady_clock::now();
    QWidget* strip = window_.strip(reel);
    strip->move(0, pixels(top));
    // Its border does not change: only the inside is painted again.
    strip->parentWidget()->repaint();
    if (presentation_.count() > 0) waitUntil(start + presentation_);
}

void QtToolkit::setPanelVisible(machine::Panel panel, bool visible) {
    window_.panel(panel)->setVisible(visible);
}

void QtToolkit::setPanelCaption(machine::Panel panel, const std::string& text) {
    window_.panel(panel)->caption()->setText(latin1(text));
}

int32_t QtToolkit::sliderValue() { return window_.slider()->value(); }

void QtToolkit::setSliderValue(int32_t value) {
    const QSignalBlocker block(window_.slider());
    window_.slider()->setValue(value);  // the slider clamps it to 2..7
}

int32_t QtToolkit::windowWidth() { return toTwips(window_.frameGeometry().width()); }

int32_t QtToolkit::windowHeight() { return toTwips(window_.frameGeometry().height()); }

void QtToolkit::moveWindow(double left, double top) { window_.move(pixels(left), pixels(top)); }

int32_t QtToolkit::screenWidth() {
    // Right after a change of mode only the server knows the new size.
    if (auto live = liveScreenSize()) return toTwips(live->width());
    QScreen* screen = window_.screen() ? window_.screen() : QGuiApplication::primaryScreen();
    return screen ? toTwips(screen->geometry().width()) : 0;
}

int32_t QtToolkit::screenHeight() {
    if (auto live = liveScreenSize()) return toTwips(live->height());
    QScreen* screen = window_.screen() ? window_.screen() : QGuiApplication::primaryScreen();
    return screen ? toTwips(screen->geometry().height()) : 0;
}

void QtToolkit::setDefaultMousePointer() {
    while (QGuiApplication::overrideCursor() != nullptr) QGuiApplication::restoreOverrideCursor();
    window_.unsetCursor();
}

void QtToolkit::yieldToEventLoop() { QCoreApplication::processEvents(); }

void QtToolkit::messageBox(const std::string& text, const std::string& title) {
    QMessageBox box(QMessageBox::Information, latin1(title), messageBoxText(text), QMessageBox::Ok,
                    window_.isVisible() ? &window_ : nullptr);
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

void QtToolkit::showPayTable() {
    if (payTable_) payTable_->show();
}

void QtToolkit::unloadPayTable() {
    if (payTable_) payTable_->unload();
}

void QtToolkit::closeMainWindow() { window_.closeByProgram(); }

void QtToolkit::endProcess(int status) {
    std::fflush(nullptr);
    _exit(status);
}

void QtToolkit::dismissMessageBoxes() {
    // Each exec() returns once control is back in its own loop.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QDialog*>(w); box != nullptr && box->isVisible() && !box->close())
            box->done(QDialog::Rejected);
}

void QtToolkit::reportError(const std::string& text, bool inABox) { platform::reportError(text, inABox); }

}  // namespace platform
