/*
 * Launches a private X server in the constructor and takes it down in the destructor, so a test
 * only has to hold the object. The constructor blocks while the forked server starts and reports
 * its display number through a pipe. It does not throw when a start step such as the fork fails:
 * the object then exists with running() false and a reason in error(), which callers check before
 * using display(). The free function at the end runs shell tools such as xrandr against that
 * server.
 */
#pragma once
// An Xorg server of the test's own on the dummy video driver, whose modes
// can change: 1024 x 768 at start, with 800 x 600 and 640 x 480 among its
// modes. The server picks a free display number itself (-displayfd), so
// tests running side by side never meet. It needs root; `error` says why
// it did not start.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "tests/support/x_server.h"

namespace testsupport {

// The refresh rate follows from each Modeline: for 1024x768, 65.00 MHz / (1344 * 806) gives about
// 60 Hz.
inline constexpr const char* kDummyXorgConfig = R"(Section "ServerFlags"
    Option "AutoAddDevices" "false"
    Option "AutoEnableDevices" "false"
    Option "DontVTSwitch" "true"
EndSection
Section "Device"
    Identifier "dummy"
    Driver "dummy"
    VideoRam 16384
EndSection
Section "Monitor"
    Identifier "monitor"
    HorizSync 5.0 - 1000.0
    VertRefresh 5.0 - 200.0
    Modeline "1024x768" 65.00 1024 1048 1184 1344 768 771 777 806 -hsync -vsync
    Modeline "800x600" 40.00 800 840 968 1056 600 601 605 628 +hsync +vsync
    Modeline "640x480" 25.18 640 656 752 800 480 490 492 525 -hsync -vsync
EndSection
Section "Screen"
    Identifier "screen"
    Device "dummy"
    Monitor "monitor"
    DefaultDepth 24
    SubSection "Display"
        Depth 24
        Modes "1024x768" "800x600" "640x480"
        Virtual 1024 768
    EndSubSection
EndSection
Section "ServerLayout"
    Identifier "layout"
    Screen "screen"
EndSection
)";

class DummyXorg {
public:
    DummyXorg() { start(); }
    ~DummyXorg() { stop(); }
    // One object owns the process and the directory; a copy would stop and delete them a second
    // time.
    DummyXorg(const DummyXorg&) = delete;
    DummyXorg& operator=(const DummyXorg&) = delete;

    // Tells that a start succeeded and stop() has not run since; it does not poll the process, so
    // a server that dies later still counts.
    bool running() const { return pid_ > 0; }
    const std::string& error() const { return error_; }
    const std::string& display() const { return display_; }  // ":N"
    // Keeps the last 3000 bytes, so a 5000-byte log is cut at offset 2000; a log that cannot be
    // opened gives an empty string. Call it before stop(), which clears dir_.
    std::string logTail() const {
        std::ifstream in(dir_ + "/log");
        std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        return all.size() > 3000 ? all.substr(all.size() - 3000) : all;
    }

    // The server goes first because its log lies in the directory removed next. After a failed
    // start this runs again from the destructor, where the empty dir_ skips the removal.
    void stop() {
        stopServer(pid_);
        pid_ = -1;
        if (!dir_.empty()) {
            std::error_code ignored;
            std::filesystem::remove_all(dir_, ignored);
            dir_.clear();
        }
    }

private:
    void start() {
        if (geteuid() != 0) {
            error_ = "Xorg with the dummy driver needs root here";
            return;
        }
        const char* xorg = "/usr/bin/Xorg";
        if (access(xorg, X_OK) != 0 || access("/usr/lib/xorg/modules/drivers/dummy_drv.so", R_OK) != 0) {
            error_ = "Xorg or its dummy driver is not installed (scripts/setup installs them)";
            return;
        }
        char pattern[] = "/tmp/dovrane-xorg-XXXXXX";
        if (!mkdtemp(pattern)) {
            error_ = "no temporary directory";
            return;
        }
        dir_ = pattern;
        std::filesystem::create_directory(dir_ + "/conf.d");
        std::ofstream(dir_ + "/xorg.conf") << kDummyXorgConfig;

        int fds[2];
        if (pipe(fds) != 0) {
            error_ = "no pipe";
            return;
        }
        // The descriptor number is passed as text because the write end keeps its number across
        // fork and exec.
        std::string config = dir_ + "/xorg.conf", configDir = dir_ + "/conf.d", log = dir_ + "/log",
                    out = dir_ + "/out", fd = std::to_string(fds[1]);
        pid_t pid = fork();
        if (pid == 0) {
            setsid();
            close(fds[0]);
            int null = open("/dev/null", O_RDONLY);
            dup2(null, 0);
            int sink = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            dup2(sink, 1);
            dup2(sink, 2);
            execl(xorg, xorg, "-displayfd", fd.c_str(), "-config", config.c_str(), "-configdir",
                  configDir.c_str(), "-logfile", log.c_str(), "-noreset", "-nolisten", "tcp", "-novtswitch",
                  "-sharevts", static_cast<char*>(nullptr));
            // Reached only when execl fails; _exit skips the exit handlers and stdio buffers
            // inherited from the test process.
            _exit(127);
        }
        // While the parent held this end open, reading the pipe could never meet end of file if
        // the server died early.
        close(fds[1]);
        if (pid < 0) {
            close(fds[0]);
            error_ = "fork failed";
            return;
        }
        // Set before the wait, so that stop() has the process to end when no display name arrives.
        pid_ = pid;
        display_ = readDisplayName(fds[0], std::chrono::seconds(60));
        if (display_.empty()) {
            error_ = "Xorg did not start; its log ends:\n" + logTail();
            stop();
        }
    }

    pid_t pid_ = -1;
    std::string dir_, display_, error_;
};

// Runs a shell command and returns what it printed.
inline std::string commandOutput(const std::string& command) {
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return out;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, pipe)) > 0) out.append(buf, n);
    // Waits for the command to finish, so a mode change made by xrandr is over on return; the exit
    // status is dropped.
    pclose(pipe);
    return out;
}

}  // namespace testsupport
