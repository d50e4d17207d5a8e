#pragma once
// Every window operation the game calls. The real one is Qt widgets
// (platform/); tests use a recording fake. Geometry is in twips, 15 to the
// pixel at the design resolution; cells, reels and image indexes count from 1.
#include <cstdint>
#include <string>

namespace machine {

enum class Timer : uint8_t { Timerkrell, Timerscatter, timerballflash, Timerflash };
enum class Label : uint8_t { PANELBANK, LABWIN, LABLAST, pannomoney };
enum class Panel : uint8_t { panspeed, screenreso };
enum class ImageList : uint8_t { ImageList1, ImageList2, ImageList3 };

inline constexpr int kBlankCellImage = 7;  // image 7 of ImageList3: the paper alone

class Toolkit {
public:
    virtual ~Toolkit() = default;

    // A timer switched on that already runs keeps its rhythm.
    virtual void setTimerEnabled(Timer timer, bool enabled) = 0;

    virtual void setCaption(Label label, const std::string& text) = 0;
    virtual void setVisible(Label label, bool visible) = 0;

    // The overlay flasher(cell) and the hatched cover Shape(cell).
    virtual void setOverlayPicture(int cell, ImageList list, int image) = 0;
    virtual void setOverlayVisible(int cell, bool visible) = 0;
    virtual void setCoverVisible(int cell, bool visible) = 0;

    // Moves reel picture reel1..reel5 to Left 0 and this Top inside its
    // window; on the screen before it returns.
    virtual void moveReel(int reel, double top) = 0;

    virtual void setPanelVisible(Panel panel, bool visible) = 0;
    virtual void setPanelCaption(Panel panel, const std::string& text) = 0;
    virtual int32_t sliderValue() = 0;
    // Moves the knob of Slider1; does not raise its Change event.
    virtual void setSliderValue(int32_t value) = 0;

    // The main window's outer size and position, and the screen's size.
    virtual int32_t windowWidth() = 0;
    virtual int32_t windowHeight() = 0;
    virtual void moveWindow(double left, double top) = 0;
    virtual int32_t screenWidth() = 0;
    virtual int32_t screenHeight() = 0;
    virtual void setDefaultMousePointer() = 0;

    // Runs the pending events (clicks, ticks, paints) nested in the caller.
    virtual void yieldToEventLoop() = 0;

    // Modal, information icon, one OK button; a carriage return breaks the
    // line and every space is kept.
    virtual void messageBox(const std::string& text, const std::string& title) = 0;

    // The pay-table window: created on first show, brought to the front when
    // shown again; unloading destroys it.
    virtual void showPayTable() = 0;
    virtual void unloadPayTable() = 0;

    // Closes the main window; its close request then finds the game closed
    // and is granted.
    virtual void closeMainWindow() = 0;
    // Ends the process at once with this status; no further event runs.
    virtual void endProcess(int status) = 0;

    // Closes every open message box; a handler waiting in one goes on.
    virtual void dismissMessageBoxes() = 0;
    // Writes the text on stderr and, when inABox and a person can see the
    // screen, shows it in a modal box and returns once it is dismissed.
    virtual void reportError(const std::string& text, bool inABox) = 0;
};

}  // namespace machine
