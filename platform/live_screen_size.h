#pragma once
// The screen's size in pixels as the display server has it at this moment.
// Qt learns of a change of display mode only from events it has yet to read,
// so right after a change its QScreen still tells the old size; a caller
// that must not yield (the centring after a change of resolution) asks here.
#include <QSize>
#include <optional>

namespace platform {

// The X root window's size on Qt's own connection; nothing when the program
// does not run on X, or when Qt sees more than one monitor (the root window
// then spans them all and is no one display's size).
std::optional<QSize> liveScreenSize();

}  // namespace platform
