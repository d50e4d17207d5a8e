// The statistics file on disk, in a directory of the test's own.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <csignal>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>
#include "machine/meter_file.h"

namespace {

namespace fs = std::filesystem;
using machine::MeterFile;
using machine::RecordBytes;
using machine::StatsFileError;

// The message of the StatsFileError that `op` throws; "" when it throws none.
template <class Op>
std::string statsErrorOf(Op op) {
    try {
        op();
    } catch (const StatsFileError& e) {
        return e.what();
    }
    return {};
}

class MeterFileTest : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "meterfile-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override {
        fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(dir_);
    }
    fs::path file() const { return dir_ / "slotondrel.qzv"; }
    void put(const std::vector<uint8_t>& bytes) const {
        std::ofstream out(file(), std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    std::vector<uint8_t> contents() const {
        std::ifstream in(file(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static RecordBytes counting() {
        RecordBytes r{};
        for (size_t i = 0; i < r.size(); ++i) r[i] = static_cast<uint8_t>(0x40 + i);
        return r;
    }
    fs::path dir_;
};

TEST_F(MeterFileTest, missingFileReadsAsZerosAndIsCreatedEmpty) {
    MeterFile f(file().string());
    EXPECT_EQ(f.read(), RecordBytes{});
    ASSERT_TRUE(fs::exists(file()));
    EXPECT_EQ(fs::file_size(file()), 0u);
}

TEST_F(MeterFileTest, shortFileGivesItsBytesFollowedByZeros) {
    put({1, 2, 3, 4, 5, 6});
    RecordBytes expected{};
    for (uint8_t i = 0; i < 6; ++i) expected[i] = static_cast<uint8_t>(i + 1);
    EXPECT_EQ(MeterFile(file().string()).read(), expected);
    EXPECT_EQ(fs::file_size(file()), 6u);
}

TEST_F(MeterFileTest, writeReplacesTheFirst24BytesAndKeepsTheRest) {
    put(std::vector<uint8_t>(30, 0xEE));
    MeterFile f(file().string());
    f.write(counting());
    std::vector<uint8_t> got = contents();
    ASSERT_EQ(got.size(), 30u);
    for (size_t i = 0; i < 24; ++i) EXPECT_EQ(got[i], 0x40 + i);
    for (size_t i = 24; i < 30; ++i) EXPECT_EQ(got[i], 0xEE);
    EXPECT_EQ(f.read(), counting());
}

TEST_F(MeterFileTest, writeIntoAMissingOrShortFileGivesExactly24Bytes) {
    MeterFile(file().string()).write(counting());
    EXPECT_EQ(fs::file_size(file()), 24u);
    put({9, 9});
    MeterFile(file().string()).write(counting());
    EXPECT_EQ(contents().size(), 24u);
}

// The default name is taken in the working directory at each access.
TEST_F(MeterFileTest, defaultNameLiesInTheWorkingDirectory) {
    const fs::path before = fs::current_path();
    fs::current_path(dir_);
    MeterFile f;
    f.write(counting());
    fs::current_path(before);
    EXPECT_EQ(contents().size(), 24u);
    EXPECT_EQ(f.path(), "slotondrel.qzv");
}

TEST_F(MeterFileTest, unwritableDirectoryThrowsNamingTheFileAndTheReason) {
    if (::geteuid() == 0) GTEST_SKIP() << "root ignores directory permissions";
    fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
    MeterFile f(file().string());
    for (const std::string& what : {statsErrorOf([&] { f.read(); }), statsErrorOf([&] { f.write(counting()); })}) {
        EXPECT_NE(what.find("slotondrel.qzv"), std::string::npos) << what;
        EXPECT_NE(what.find("Permission denied"), std::string::npos) << what;
    }
}

TEST_F(MeterFileTest, readOnlyFileThrowsOnReadAndWrite) {
    if (::geteuid() == 0) GTEST_SKIP() << "root ignores file permissions";
    put({1, 2, 3});
    fs::permissions(file(), fs::perms::owner_read);
    MeterFile f(file().string());
    EXPECT_THROW(f.read(), StatsFileError);  // opened for reading and writing
    EXPECT_THROW(f.write(counting()), StatsFileError);
    fs::permissions(file(), fs::perms::owner_all);
    EXPECT_EQ(contents(), (std::vector<uint8_t>{1, 2, 3}));
}

// A directory that cannot hold the file even for the superuser: the path
// runs through a plain file.
TEST_F(MeterFileTest, pathThroughAPlainFileThrowsWithTheSystemsReason) {
    put({1});
    const std::string path = (file() / "slotondrel.qzv").string();
    for (const std::string& what :
         {statsErrorOf([&] { MeterFile(path).read(); }), statsErrorOf([&] { MeterFile(path).write(counting()); })}) {
        EXPECT_EQ(what.rfind(path, 0), 0u) << what;
        EXPECT_NE(what.find("Not a directory"), std::string::npos) << what;
    }
}

TEST_F(MeterFileTest, aDirectoryInPlaceOfTheFileThrows) {
    fs::create_directory(file());
    EXPECT_THROW(MeterFile(file().string()).read(), StatsFileError);
}

// One copy per record: the first read takes the lock and holds it; a
// second holder is refused without the file changing, and the lock goes
// with the object that held it.
TEST_F(MeterFileTest, secondReaderOfAHeldRecordIsRefusedAndLeavesTheFileAsItWas) {
    put(std::vector<uint8_t>(30, 0x5A));
    {
        RecordBytes held{};
        held.fill(0x5A);
        MeterFile first(file().string());
        EXPECT_EQ(first.read(), held);
        EXPECT_TRUE(first.locked());
        EXPECT_EQ(first.read(), held);  // its own lock does not stand in its way
        MeterFile second(file().string());
        const std::string what = [&]() -> std::string {
            try {
                second.read();
            } catch (const machine::StatsFileInUse& e) {
                return e.what();
            }
            return "not refused";
        }();
        EXPECT_EQ(what, file().string());
        EXPECT_FALSE(second.locked());
        EXPECT_EQ(contents(), std::vector<uint8_t>(30, 0x5A));
        first.write(counting());  // the holder still writes
    }
    MeterFile third(file().string());
    EXPECT_EQ(third.read(), counting());
    EXPECT_TRUE(third.locked());
}

// The kernel drops the lock when its holder dies, however it dies.
TEST_F(MeterFileTest, lockOfAKilledHolderIsDroppedByTheKernel) {
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        MeterFile holder(file().string());
        holder.read();
        const char byte = 1;
        if (::write(ready[1], &byte, 1) != 1) ::_exit(2);
        for (;;) ::pause();
    }
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    EXPECT_THROW(MeterFile(file().string()).read(), machine::StatsFileInUse);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(ready[0]);
    ::close(ready[1]);
    EXPECT_NO_THROW(MeterFile(file().string()).read());
}

// The record can be a link to a device: a full one fails the write with the
// system's reason; one that cannot be synchronised is written as it can be.
TEST_F(MeterFileTest, writeThroughALinkToADeviceFailsOnlyWhenTheDeviceDoes) {
    const std::pair<const char*, const char*> devices[] = {{"/dev/full", "cannot write: No space left on device"},
                                                          {"/dev/null", ""}};
    for (const auto& [device, reason] : devices) {
        SCOPED_TRACE(device);
        fs::remove(file());
        fs::create_symlink(device, file());
        const std::string what = statsErrorOf([&] { MeterFile(file().string()).write(counting()); });
        if (*reason == '\0') {
            EXPECT_EQ(what, "");
        } else {
            EXPECT_EQ(what, file().string() + ": " + reason);
        }
    }
}

}  // namespace
