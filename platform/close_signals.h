#pragma once
// SIGTERM, SIGHUP and SIGINT (Ctrl+C in the terminal that started the game)
// become a close signal for the game, delivered on the UI thread: the handler
// only writes a byte into a socket pair, and a socket notifier reads it in
// the event loop, nested loops included.
#include <QObject>
#include <functional>

class QSocketNotifier;

namespace platform {

class CloseSignals : public QObject {
public:
    // Installs the handlers; the signals wait in the socket pair until
    // listen() is called.
    CloseSignals();
    ~CloseSignals() override;

    // From now on each signal runs onSignal in the event loop.
    void listen(std::function<void()> onSignal);

private:
    void drain();

    QSocketNotifier* notifier_ = nullptr;
    std::function<void()> onSignal_;
};

}  // namespace platform
