/*
 * Turns close signals into bytes in a static socket pair, and those into calls of one stored
 * callback. The constructor hooks the signals, listen() starts the reading, and the destructor
 * puts back the actions saved at construction.
 */
#include "close_signals.h"

#include <QSocketNotifier>
#include <cerrno>
#include <iterator>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr int kCloseSignals[] = {SIGTERM, SIGHUP, SIGINT};
struct sigaction previousActions[std::size(kCloseSignals)];
int signalSockets[2] = {-1, -1};

// This can interrupt the program anywhere, so it calls only write(), which is async-signal-safe,
// and restores errno for the code it broke into.
void onCloseSignal(int) {
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalSockets[0], &byte, 1);
    errno = saved;
}

}  // namespace

CloseSignals::CloseSignals() {
    // A later object reuses the pair. Both ends are non-blocking, so a full socket cannot stall
    // the handler and the read loop in drain() ends once no bytes are left.
    if (signalSockets[0] < 0) {
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalSockets) != 0) return;
        ::fcntl(signalSockets[0], F_SETFL, O_NONBLOCK);
        ::fcntl(signalSockets[1], F_SETFL, O_NONBLOCK);
    }
    struct sigaction action {};
    action.sa_handler = onCloseSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (size_t i = 0; i < std::size(kCloseSignals); ++i) {
        ::sigaction(kCloseSignals[i], nullptr, &previousActions[i]);
        // A game started in the background by a script has SIGINT ignored:
        // a Ctrl+C in that terminal is not meant for it.
        if (kCloseSignals[i] == SIGINT && previousActions[i].sa_handler == SIG_IGN) continue;
        ::sigaction(kCloseSignals[i], &action, nullptr);
    }
}

CloseSignals::~CloseSignals() {
    for (size_t i = 0; i < std::size(kCloseSignals); ++i) ::sigaction(kCloseSignals[i], &previousActions[i], nullptr);
}

// Bytes already waiting run the callback before this returns; a second call only replaces the
// callback.
void CloseSignals::listen(std::function<void()> onSignal) {
    onSignal_ = std::move(onSignal);
    if (signalSockets[1] < 0 || notifier_ != nullptr) return;
    notifier_ = new QSocketNotifier(signalSockets[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] { drain(); });
    drain();  // signals that came before
}

// Three signals waiting together are three bytes but one call of onSignal_.
void CloseSignals::drain() {
    char bytes[64];
    bool any = false;
    while (::read(signalSockets[1], bytes, sizeof bytes) > 0) any = true;
    if (any && onSignal_) onSignal_();
}

}  // namespace platform
