#pragma once
#include <array>
#include <cstdint>
#include <stdexcept>

namespace machine {

using RecordBytes = std::array<uint8_t, 24>;

// A file that cannot be opened, read or written; the message names the file
// and the system's reason.
class StatsFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The record is held by another copy of the game; the file was left as it was.
class StatsFileInUse : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Record 1 of the statistics file. read() creates a missing file empty and
// gives the bytes it holds followed by zeros; from then on the record is this
// copy's alone until it ends, and read() throws StatsFileInUse when another
// copy has it. write() replaces bytes 0..23, keeps any after them and returns
// once they are on the disk. Both throw StatsFileError.
class StatsFile {
public:
    virtual ~StatsFile() = default;
    virtual RecordBytes read() = 0;
    virtual void write(const RecordBytes& record) = 0;
};

}  // namespace machine
