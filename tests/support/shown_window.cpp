/*
 * Shows the window and processes events until Qt reports it exposed.
 */
#include "shown_window.h"

#include <QTest>

namespace testsupport {

bool ShownWindow::show() {
    window.show();
    return QTest::qWaitForWindowExposed(&window);
}

}  // namespace testsupport
