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

// Record 1 of the statistics file. read() creates a missing file empty and
// gives the bytes it holds followed by zeros; write() replaces bytes 0..23
// and keeps any after them. Both throw StatsFileError.
class StatsFile {
public:
    virtual ~StatsFile() = default;
    virtual RecordBytes read() = 0;
    virtual void write(const RecordBytes& record) = 0;
};

}  // namespace machine
