#pragma once
#include <string>

namespace platform {

// Writes "dovrane243: " and the text on stderr and, when inABox and a person
// can see the screen (any platform but "offscreen" and "minimal"), shows it
// in a modal box; returns once the box has been dismissed.
void reportError(const std::string& text, bool inABox);

// Reports the text as reportError does, in a box, then ends the process with
// status 1. Only for failures the game cannot go on from at start-up: a
// statistics file that cannot be opened or read, or that another copy holds.
[[noreturn]] void endWithReport(const std::string& text);

// endWithReport of the run-time error report: "Run-time error: " and what
// failed (for a file, its name and the system's reason).
[[noreturn]] void endWithRunTimeError(const std::string& what);

}  // namespace platform
