#include "window_system_watch.h"

#include <cstdlib>
#include <thread>
#include <utility>

namespace platform {

namespace {

struct Watch {
    std::function<void()> onGone;
    std::thread::id uiThread;
    bool registered = false;
};

Watch& watch() {
    static Watch w;
    return w;
}

void atExit() {
    Watch& w = watch();
    if (!w.onGone || std::this_thread::get_id() != w.uiThread) return;
    // Taken out first: the handler must not run twice should it end in exit().
    const std::function<void()> onGone = std::exchange(w.onGone, nullptr);
    onGone();
}

}  // namespace

WindowSystemWatch::WindowSystemWatch(std::function<void()> onGone) {
    Watch& w = watch();
    w.onGone = std::move(onGone);
    w.uiThread = std::this_thread::get_id();
    if (!w.registered) w.registered = std::atexit(atExit) == 0;
}

WindowSystemWatch::~WindowSystemWatch() { watch().onGone = nullptr; }

}  // namespace platform
