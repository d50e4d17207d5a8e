#pragma once
// The game's window operations over the real widgets of TamblorWindow.
#include <QMarginsF>
#include <QSizeF>
#include <QString>
#include <chrono>
#include <memory>
#include <string>
#include "machine/form_events.h"
#include "machine/toolkit.h"

namespace platform {

class TamblorWindow;
class PayTableHost;

// A message box's text as shown: a carriage return (with or without a line
// feed after it) breaks the line; every space is kept.
QString messageBoxText(const std::string& text);

class QtToolkit : public machine::Toolkit {
public:
    // What one reel move takes to present: the animation has no timer of its
    // own, so its pace is the number of moves times this. About 0.9 s for a
    // spin at speed 2 (1224 moves) and 4.4 s at speed 7 (6289 moves).
    static constexpr std::chrono::microseconds kReelMovePresentation{700};
    // How often the animation lets the window system's own events through
    // (paints, the window manager's pings): far inside the second within
    // which a desktop expects an answer.
    static constexpr std::chrono::milliseconds kPumpInterval{15};

    explicit QtToolkit(TamblorWindow& window);
    ~QtToolkit() override;

    // Connects the windows' events to the game; creates the pay-table host.
    void connectEvents(machine::FormEvents& events);
    // Tests and benchmarks set 0 to measure the move alone.
    void setReelMovePresentation(std::chrono::microseconds time) { presentation_ = time; }
    PayTableHost* payTable() const { return payTable_.get(); }

    void setTimerEnabled(machine::Timer timer, bool enabled) override;
    void setCaption(machine::Label label, const std::string& text) override;
    void setVisible(machine::Label label, bool visible) override;
    void setOverlayPicture(int cell, machine::ImageList list, int image) override;
    void setOverlayVisible(int cell, bool visible) override;
    void setCoverVisible(int cell, bool visible) override;
    void moveReel(int reel, double top) override;
    void setPanelVisible(machine::Panel panel, bool visible) override;
    void setPanelCaption(machine::Panel panel, const std::string& text) override;
    int32_t sliderValue() override;
    void setSliderValue(int32_t value) override;
    int32_t windowWidth() override;
    int32_t windowHeight() override;
    void moveWindow(double left, double top) override;
    int32_t screenWidth() override;
    int32_t screenHeight() override;
    void setDefaultMousePointer() override;
    void yieldToEventLoop() override;
    void messageBox(const std::string& text, const std::string& title) override;
    void showPayTable() override;
    void unloadPayTable() override;
    void closeMainWindow() override;
    void endProcess(int status) override;
    void dismissMessageBoxes() override;
    void reportError(const std::string& text, bool inABox) override;

private:
    // Lets the window system's events but input, timers and socket
    // notifiers through; a handler of the game that comes anyway is held.
    void pumpWindowSystemEvents();
    // In logical pixels (Qt's), whatever the screen's device pixel ratio.
    QSizeF outerSize();
    QSizeF screenSize();
    // The window manager's frame, asked for once before the first show.
    QMarginsF frameBeforeShow();
    // Waits until this move has had its presentation time.
    void pace(std::chrono::steady_clock::time_point start);

    TamblorWindow& window_;
    std::unique_ptr<PayTableHost> payTable_;
    std::chrono::microseconds presentation_ = kReelMovePresentation;
    std::chrono::steady_clock::time_point lastDeadline_{};
    std::chrono::steady_clock::time_point lastPump_{};
    bool frameAsked_ = false;
    QMarginsF frame_;
};

}  // namespace platform
