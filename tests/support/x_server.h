#pragma once
// Starting and stopping an X server of a test's (or benchmark's) own. The
// server picks a free display number itself (-displayfd), so it never meets
// the session's display or another test's server. No Qt and no Xlib here.
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

namespace testsupport {

// Reads the display number a server started with -displayfd writes on `fd`
// once it accepts clients, and closes `fd`. Returns ":N", or "" when the
// server wrote nothing (it failed, or `limit` passed).
inline std::string readDisplayName(int fd, std::chrono::milliseconds limit) {
    std::string number;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (number.find('\n') == std::string::npos) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) break;
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) break;
        char buf[32];
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n <= 0) break;
        number.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    const size_t end = number.find_first_of(" \n");
    if (end != std::string::npos) number.resize(end);
    return number.empty() ? std::string() : ":" + number;
}

// Stops a server: SIGTERM, and SIGKILL when it has not gone after 5 s.
inline void stopServer(pid_t pid) {
    if (pid <= 0) return;
    ::kill(pid, SIGTERM);
    for (int i = 0; i < 100 && ::waitpid(pid, nullptr, WNOHANG) == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    if (::waitpid(pid, nullptr, WNOHANG) == 0) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
}

// An Xvfb, 1024 x 768 at 24 bits unless told otherwise ("1400x1100x24"),
// for as long as this object lives. -noreset: by default the server resets
// when its last client leaves, and a client connecting during the reset is
// dropped.
class Xvfb {
public:
    explicit Xvfb(const std::string& screen = "1024x768x24") {
        int fds[2];
        if (::pipe(fds) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(fds[0]);
            const std::string fd = std::to_string(fds[1]);
            std::freopen("/dev/null", "w", stderr);
            ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", "-noreset", "-screen", "0",
                     screen.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(fds[1]);
        if (pid_ < 0) {
            ::close(fds[0]);
            return;
        }
        display_ = readDisplayName(fds[0], std::chrono::seconds(30));
    }
    ~Xvfb() { stopServer(pid_); }
    Xvfb(const Xvfb&) = delete;
    Xvfb& operator=(const Xvfb&) = delete;

    bool running() const { return !display_.empty(); }
    const std::string& display() const { return display_; }  // ":N", "" when it did not start
    pid_t pid() const { return pid_; }

private:
    pid_t pid_ = -1;
    std::string display_;
};

}  // namespace testsupport
