#pragma once
// The pay-table window tamblorpays: a second, modeless top-level window that
// lives apart from the main window. At most one exists; it is created on the
// first show and destroyed by unload, and the next show builds it anew. Its
// button and its close box raise the game's events, which end in unload.
#include <QPointer>
#include <functional>
#include <utility>
#include <QWidget>
#include "machine/form_events.h"

class QCloseEvent;

namespace platform {

// Client area 7740 x 6840 twips.
inline constexpr int kPayTableWidth = 516;
inline constexpr int kPayTableHeight = 456;

class PayTableWindow : public QWidget {
public:
    explicit PayTableWindow(machine::FormEvents& events);

    // Closes it without raising its close request; it is then destroyed.
    void closeByProgram();
    bool inCloseRequest() const { return inCloseRequest_; }
    // Runs as the window accepts a close, before it is destroyed.
    void setOnClosing(std::function<void()> onClosing) { onClosing_ = std::move(onClosing); }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    machine::FormEvents& events_;
    std::function<void()> onClosing_;
    bool closingByProgram_ = false;
    bool inCloseRequest_ = false;
};

class PayTableHost {
public:
    explicit PayTableHost(machine::FormEvents& events);
    ~PayTableHost();
    PayTableHost(const PayTableHost&) = delete;
    PayTableHost& operator=(const PayTableHost&) = delete;

    void show();    // creates tamblorpays on first show, else raises it
    void unload();  // destroys it; the next show creates it anew
    bool isOpen() const { return window_ != nullptr; }
    QWidget* window() const { return window_.data(); }  // nullptr when not loaded

private:
    machine::FormEvents& events_;
    QPointer<PayTableWindow> window_;
};

}  // namespace platform
