#pragma once
// The statistics file on disk: record 1 of "slotondrel.qzv", named without a
// directory so it lies in the working directory at the moment of each access.
#include <string>
#include "stats_file.h"

namespace machine {

inline constexpr const char* kMeterFileName = "slotondrel.qzv";

class MeterFile : public StatsFile {
public:
    // The name is the file's path as opened; tests pass one inside a
    // directory of their own.
    explicit MeterFile(std::string path = kMeterFileName);

    // Opens the file for reading and writing (created empty when missing,
    // never truncated), reads what it holds of the first 24 bytes and closes
    // it; the bytes it does not hold read as 0.
    RecordBytes read() override;
    // Opens it the same way, writes bytes 0..23 and closes it; bytes after
    // the 24th keep their values.
    void write(const RecordBytes& record) override;

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace machine
