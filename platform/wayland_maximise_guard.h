#pragma once
// The window keeps its fixed size on Wayland although Qt 6.4's own title
// bar there (the "bradient" decoration) always shows a maximise button,
// whatever the window's flags. A compositor that maximises a window must be
// answered with the size it configured; a window of fixed size answers with
// its own, and the compositor ends the program with a protocol error. With
// this guard the window lets go of its size limit as soon as it is asked to
// maximise (or to fill the screen), takes the size the compositor gives it,
// asks to be restored, and takes its fixed size back once the compositor
// has restored it. A compositor heeds the request only once the window has
// shown a frame in the state it configured, so it is made again until it
// has been heeded.
#include <QObject>
#include <QSize>
#include <QTimer>

class QWidget;
class QWindow;

namespace platform {

class WaylandMaximiseGuard : public QObject {
public:
    // Guards the window's native window; nothing off Wayland or before the
    // window has a native window.
    static void install(QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit WaylandMaximiseGuard(QWindow& window);
    void letGo();
    void askToRestore();

    QWindow& window_;
    QSize fixedMaximum_;
    bool letGo_ = false;
    bool filling_ = false;  // the compositor's state, as last configured
    QTimer restore_;
};

}  // namespace platform
