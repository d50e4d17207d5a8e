#pragma once
// The main window and its toolkit with no game behind them, for what
// measures or checks the window's own work on a screen.
#include "platform/qt_toolkit.h"
#include "platform/tamblor_window.h"

namespace testsupport {

struct ShownWindow {
    platform::TamblorWindow window;
    platform::QtToolkit toolkit{window};

    // Shows the window and waits until it is on the screen; false when it
    // did not get there.
    bool show();
};

}  // namespace testsupport
