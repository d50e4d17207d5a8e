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
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <sys/prctl.h>
#include <unistd.h>
#include "controls.h"
#include "frame_extents.h"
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

int32_t toTwips(double pixelCount) { return static_cast<int32_t>(std::lround(pixelCount * kTwipsPerPixel)); }

// A thread's default timer slack lets a sleep end up to 50 us late; the
// moves sleep away most of their time, so the UI thread asks for little.
void keepSleepsShort() {
    thread_local const bool done = [] {
        ::prctl(PR_SET_TIMERSLACK, 1000UL, 0UL, 0UL, 0UL);  // nanoseconds
        return true;
    }();
    (void)done;
}

// steady_clock is CLOCK_MONOTONIC: one sleep to an absolute time.
void sleepUntil(std::chrono::steady_clock::time_point deadline) {
    const auto since = deadline.time_since_epoch();
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(since);
    timespec at{};
    at.tv_sec = static_cast<time_t>(seconds.count());
    at.tv_nsec = static_cast<long>(std::chrono::duration_cast<std::chrono::nanoseconds>(since - seconds).count());
    while (::clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &at, nullptr) == EINTR) {
    }
}

// A move that comes later than this after its slot starts the schedule
// anew (a new spin); one that comes less late catches up over the next few.
constexpr auto kCatchUpLimit = std::chrono::milliseconds(4);

}  // namespace

QString messageBoxText(const std::string& text) {
    QString shown = latin1(text);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

QtToolkit::QtToolkit(TamblorWindow& window) : window_(window) { keepSleepsShort(); }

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
    if (start - lastPump_ >= kPumpInterval) pumpWindowSystemEvents();
    if (presentation_.count() > 0) pace(start);
}

void QtToolkit::pumpWindowSystemEvents() {
    const DeliveryGate::Pump pump(window_.deliveryGate());
    // The X11 plugin sets input (and WM_DELETE_WINDOW) aside in order for
    // later and answers _NET_WM_PING as it reads it; timers and socket
    // notifiers wait, though Qt's glib dispatcher still runs the latter.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers |
                                    QEventLoop::X11ExcludeTimers);
    lastPump_ = std::chrono::steady_clock::now();
}

// The moves keep to a schedule of one presentation time each, so a sleep
// that ends late does not make the whole animation late.
void QtToolkit::pace(std::chrono::steady_clock::time_point start) {
    auto deadline = lastDeadline_ + presentation_;
    if (start > deadline + kCatchUpLimit || start + presentation_ < deadline) {
        deadline = start + presentation_;
    }
    if (std::chrono::steady_clock::now() < deadline) sleepUntil(deadline);
    lastDeadline_ = deadline;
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

int32_t QtToolkit::windowWidth() { return toTwips(outerSize().width()); }

int32_t QtToolkit::windowHeight() { return toTwips(outerSize().height()); }

// Until the window is shown Qt knows no frame: its frame geometry is the
// client area and menu bar alone.
QSizeF QtToolkit::outerSize() {
    if (window_.isVisible()) return QSizeF(window_.frameGeometry().size());
    return QSizeF(window_.size()).grownBy(frameBeforeShow());
}

QMarginsF QtToolkit::frameBeforeShow() {
    if (!frameAsked_) {
        frameAsked_ = true;
        if (auto extents = requestFrameExtents(window_)) frame_ = QMarginsF(*extents) / window_.devicePixelRatioF();
    }
    return frame_;
}

void QtToolkit::moveWindow(double left, double top) {
    QPoint at(pixels(left), pixels(top));
    // Left and Top place the frame. Once the window has been shown Qt moves
    // it by its frame; a native window made before the first show (to learn
    // the frame) is moved by its client area, which the frame then surrounds.
    if (!window_.isVisible()) at += QPoint(qRound(frame_.left()), qRound(frame_.top()));
    window_.move(at);
}

int32_t QtToolkit::screenWidth() { return toTwips(screenSize().width()); }

int32_t QtToolkit::screenHeight() { return toTwips(screenSize().height()); }

QSizeF QtToolkit::screenSize() {
    // Right after a change of mode only the server knows the new size, in
    // device pixels.
    if (auto live = liveScreenSize()) return QSizeF(*live) / window_.devicePixelRatioF();
    QScreen* screen = window_.screen() ? window_.screen() : QGuiApplication::primaryScreen();
    return screen ? QSizeF(screen->geometry().size()) : QSizeF();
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
