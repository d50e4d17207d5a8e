#pragma once
// The game's Qt application on an Xvfb of its own, for the programs that run
// the real window on a real X server: the server starts first, DISPLAY and
// Qt's xcb platform are set for it, the window system is prepared as the
// program prepares it, and the pictures and clips are registered.
#include <QApplication>
#include <memory>
#include <string>
#include "tests/support/x_server.h"

namespace testsupport {

class XvfbApplication {
public:
    // `screen` as Xvfb's -screen takes it. Qt takes its own arguments out of
    // argc and argv.
    XvfbApplication(int& argc, char** argv, const std::string& screen = "1024x768x24");
    ~XvfbApplication();
    XvfbApplication(const XvfbApplication&) = delete;
    XvfbApplication& operator=(const XvfbApplication&) = delete;

    // False when Xvfb did not start (said on stderr): then there is no
    // application.
    bool running() const { return app_ != nullptr; }
    const Xvfb& server() const { return server_; }

private:
    Xvfb server_;
    std::unique_ptr<QApplication> app_;
};

}  // namespace testsupport
