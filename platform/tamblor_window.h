#pragma once
// The main window tamblor, built from the definitions of window_definitions.h,
// delivering its events to a machine::FormEvents one at a time.
#include <QMainWindow>
#include <QImage>
#include <QPixmap>
#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>
#include "machine/form_events.h"
#include "machine/symbols.h"
#include "machine/toolkit.h"
#include "platform/delivery_gate.h"
#include "platform/form_handler.h"

class QAction;
class QLabel;
class QSlider;
class QTimer;

namespace platform {

class CaptionPanel;
class PictureView;

class TamblorWindow : public QMainWindow {
public:
    TamblorWindow();
    ~TamblorWindow() override;

    // Where the events go; until set they go nowhere.
    void setEvents(machine::FormEvents* events) { events_ = events; }
    // Every handler of the game runs through it, close requests included.
    DeliveryGate& deliveryGate() { return gate_; }

    // A control by its name and index (0 outside a control array); nullptr
    // when there is none.
    QWidget* control(std::string_view name, int index = 0) const;
    QWidget* client() const { return client_; }
    QLabel* label(machine::Label label) const;
    PictureView* overlay(int cell) const;
    QWidget* cover(int cell) const;
    QWidget* reelWindow(int reel) const;
    QWidget* strip(int reel) const;
    CaptionPanel* panel(machine::Panel panel) const;
    QSlider* slider() const { return slider_; }
    QTimer* timer(machine::Timer timer) const;
    QAction* menu(std::string_view name) const;
    // Image i (from 1) of an image list; null when it is missing. No image
    // shows before the first spin. On a screen of more than one device pixel
    // to the pixel, where they are decoded from PNG files, they are decoded
    // once the window has been painted, one at a time as the event loop
    // idles, blankCell first; one asked for before its turn is decoded then.
    const QPixmap& image(machine::ImageList list, int index) const;
    // True once every image of the image lists has been taken.
    bool imagesDecoded() const;

    // Closes the window as the program; the close request still goes to the
    // game, which grants it once it is closing.
    void closeByProgram();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void alignTickNumbers();
    void buildMenus();
    void buildTimers();
    QWidget* makeControl(const struct ControlDef& def, QWidget* container);
    // The picture of a symbol on the reels, decoded once for all the strips.
    const QPixmap& cellPicture(machine::Symbol symbol);
    void decodeImagesAside();
    // Hands the game the event of a control, a menu item or a timer through
    // the gate: `index` goes to the handler of a control array.
    void deliver(FormHandler handler, int16_t index = 0);
    // Runs a handler of the game at once; a statistics file that fails ends
    // the program.
    void callGame(const std::function<void(machine::FormEvents&)>& handler);

    machine::FormEvents* events_ = nullptr;
    DeliveryGate gate_;
    QWidget* client_ = nullptr;
    std::map<std::string, QWidget*, std::less<>> controls_;
    std::map<std::string, QAction*, std::less<>> menus_;
    std::array<QTimer*, 4> timers_{};
    mutable std::array<std::vector<QPixmap>, 3> imageLists_;
    mutable std::array<std::vector<bool>, 3> imageLoaded_;
    std::array<QPixmap, machine::kSymbolCount> cellPictures_;
    QSlider* slider_ = nullptr;
    FormHandler sliderClick_ = kNoHandler;
    QPixmap none_;
};

// "flasher3", "line1", "PANELBANK": the key of a control.
std::string controlKey(std::string_view name, int index);

}  // namespace platform
