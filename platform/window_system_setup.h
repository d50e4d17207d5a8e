#pragma once
// What the program asks of Qt's window-system layer before the application
// object exists. The program, and every test or benchmark that measures the
// real window on an X server, call it first.

namespace platform {

// The reels repaint a small piece of the window up to 6,300 times a spin.
// Through X's shared memory each such piece waits on the server's answer to
// the one before; sent plainly it costs the game and the server about half
// as much CPU. A QT_XCB_NO_MITSHM the player has set stands.
void prepareWindowSystem();

}  // namespace platform
