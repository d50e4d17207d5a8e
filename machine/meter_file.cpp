#include "meter_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/types.h>
#include <unistd.h>
#include <utility>

namespace machine {

namespace {

[[noreturn]] void fail(const std::string& path, const char* what, int error) {
    throw StatsFileError(path + ": " + what + ": " + std::strerror(error));
}

// Closes the descriptor on every way out; a failed close of a file just
// written is an error of its own, reported by finish().
class OpenFile {
public:
    explicit OpenFile(const std::string& path) : path_(path) {
        do {
            fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        } while (fd_ < 0 && errno == EINTR);
        if (fd_ < 0) fail(path_, "cannot open", errno);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (fd_ >= 0) ::close(fd_);
    }
    int fd() const { return fd_; }
    // The descriptor is the caller's from now on.
    int release() { return std::exchange(fd_, -1); }
    void finish() {
        int fd = std::exchange(fd_, -1);
        if (::close(fd) != 0 && errno != EINTR) fail(path_, "cannot close", errno);
    }

private:
    const std::string& path_;
    int fd_ = -1;
};

// True when the lock is ours or the file system has none; false when another
// open file holds it.
bool takeLock(int fd) {
    int result;
    do {
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    return result == 0 || errno != EWOULDBLOCK;
}

}  // namespace

MeterFile::MeterFile(std::string path) : path_(std::move(path)) {}

MeterFile::~MeterFile() {
    if (lock_ >= 0) ::close(lock_);
}

RecordBytes MeterFile::read() {
    OpenFile file(path_);
    const bool first = lock_ < 0;
    if (first && !takeLock(file.fd())) throw StatsFileInUse(path_);
    RecordBytes record{};
    size_t have = 0;
    while (have < record.size()) {
        ssize_t n = ::pread(file.fd(), record.data() + have, record.size() - have, static_cast<off_t>(have));
        if (n < 0) {
            if (errno == EINTR) continue;
            fail(path_, "cannot read", errno);
        }
        if (n == 0) break;  // end of file: the rest stays 0
        have += static_cast<size_t>(n);
    }
    if (first)
        lock_ = file.release();
    else
        file.finish();
    return record;
}

void MeterFile::write(const RecordBytes& record) {
    OpenFile file(path_);
    size_t done = 0;
    while (done < record.size()) {
        ssize_t n = ::pwrite(file.fd(), record.data() + done, record.size() - done, static_cast<off_t>(done));
        if (n < 0) {
            if (errno == EINTR) continue;
            fail(path_, "cannot write", errno);
        }
        if (n == 0) fail(path_, "cannot write", EIO);
        done += static_cast<size_t>(n);
    }
    // A file that cannot be synchronised (a device, a pipe) is written as
    // well as it can be.
    int synced;
    do {
        synced = ::fsync(file.fd());
    } while (synced != 0 && errno == EINTR);
    if (synced != 0 && errno != EINVAL && errno != EROFS) fail(path_, "cannot write", errno);
    file.finish();
}

}  // namespace machine
