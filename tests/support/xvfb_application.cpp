/*
 * Brings up an Xvfb, points the environment at it and only then builds the QApplication, which
 * reads both variables while it is constructed.
 */
#include "xvfb_application.h"

#include <cstdio>
#include <cstdlib>
#include "assets/asset_resources.h"
#include "platform/window_system_setup.h"

namespace testsupport {

XvfbApplication::XvfbApplication(int& argc, char** argv, const std::string& screen) : server_(screen) {
    if (!server_.running()) {
        std::fprintf(stderr, "Xvfb did not start\n");
        return;
    }
    ::setenv("DISPLAY", server_.display().c_str(), 1);
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    platform::prepareWindowSystem();
    // QApplication keeps referring to argc and argv, so both must outlive it.
    app_ = std::make_unique<QApplication>(argc, argv);
    initAssetResources();
}

// The application goes before its server.
XvfbApplication::~XvfbApplication() { app_.reset(); }

}  // namespace testsupport
