/*
 * Sets the variable only when absent; one set to empty also stands.
 */
#include "window_system_setup.h"

#include <QByteArray>
#include <QtGlobal>

namespace platform {

void prepareWindowSystem() {
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", "1");
}

}  // namespace platform
