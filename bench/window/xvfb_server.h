/*
 * The constructor does all the work and blocks: it forks a server, waits for its socket to appear,
 * and moves to the next number if that fails. pid_ and display_ are set together and only on
 * success, so check running() before using display(). The destructor ends the child and reaps it.
 */
#pragma once
// An Xvfb of the benchmark's own on the first free display from :300; it
// stops with this object. No Qt here.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

class XvfbServer {
public:
    XvfbServer() {
        for (int n = 300; n < 400 && pid_ <= 0; ++n) {
            char socket[64], lock[64], display[16];
            std::snprintf(socket, sizeof socket, "/tmp/.X11-unix/X%d", n);
            std::snprintf(lock, sizeof lock, "/tmp/.X%d-lock", n);
            std::snprintf(display, sizeof display, ":%d", n);
            struct stat st {};
            // Either file marks the number as taken, even a lock left over from a server that
            // died.
            if (::stat(socket, &st) == 0 || ::stat(lock, &st) == 0) continue;
            const pid_t pid = ::fork();
            if (pid == 0) {
                std::freopen("/dev/null", "w", stderr);
                ::execlp("Xvfb", "Xvfb", display, "-nolisten", "tcp", "-screen", "0",
                         "1024x768x24", static_cast<char*>(nullptr));
                ::_exit(127);
            }
            // Polls for about 4 s at most: 200 tries, 20 ms apart.
            for (int i = 0; i < 200; ++i) {
                if (::stat(socket, &st) == 0) {
                    pid_ = pid;
                    display_ = display;
                    break;
                }
                int status = 0;
                // A child that has already exited, with 127 when Xvfb cannot be executed, ends the
                // wait early.
                if (::waitpid(pid, &status, WNOHANG) == pid) break;
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
            if (pid_ <= 0) {
                ::kill(pid, SIGTERM);
                ::waitpid(pid, nullptr, 0);
            }
        }
        // The socket exists a moment before the server takes connections.
        if (pid_ > 0) std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    ~XvfbServer() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    // A copy would signal and reap the same pid again.
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    bool running() const { return pid_ > 0; }
    const std::string& display() const { return display_; }

private:
    pid_t pid_ = -1;
    std::string display_;
};
