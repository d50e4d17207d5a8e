/*
 * Builds the main window from the constant tables of controls, image lists, timers and menus, and
 * passes what the user and the timers do on to the game. The constructor runs build(), which makes
 * each control inside one made earlier and files it under a string key; the accessors find it
 * again by that key and cast it to its type. Signals go through deliver() into the gate and from
 * there through callGame() to the handler, while a close request needs its answer at once and so
 * uses the gate's immediate path. Pictures are loaded on demand and kept, whether the game or the
 * idle-time decoder asks first.
 */
#include "tamblor_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QStyle>
#include <QTimer>
#include <stdexcept>
#include "assets/asset_names.h"
#include "controls.h"
#include "first_paint.h"
#include "machine/reel_strips.h"
#include "machine/stats_file.h"
#include "pictures.h"
#include "run_time_error.h"
#include "wayland_maximise_guard.h"
#include "window_definitions.h"

namespace platform {

namespace {

// The length is passed on because a string_view need not end in a null; each byte becomes one
// character.
QString text(std::string_view s) {
    return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()));
}

QColor colour(Rgb c) { return QColor(c.r, c.g, c.b); }

// The size is set in pixels, not points, so that the text keeps its proportion to the fixed layout
// whatever the screen's dots per inch: 8.25 points give 8.25 * 96 / 72 = 11 pixels. The second
// family serves where the first is not installed.
QFont fontOf(FontDef def) {
    QFont font;
    const auto& families = def.kind == FontKind::lettering ? kLetteringFamilies : kWindowFamilies;
    font.setFamilies({text(families[0]), text(families[1])});
    font.setPixelSize(fontPixels(def.points));
    font.setBold(true);
    return font;
}

// Each of the four values is rounded on its own: a left of 4130 twips is 275.33 and gives 275
// pixels, a top of -25 is -1.67 and gives -2.
QRect geometryOf(const ControlDef& def) {
    return QRect(pixels(def.left), pixels(def.top), pixels(def.width), pixels(def.height));
}

// Labels draw their text in WindowText and buttons in ButtonText, so one call serves both.
// Starting from the widget's own palette keeps its other colours.
void setTextColour(QWidget* w, Rgb c) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, colour(c));
    p.setColor(QPalette::ButtonText, colour(c));
    p.setColor(QPalette::Text, colour(c));
    w->setPalette(p);
}

constexpr int kReelBorder = 1;  // pixels of the reel windows' border

}  // namespace

// An index joined to a name gives the same key as a name that already ends in the digit:
// ("Picture", 1) and ("Picture1", 0) both give "Picture1". reelWindow(), strip() and container
// names such as "flasher13" rely on this.
std::string controlKey(std::string_view name, int index) {
    std::string key(name);
    if (index > 0) key += std::to_string(index);
    return key;
}

// CustomizeWindowHint drops the default title-bar buttons, leaving those named here: a system menu
// and a close button, with none to minimise or maximise.
TamblorWindow::TamblorWindow()
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("tamblor"));
    setWindowTitle(text(kWindowCaption));
    setWindowIcon(loadPicture(assets::kIconPicture, 1.0));
    build();
    // At 1x the pictures are stored unpacked: each is ready the moment it is
    // asked for, and reading it ahead would only bring its pages in.
    afterFirstPaint(*this, [this] {
        if (devicePixelRatioF() > 1.0) decodeImagesAside();
    });
}

// Widgets, actions and timers are owned through Qt's parent links and go with the base class, so
// the raw pointers held here are not deleted.
TamblorWindow::~TamblorWindow() = default;

// The order matters: image slots first, then the controls, then the tick numbers, which need the
// finished slider and label, and last the size, which needs the menu bar.
void TamblorWindow::build() {
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("client"));
    client_->setFixedSize(pixels(kClientWidth), pixels(kClientHeight));
    // A plain child widget does not paint its background unless told to.
    client_->setAutoFillBackground(true);
    QPalette p = client_->palette();
    p.setColor(QPalette::Window, colour(kWindowBackground));
    p.setColor(QPalette::WindowText, colour(kWindowText));
    p.setColor(QPalette::Button, colour(kWindowBackground));
    // Controls inherit this palette and font wherever makeControl() sets none of their own.
    client_->setPalette(p);
    client_->setFont(fontOf(kWindowFont));
    setCentralWidget(client_);

    // image() takes the length of these vectors as the range of valid indices, and they are not
    // resized afterwards, so the references it returns stay good.
    for (size_t l = 0; l < kImageLists.size(); ++l) {
        imageLists_[l].assign(static_cast<size_t>(kImageLists[l].images), QPixmap());
        imageLoaded_[l].assign(static_cast<size_t>(kImageLists[l].images), false);
    }
    // A row must follow the row of its container, which is looked up among the controls already
    // made; Slider1, for one, needs panspeed before it. Qt stacks later siblings on top, so the
    // table's order is the drawing order too.
    for (size_t i = 0; i < kControls.size(); ++i) {
        const ControlDef& def = kControls[i];
        QWidget* container = def.container == "tamblor" ? client_ : control(def.container);
        if (container == nullptr) throw std::logic_error("control before its container");
        // A reel window's children lie inside its border.
        if (auto it = controls_.find(std::string(def.container) + "/client"); it != controls_.end())
            container = it->second;
        QWidget* w = makeControl(def, container);
        w->setObjectName(QString::fromStdString(controlKey(def.name, def.index)));
        controls_[controlKey(def.name, def.index)] = w;
        // A child that is not hidden explicitly would appear together with the window.
        if (!def.visible) w->hide();
    }
    alignTickNumbers();
    buildMenus();
    buildTimers();
    // Not resizable: the window fits its fixed client area and menu bar,
    // and has that size already before it first shows (Load centres it).
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // Style and fonts must be applied before the layout is worked out, or the menu bar's height
    // and the window's size would be taken from the wrong metrics.
    ensurePolished();
    layout()->activate();
    adjustSize();
}

// A null slot means the picture has not been read yet. The strips repeat the same symbols many
// times over, and each later request is answered from the slot.
const QPixmap& TamblorWindow::cellPicture(machine::Symbol symbol) {
    QPixmap& picture = cellPictures_[static_cast<size_t>(symbol)];
    if (picture.isNull())
        picture = QPixmap::fromImage(loadImage(assets::cellPicture(symbol), devicePixelRatioF(), true));
    return picture;
}

// Makes the widget for one row as a child of `container`, which then owns it. Two kinds leave more
// behind than the widget returned: a reel window files its inner area in controls_, and a slider
// sets slider_ and sliderClick_.
QWidget* TamblorWindow::makeControl(const ControlDef& def, QWidget* container) {
    const QRect g = geometryOf(def);
    switch (def.kind) {
        case Kind::Image:
        case Kind::Overlay: {
            auto* view = new PictureView(container, def.stretch);
            view->setGeometry(g);
            // Every frame an overlay shows is paper all over: what lies
            // beneath it is never painted for it. An overlay over a hatched
            // cover hides it whole, as the opaque frame would.
            if (def.kind == Kind::Overlay) view->setOpaque(true);
            if (!def.picture.empty()) view->setPicture(loadPicture(def.picture, devicePixelRatioF()));
            return view;
        }
        case Kind::StripPicture: {
            auto* strip = new StripView(container, assets::kCellPixels);
            strip->setGeometry(g);
            // Cells count from 1 but the vector from 0, so cell 1 is element 0. Copies of a
            // QPixmap share their pixels, so repeated symbols cost little.
            std::vector<QPixmap> cells;
            for (int c = 1; c <= machine::kPictureCells; ++c)
                cells.push_back(cellPicture(machine::pictureCellSymbol(def.reel, c)));
            strip->setCells(std::move(cells));
            return strip;
        }
        case Kind::ReelWindow: {
            auto* frame = new QFrame(container);
            frame->setGeometry(g);
            frame->setFrameStyle(QFrame::Box | QFrame::Plain);
            frame->setLineWidth(kReelBorder);
            QPalette p = frame->palette();
            p.setColor(QPalette::Window, Qt::white);
            p.setColor(QPalette::WindowText, Qt::black);
            frame->setPalette(p);
            frame->setAutoFillBackground(true);
            // Children go into this inner widget so that they are clipped short of the border: a
            // window of 90 x 271 pixels leaves 88 x 269. build() finds it by the "/client" key,
            // and the positions of strips, covers and overlays count from its corner.
            auto* inside = new QWidget(frame);
            inside->setGeometry(kReelBorder, kReelBorder, g.width() - 2 * kReelBorder,
                                g.height() - 2 * kReelBorder);
            inside->setObjectName(QString::fromStdString(controlKey(def.name, def.index) + "/client"));
            controls_[controlKey(def.name, def.index) + "/client"] = inside;
            return frame;
        }
        case Kind::Cover: {
            auto* cover = new HatchedCover(container);
            cover->setGeometry(g);
            return cover;
        }
        case Kind::PictureButton: {
            auto* button = new PictureButton(container);
            button->setGeometry(g);
            button->setText(text(def.caption));
            button->setFace(loadPicture(def.picture, devicePixelRatioF()));
            // The index travels with the click, so one handler serves a whole control array: the
            // third line button delivers 3, and a button outside an array delivers 0.
            connect(button, &QAbstractButton::clicked, this,
                    [this, click = def.click, index = def.index] { deliver(click, index); });
            return button;
        }
        case Kind::TextButton: {
            auto* button = new QPushButton(text(def.caption), container);
            button->setGeometry(g);
            button->setFont(fontOf(def.font));
            setTextColour(button, def.colour);
            connect(button, &QAbstractButton::clicked, this,
                    [this, click = def.click, index = def.index] { deliver(click, index); });
            return button;
        }
        case Kind::Label: {
            auto* label = new QLabel(text(def.caption), container);
            // Captions such as "<<<Faster  Slower>>>" hold angle brackets, which must not be taken
            // for markup.
            label->setTextFormat(Qt::PlainText);
            label->setFont(fontOf(def.font));
            setTextColour(label, def.colour);
            label->setAlignment(def.align == Align::centre ? Qt::AlignHCenter | Qt::AlignTop
                                                           : Qt::AlignLeft | Qt::AlignTop);
            if (def.opaque) {
                label->setAutoFillBackground(true);
                QPalette p = label->palette();
                p.setColor(QPalette::Window, colour(kWindowBackground));
                label->setPalette(p);
            }
            if (def.autoSize) {
                // The table's width and height are ignored here. The label is sized for its
                // starting caption alone; a later setText() does not resize it, so whoever changes
                // the text must size it again.
                label->move(g.topLeft());
                label->adjustSize();
            } else {
                // A label of fixed size breaks its text into lines at spaces.
                label->setWordWrap(true);
                label->setGeometry(g);
            }
            return label;
        }
        case Kind::Panel: {
            auto* panel = new CaptionPanel(container);
            panel->setGeometry(g);
            QPalette p = panel->palette();
            p.setColor(QPalette::Window, colour(kWindowBackground));
            panel->setPalette(p);
            panel->caption()->setText(text(def.caption));
            panel->caption()->setFont(fontOf(def.font));
            setTextColour(panel->caption(), def.colour);
            // The height comes from the size hint, so the text and font must be set before this.
            // The caption keeps 2 pixels clear on each side: a panel 235 pixels wide gives it 231.
            panel->caption()->setGeometry(2, 2, g.width() - 4,
                                          panel->caption()->sizeHint().height());
            return panel;
        }
        case Kind::Slider: {
            slider_ = new QSlider(Qt::Horizontal, container);
            slider_->setGeometry(g);
            slider_->setRange(kSliderMinimum, kSliderMaximum);
            slider_->setSingleStep(1);
            slider_->setPageStep(1);
            slider_->setTickInterval(1);
            slider_->setTickPosition(QSlider::TicksBelow);
            // Set before the signal is connected, so the starting value does not reach the game as
            // a change. The range comes first because a value is clamped to it.
            slider_->setValue(kSliderStart);
            // Only a change by the user reaches here: the program's own
            // setting blocks the signal.
            connect(slider_, &QSlider::valueChanged, this, [this, change = def.change] { deliver(change); });
            // QSlider has no clicked signal; eventFilter() watches for the release and delivers
            // this handler. There is room for one slider: a second would take over both members.
            sliderClick_ = def.click;
            slider_->installEventFilter(this);
            return slider_;
        }
        case Kind::Line: {
            auto* line = new LineControl(container);
            // A line of zero width in the table still gets one pixel, since an empty widget would
            // paint nothing.
            line->setGeometry(g.x(), g.y(), std::max(1, g.width()), g.height());
            return line;
        }
    }
    // Each kind returns from its own case, so only a value outside the enumeration gets here.
    throw std::logic_error("unknown kind of control");
}

// The numbers under the slider stand under its ticks whatever the font's
// widths: the characters between them are spaced out to the ticks' span.
void TamblorWindow::alignTickNumbers() {
    auto* numbers = static_cast<QLabel*>(control("Label6"));
    if (numbers == nullptr || slider_ == nullptr) return;
    const QString text = numbers->text();
    const qsizetype first = text.indexOf(QLatin1Char('2'));
    const qsizetype last = text.lastIndexOf(QLatin1Char('7'));
    if (first < 0 || last <= first) return;
    // The handle's centre travels the slider's width less the handle's length, and the outer ticks
    // stand at the ends of that travel.
    const int handle = slider_->style()->pixelMetric(QStyle::PM_SliderLength, nullptr, slider_);
    const qreal tickSpan = slider_->width() - handle;
    QFont font = numbers->font();
    const QFontMetricsF metrics(font);
    // Measures from the left edge of the 2 to the left edge of the 7, which is 30 characters in
    // the present caption. If the ticks spanned 174 pixels and the text 150, each character would
    // get (174 - 150) / 30 = 0.8 pixels more; a text too wide gets a negative spacing.
    const qreal digitsApart = metrics.horizontalAdvance(text.mid(first, last - first));
    const auto characters = static_cast<qreal>(last - first);
    font.setLetterSpacing(QFont::AbsoluteSpacing, (tickSpan - digitsApart) / characters);
    // makeControl() turned wrapping on for this label of fixed size; the widened text could
    // otherwise break into a second line.
    numbers->setWordWrap(false);
    numbers->setFont(font);
}

// A menu's row must come before those of its items, or submenus.at() throws. A row that has items
// goes on the menu bar even if it names a parent, so the table can nest one level deep.
void TamblorWindow::buildMenus() {
    QMenuBar* bar = menuBar();
    std::map<std::string, QMenu*, std::less<>> submenus;
    for (const MenuDef& def : kMenus) {
        const bool hasItems = std::any_of(kMenus.begin(), kMenus.end(),
                                          [&](const MenuDef& m) { return m.parent == def.name; });
        QAction* action = nullptr;
        if (hasItems) {
            QMenu* menu = bar->addMenu(text(def.caption));
            submenus[std::string(def.name)] = menu;
            // Filing the menu's own action lets menu() find a whole menu by name just as it finds
            // an item.
            action = menu->menuAction();
        } else if (def.parent.empty()) {
            action = bar->addAction(text(def.caption));
        } else {
            action = submenus.at(std::string(def.parent))->addAction(text(def.caption));
        }
        action->setObjectName(text(def.name));
        menus_[std::string(def.name)] = action;
        // A menu that holds items only opens them.
        if (def.click.bound())
            connect(action, &QAction::triggered, this, [this, click = def.click] { deliver(click); });
    }
}

// The timers are set up but not started.
void TamblorWindow::buildTimers() {
    for (const TimerDef& def : kTimers) {
        auto* t = new QTimer(this);
        t->setObjectName(text(def.name));
        t->setInterval(def.intervalMs);
        // Qt's default coarse timers may drift by five per cent to share wake-ups; these
        // intervals, the shortest 10 ms, are kept to the millisecond.
        t->setTimerType(Qt::PreciseTimer);
        connect(t, &QTimer::timeout, this, [this, tick = def.tick] { deliver(tick); });
        timers_[static_cast<size_t>(def.timer)] = t;
    }
}

void TamblorWindow::deliver(FormHandler handler, int16_t index) {
    // An event that comes before the game is attached is dropped, not held for later.
    if (events_ == nullptr) return;
    // It may be held: it carries the handler and the index, and finds the
    // game through the window, which holds the gate.
    gate_.deliver([this, handler, index] {
        callGame([handler, index](machine::FormEvents& e) { handler(e, index); });
    });
}

void TamblorWindow::callGame(const std::function<void(machine::FormEvents&)>& handler) {
    // Checked again because a held event may run after the game has been detached.
    if (events_ == nullptr) return;
    try {
        handler(*events_);
    } catch (const machine::StatsFileError& error) {
        endWithRunTimeError(error.what());
    }
}

QWidget* TamblorWindow::control(std::string_view name, int index) const {
    auto it = controls_.find(controlKey(name, index));
    return it == controls_.end() ? nullptr : it->second;
}

// The names stand in the order of machine::Label, whose value picks one. The cast is unchecked, so
// these rows must stay of kind Label.
QLabel* TamblorWindow::label(machine::Label which) const {
    static constexpr std::array<std::string_view, 4> names{"PANELBANK", "LABWIN", "LABLAST",
                                                           "pannomoney"};
    return static_cast<QLabel*>(control(names[static_cast<size_t>(which)]));
}

PictureView* TamblorWindow::overlay(int cell) const {
    return static_cast<PictureView*>(control("flasher", cell));
}

// The table has covers for cells 4, 6, 7, 9, 10, 12, 13 and 15; for any other cell this is
// nullptr.
QWidget* TamblorWindow::cover(int cell) const { return control("Shape", cell); }

QWidget* TamblorWindow::reelWindow(int reel) const { return control("Picture", reel); }

QWidget* TamblorWindow::strip(int reel) const { return control("reel", reel); }

// Any value but panspeed gives the screenreso panel.
CaptionPanel* TamblorWindow::panel(machine::Panel which) const {
    return static_cast<CaptionPanel*>(
        control(which == machine::Panel::panspeed ? "panspeed" : "screenreso"));
}

QTimer* TamblorWindow::timer(machine::Timer which) const {
    return timers_[static_cast<size_t>(which)];
}

QAction* TamblorWindow::menu(std::string_view name) const {
    auto it = menus_.find(name);
    return it == menus_.end() ? nullptr : it->second;
}

// Image 1 is in slot 0; an index below 1 or past the end gives the null none_. The caches are
// mutable, so a first request through this const method still loads the picture.
const QPixmap& TamblorWindow::image(machine::ImageList list, int index) const {
    const auto l = static_cast<size_t>(list);
    auto& images = imageLists_[l];
    if (index < 1 || static_cast<size_t>(index) > images.size()) return none_;
    const auto i = static_cast<size_t>(index - 1);
    // A separate flag, not a null check, marks a slot as taken: a picture that loads as null is
    // not tried again and does not keep imagesDecoded() false.
    if (!imageLoaded_[l][i]) {
        const std::string path = assets::imageListPicture(kImageLists[l].resourceList, index);
        images[i] = loadPicture(path, devicePixelRatioF());
        imageLoaded_[l][i] = true;
    }
    return images[i];
}

bool TamblorWindow::imagesDecoded() const {
    for (const auto& loaded : imageLoaded_)
        if (std::find(loaded.begin(), loaded.end(), false) != loaded.end()) return false;
    return true;
}

void TamblorWindow::decodeImagesAside() {
    // The blank cell comes up a second time in its own list, where it is merely looked up.
    std::vector<std::pair<machine::ImageList, int>> order{{machine::ImageList::ImageList3, assets::kBlankCellImage}};
    for (size_t l = 0; l < kImageLists.size(); ++l)
        for (int i = 1; i <= kImageLists[l].images; ++i) order.emplace_back(static_cast<machine::ImageList>(l), i);
    auto* decoder = new QTimer(this);
    // An interval of zero fires once for each pass of the event loop, so input and painting get
    // their turn between two images.
    decoder->setInterval(0);
    connect(decoder, &QTimer::timeout, this, [this, decoder, order = std::move(order), next = size_t{0}]() mutable {
        if (next == order.size()) {
            decoder->stop();
            // The timer is running this very lambda, so it must not be destroyed before the call
            // returns.
            decoder->deleteLater();
            return;
        }
        image(order[next].first, order[next].second);
        ++next;
    });
    decoder->start();
}

void TamblorWindow::closeByProgram() { close(); }

// Whether the window may close is the game's alone: it defers a request
// that meets a running spin and grants the others, writing the record for
// the first only.
void TamblorWindow::closeEvent(QCloseEvent* event) {
    // Stays false when no game is attached, so the window then closes freely. The lambda writes to
    // it by reference and so must run within this function, never be held.
    bool cancel = false;
    const bool asked =
        gate_.deliverNow([&] { callGame([&](machine::FormEvents& e) { cancel = e.Form_QueryUnload(); }); });
    // In the middle of the reel animation the request is asked again once
    // the spin has returned.
    if (!asked) {
        // Ignoring the event keeps the window open for now; the held close() raises a fresh close
        // event, which puts the question to the game again.
        event->ignore();
        gate_.deliver([this] { close(); });
        return;
    }
    if (cancel)
        event->ignore();
    else
        event->accept();
}

// The guard needs the native window, which exists by now. install() adds no second guard when the
// window is shown again.
void TamblorWindow::showEvent(QShowEvent* event) {
    // No title-bar button may end the program, nor make the window other
    // than its fixed size for longer than the compositor takes to restore it.
    WaylandMaximiseGuard::install(*this);
    QMainWindow::showEvent(event);
}

bool TamblorWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == slider_ && event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // The slider holds the mouse from press to release, so a release outside it arrives here
        // too and is left out by the rectangle, which is in the slider's own coordinates.
        if (mouse->button() == Qt::LeftButton && slider_->rect().contains(mouse->position().toPoint()))
            deliver(sliderClick_);
    }
    // The release is passed on, so the slider still ends its drag, after the click has been handed
    // to the gate.
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace platform
