/*
 * Binds the window's events to the form once all members exist.
 */
#include "real_game.h"

RealGame::RealGame(const std::string& recordPath) : meterFile(recordPath) { toolkit.connectEvents(form); }
