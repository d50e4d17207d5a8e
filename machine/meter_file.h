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
    ~MeterFile() override;
    MeterFile(const MeterFile&) = delete;
    MeterFile& operator=(const MeterFile&) = delete;

    // Opens the file for reading and writing (created empty when missing,
    // never truncated) and reads what it holds of the first 24 bytes; the
    // bytes it does not hold read as 0. The first read also takes an
    // advisory lock (flock) on the file, held until this object goes or the
    // process ends, whichever way: the kernel drops it with the process.
    // When another process holds it, throws StatsFileInUse and leaves the
    // file as it was. Where the file system has no such locks the game
    // plays without one, as it always did.
    RecordBytes read() override;
    // Opens it the same way, writes bytes 0..23, waits until they are on the
    // disk (fsync) and closes it; bytes after the 24th keep their values.
    void write(const RecordBytes& record) override;

    const std::string& path() const { return path_; }
    bool locked() const { return lock_ >= 0; }

private:
    std::string path_;
    int lock_ = -1;  // the descriptor that holds the lock
};

}  // namespace machine
