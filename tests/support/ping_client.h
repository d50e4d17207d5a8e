#pragma once
// A window manager's _NET_WM_PING, sent to a window at a fixed rhythm from a
// thread and an X connection of its own, and the time each answer took. The
// window answers by sending the message back to the root window, where this
// client listens. Include it after any Qt or gtest header: Xlib's macros
// (None, Bool, Status) break them.
#include <X11/Xlib.h>
#include <poll.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testsupport {

class PingClient {
public:
    using Clock = std::chrono::steady_clock;
    struct Ping {
        Clock::time_point sent;
        Clock::time_point answered;  // epoch while unanswered
    };

    PingClient(const std::string& display, unsigned long window, std::chrono::milliseconds every)
        : display_(XOpenDisplay(display.c_str())), window_(window), every_(every) {
        if (display_ == nullptr) return;
        // The window may go while pings are under way: Xlib's default
        // handler would end the process on the error that follows.
        XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
        protocols_ = XInternAtom(display_, "WM_PROTOCOLS", False);
        ping_ = XInternAtom(display_, "_NET_WM_PING", False);
        XSelectInput(display_, DefaultRootWindow(display_), StructureNotifyMask);
        XSync(display_, False);
        thread_ = std::thread([this] { run(); });
    }
    ~PingClient() {
        stop();
        if (display_) XCloseDisplay(display_);
    }
    PingClient(const PingClient&) = delete;
    PingClient& operator=(const PingClient&) = delete;

    bool connected() const { return display_ != nullptr; }
    // Pings go out only while sending (from the start).
    void setSending(bool sending) { sending_ = sending; }
    void stop() {
        stopping_ = true;
        if (thread_.joinable()) thread_.join();
    }

    std::vector<Ping> pings() const {
        const std::lock_guard<std::mutex> lock(mutex_);
        return pings_;
    }

    // The longest a ping sent within [from, to] waited for its answer; one
    // still unanswered counts until `now`.
    Clock::duration longestWait(Clock::time_point from, Clock::time_point to, Clock::time_point now) const {
        Clock::duration longest{};
        for (const Ping& p : pings()) {
            if (p.sent < from || p.sent > to) continue;
            const Clock::time_point end = p.answered == Clock::time_point{} ? now : p.answered;
            longest = std::max(longest, end - p.sent);
        }
        return longest;
    }

private:
    void run() {
        auto next = Clock::now();
        while (!stopping_) {
            if (Clock::now() >= next) {
                if (sending_) send();
                next += every_;
            }
            while (XPending(display_) > 0) receive();
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(next - Clock::now());
            pollfd p{ConnectionNumber(display_), POLLIN, 0};
            ::poll(&p, 1, static_cast<int>(std::clamp<long>(left.count() + 1, 0, 20)));
        }
    }

    void send() {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window_;
        event.xclient.message_type = protocols_;
        event.xclient.format = 32;
        event.xclient.data.l[0] = static_cast<long>(ping_);
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            event.xclient.data.l[1] = static_cast<long>(pings_.size() + 1);  // the ping's number as its time
            pings_.push_back({Clock::now(), {}});
        }
        event.xclient.data.l[2] = static_cast<long>(window_);
        XSendEvent(display_, window_, False, NoEventMask, &event);
        XFlush(display_);
    }

    void receive() {
        XEvent event{};
        XNextEvent(display_, &event);
        if (event.type != ClientMessage || event.xclient.message_type != protocols_ ||
            static_cast<Atom>(event.xclient.data.l[0]) != ping_ ||
            static_cast<unsigned long>(event.xclient.data.l[2]) != window_)
            return;
        const auto number = static_cast<size_t>(event.xclient.data.l[1]);
        const std::lock_guard<std::mutex> lock(mutex_);
        if (number >= 1 && number <= pings_.size() && pings_[number - 1].answered == Clock::time_point{})
            pings_[number - 1].answered = Clock::now();
    }

    Display* display_;
    unsigned long window_;
    std::chrono::milliseconds every_;
    Atom protocols_ = 0;
    Atom ping_ = 0;
    std::atomic<bool> stopping_{false};
    std::atomic<bool> sending_{true};
    mutable std::mutex mutex_;
    std::vector<Ping> pings_;
    std::thread thread_;
};

}  // namespace testsupport
