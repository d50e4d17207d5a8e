/*
 * Stands in for the game's user interface in tests, with no window behind it. Each setter stores
 * the new value in a public member and then appends a line of text to one shared log, so a test
 * can check either the final state or the order of calls across timers, labels, cells and panels.
 * The size, screen and slider getters answer from plain members that a test may set beforehand,
 * and they leave no log entry. Yields and message boxes call back into the test synchronously,
 * which is how events get nested inside a running spin.
 */
#pragma once
// A Toolkit that remembers what the player would see and logs every call in
// order. A test scripts the yield through onYield.
#include <array>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>
#include "machine/toolkit.h"

namespace fakes {

using machine::ImageList;
using machine::Label;
using machine::Panel;
using machine::Timer;

// These names become part of the log text that tests compare, so changing a string here changes
// what those tests must expect.
inline const char* timerName(Timer t) {
    switch (t) {
        case Timer::Timerkrell: return "Timerkrell";
        case Timer::Timerscatter: return "Timerscatter";
        case Timer::timerballflash: return "timerballflash";
        case Timer::Timerflash: return "Timerflash";
    }
    // Reached only for a value outside the listed enumerators; the log then shows a question mark
    // instead of failing.
    return "?";
}
inline const char* labelName(Label l) {
    switch (l) {
        case Label::PANELBANK: return "PANELBANK";
        case Label::LABWIN: return "LABWIN";
        case Label::LABLAST: return "LABLAST";
        case Label::pannomoney: return "pannomoney";
    }
    return "?";
}
// Any panel other than panspeed is logged as screenreso, so a further enumerator would need its
// own case here.
inline const char* panelName(Panel p) { return p == Panel::panspeed ? "panspeed" : "screenreso"; }
// Turns the enumerator's zero-based value into the number in its name: value 2 gives 3, logged as
// ImageList3.
inline int listNumber(ImageList l) { return static_cast<int>(l) + 1; }

struct Picture {
    ImageList list = ImageList::ImageList3;
    int image = 0;  // 0: nothing loaded yet
    bool operator==(const Picture&) const = default;
};

// How gtest prints an overlay's picture in a failure.
inline void PrintTo(const Picture& p, std::ostream* os) { *os << "ImageList" << listNumber(p.list) << " " << p.image; }

struct ReelMove {
    int reel;
    double top;
};

class FakeToolkit : public machine::Toolkit {
public:
    // What shows.
    std::map<Timer, bool> timers{{Timer::Timerkrell, false}, {Timer::Timerscatter, false},
                                 {Timer::timerballflash, false}, {Timer::Timerflash, false}};
    // These starting captions are set directly, not through setCaption, so they leave no log
    // entry.
    std::map<Label, std::string> captions{{Label::PANELBANK, " "}, {Label::LABWIN, " "},
                                          {Label::LABLAST, " "},
                                          {Label::pannomoney, "Press Coins Button To Gain Credit"}};
    std::map<Label, bool> labelVisible{{Label::PANELBANK, true}, {Label::LABWIN, true},
                                       {Label::LABLAST, true}, {Label::pannomoney, false}};
    // Sixteen slots let cell numbers 1 to 15 index directly, with slot 0 to spare. The setters use
    // at(), so a cell outside 0 to 15 throws before anything is logged.
    std::array<Picture, 16> overlayPicture{};
    std::array<bool, 16> overlayVisible{};
    std::array<bool, 16> coverVisible{};
    // Indexed by reel number, 1 to 5, with slot 0 to spare. It holds only the latest position;
    // moves keeps the whole path.
    std::array<double, 6> reelTop{};
    std::vector<ReelMove> moves;
    std::map<Panel, bool> panelVisible{{Panel::panspeed, false}, {Panel::screenreso, false}};
    std::map<Panel, std::string> panelCaption{{Panel::panspeed, "<<Faster   Slower>>"},
                                              {Panel::screenreso, "Screen Resolution"}};
    int32_t slider = 2;
    int32_t winWidth = 9795, winHeight = 7860;  // outer size, twips
    int32_t scrWidth = 19200, scrHeight = 14400;
    double winLeft = 0, winTop = 0;
    bool payTableOpen = false;
    int payTableCreated = 0;
    bool mainWindowClosed = false;
    bool processEnded = false;
    // Stays -1 until endProcess is called; the status is kept here only, since the log line omits
    // it.
    int endStatus = -1;  // the status endProcess was given
    int dismissals = 0;  // calls of dismissMessageBoxes

    struct Error {
        std::string text;
        bool inABox;
        bool operator==(const Error&) const = default;
    };
    std::vector<Error> errors;  // every reportError, in order

    struct Message {
        std::string text, title;
    };
    std::vector<Message> messages;
    std::function<void(const Message&)> onMessage;  // runs while the box is "open"

    int yields = 0;
    std::function<void()> onYield;

    // Every call in order, e.g. "timer Timerflash off", "overlay 3 hide",
    // "picture 3 ImageList3 7", "cover 4 show", "caption LABWIN 20",
    // "label pannomoney show", "yield", "message DETAILS".
    std::vector<std::string> log;
    bool logMoves = false;  // reel moves go to `moves`; the log only when asked

    // Only records the switch: nothing here ever fires a timer, so a test must deliver the ticks
    // itself. Setting a timer to the state it already has is still logged.
    void setTimerEnabled(Timer t, bool on) override {
        timers[t] = on;
        log.push_back(std::string("timer ") + timerName(t) + (on ? " on" : " off"));
    }
    void setCaption(Label l, const std::string& text) override {
        captions[l] = text;
        log.push_back(std::string("caption ") + labelName(l) + " " + text);
    }
    void setVisible(Label l, bool v) override {
        labelVisible[l] = v;
        log.push_back(std::string("label ") + labelName(l) + (v ? " show" : " hide"));
    }
    void setOverlayPicture(int cell, ImageList list, int image) override {
        overlayPicture.at(cell) = {list, image};
        log.push_back("picture " + std::to_string(cell) + " ImageList" + std::to_string(listNumber(list)) +
                      " " + std::to_string(image));
    }
    void setOverlayVisible(int cell, bool v) override {
        overlayVisible.at(cell) = v;
        log.push_back("overlay " + std::to_string(cell) + (v ? " show" : " hide"));
    }
    void setCoverVisible(int cell, bool v) override {
        coverVisible.at(cell) = v;
        log.push_back("cover " + std::to_string(cell) + (v ? " show" : " hide"));
    }
    void moveReel(int reel, double top) override {
        reelTop.at(reel) = top;
        moves.push_back({reel, top});
        // Left out by default so that reel movement does not crowd the other calls out of the log.
        // When asked for, the position is written with six decimals, as in "move 2 150.000000".
        if (logMoves) log.push_back("move " + std::to_string(reel) + " " + std::to_string(top));
    }
    void setPanelVisible(Panel p, bool v) override {
        panelVisible[p] = v;
        log.push_back(std::string("panel ") + panelName(p) + (v ? " show" : " hide"));
    }
    void setPanelCaption(Panel p, const std::string& text) override {
        panelCaption[p] = text;
        log.push_back(std::string("panelcaption ") + panelName(p) + " " + text);
    }
    int32_t sliderValue() override { return slider; }
    // Stores the value as given, without clamping, and raises no change event; a test that wants
    // one calls the game's handler itself.
    void setSliderValue(int32_t v) override {
        slider = v;
        log.push_back("slider " + std::to_string(v));
    }
    int32_t windowWidth() override { return winWidth; }
    int32_t windowHeight() override { return winHeight; }
    void moveWindow(double left, double top) override {
        winLeft = left;
        winTop = top;
        log.push_back("movewindow " + std::to_string(left) + " " + std::to_string(top));
    }
    int32_t screenWidth() override { return scrWidth; }
    int32_t screenHeight() override { return scrHeight; }
    void setDefaultMousePointer() override { log.push_back("mousepointer default"); }
    // The count and the log entry come before the hook, so onYield sees yields as 1 on the first
    // call, and whatever it triggers is logged after "yield". With no hook set, the call returns
    // at once.
    void yieldToEventLoop() override {
        ++yields;
        log.push_back("yield");
        if (onYield) onYield();
    }
    // Returns when onMessage does, or at once without one, so no test waits for a click. The log
    // gets only the title; the text is found in messages.
    void messageBox(const std::string& text, const std::string& title) override {
        messages.push_back({text, title});
        log.push_back("message " + title);
        if (onMessage) onMessage(messages.back());
    }
    // Counts a creation only when the table was not already open: show, show, unload, show gives
    // 2, though all three shows are logged.
    void showPayTable() override {
        if (!payTableOpen) ++payTableCreated;
        payTableOpen = true;
        log.push_back("paytable show");
    }
    void unloadPayTable() override {
        payTableOpen = false;
        log.push_back("paytable unload");
    }
    void closeMainWindow() override {
        mainWindowClosed = true;
        log.push_back("close main window");
    }
    // Unlike a real process end, this returns to the caller, so the code after the call still runs
    // and a test has to look at processEnded.
    void endProcess(int status) override {
        processEnded = true;
        endStatus = status;
        log.push_back("end process");
    }
    // Counts the request but leaves messages untouched, so the boxes shown earlier can still be
    // checked.
    void dismissMessageBoxes() override {
        ++dismissals;
        log.push_back("dismiss boxes");
    }
    // The log tells only whether a box was used; the wording is in errors, at the same position
    // among the error entries as long as neither list has been cleared.
    void reportError(const std::string& text, bool inABox) override {
        errors.push_back({text, inABox});
        log.push_back(inABox ? "error in a box" : "error");
    }

    bool anyTimerOn() const {
        for (const auto& [t, on] : timers)
            if (on) return true;
        return false;
    }
};

}  // namespace fakes
