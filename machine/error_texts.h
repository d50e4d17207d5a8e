#pragma once
// What the game says when its record fails it. `what` names the file, the
// operation and the system's reason ("slotondrel.qzv: cannot write: No space
// left on device").
#include <string>

namespace machine {

// The last write, or the first read, failed: the program ends.
inline std::string runTimeErrorText(const std::string& what) { return "Run-time error: " + what; }

// A write during play failed; the meters stay in memory and are written
// again at the next change.
inline std::string playWriteFailedText(const std::string& what) {
    return what + " (the game goes on and saves its record again after the next spin, coins or collect)";
}

// A second copy started on a record that the first still holds.
inline std::string inUseText(const std::string& path) {
    return path + " is in use by another copy of the game. Play on in that copy, or close it and start again.";
}

}  // namespace machine
