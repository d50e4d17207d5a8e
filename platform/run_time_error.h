#pragma once
#include <QString>
#include <string>

namespace platform {

// The run-time error report: "Run-time error: " and what failed (for a file,
// its name and the system's reason).
QString runTimeErrorText(const std::string& what);

// Writes the report to stderr and, where a person can see the screen (any
// platform but "offscreen" and "minimal"), shows it in a modal box; then
// ends the process with status 1. Only for failures the game cannot go on
// from: a statistics file that cannot be opened, read or written.
[[noreturn]] void endWithRunTimeError(const std::string& what);

}  // namespace platform
