// The cost of one write of the record with its fsync, beside the same write
// without the flush; and the wall time of one accepted spin in the real
// window (on an Xvfb of its own, at the fastest speed, presentation time
// included) with the record written after the payment, beside the same spin
// with the record kept in memory. Prints the two ratios at the end. The
// files lie in a directory made in the working directory, on the disk the
// game's record would use when started from there.
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <string>
#include <unistd.h>
#include "machine/meter_file.h"
#include "machine/tamblor.h"
#include "platform/qt_toolkit.h"
#include "tests/fakes/fake_services.h"
#include "tests/support/shown_window.h"
#include "tests/support/xvfb_application.h"

namespace {

std::string directory;  // made by main, removed at the end
platform::QtToolkit* toolkit = nullptr;

machine::RecordBytes someRecord(int i) {
    machine::RecordBytes r{};
    for (size_t k = 0; k < r.size(); ++k) r[k] = static_cast<uint8_t>(i + static_cast<int>(k));
    return r;
}

void BM_recordWriteWithFsync(benchmark::State& state) {
    machine::MeterFile file(directory + "/with-fsync.qzv");
    int i = 0;
    for (auto _ : state) file.write(someRecord(i++));
}
BENCHMARK(BM_recordWriteWithFsync)->UseRealTime()->Unit(benchmark::kMicrosecond);

// The baseline: the same open, write and close, without waiting for the disk.
void BM_recordWriteWithoutFsync(benchmark::State& state) {
    const std::string path = directory + "/without-fsync.qzv";
    int i = 0;
    for (auto _ : state) {
        const machine::RecordBytes r = someRecord(i++);
        const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (fd < 0 || ::pwrite(fd, r.data(), r.size(), 0) != static_cast<ssize_t>(r.size())) {
            state.SkipWithError("cannot write");
            break;
        }
        ::close(fd);
    }
}
BENCHMARK(BM_recordWriteWithoutFsync)->UseRealTime()->Unit(benchmark::kMicrosecond);

// Accepted spins of Bet 1 at 243 ways, the same draws for both files.
void spins(benchmark::State& state, machine::StatsFile& file) {
    fakes::FakeSound sound;
    fakes::FakeRandom random;
    fakes::FakeResources resources;
    machine::Tamblor game{{*toolkit, sound, random, file, resources, [] {}}};
    game.state().speedSetting = 2;
    game.state().speedStep = 300;
    uint32_t x = 12345;
    for (auto _ : state) {
        state.PauseTiming();
        game.state().credit = 100000;  // speed only: the meters need not balance here
        random.values.clear();
        for (int i = 0; i < 40; ++i) {
            x = x * 1664525u + 1013904223u;
            random.values.push_back(static_cast<float>(x >> 8) / 16777216.0f);
        }
        state.ResumeTiming();
        game.play_Click(1);
    }
}

void BM_spinWithTheRecordWritten(benchmark::State& state) {
    machine::MeterFile file(directory + "/slotondrel.qzv");
    file.read();
    spins(state, file);
}
BENCHMARK(BM_spinWithTheRecordWritten)->Iterations(8)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_spinWithoutTheWrite(benchmark::State& state) {
    fakes::FakeStatsFile file;
    spins(state, file);
}
BENCHMARK(BM_spinWithoutTheWrite)->Iterations(8)->UseRealTime()->Unit(benchmark::kMillisecond);

// Keeps each benchmark's real time per iteration, in nanoseconds.
class Keeping : public benchmark::ConsoleReporter {
public:
    Keeping() : ConsoleReporter(OO_None) {}
    std::map<std::string, double> realNs;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            realNs[run.benchmark_name()] = run.GetAdjustedRealTime() *
                                           (run.time_unit == benchmark::kMillisecond   ? 1e6
                                            : run.time_unit == benchmark::kMicrosecond ? 1e3
                                                                                       : 1.0);
        ConsoleReporter::ReportRuns(runs);
    }
};

void printRatio(const Keeping& kept, const char* what, const std::string& measured, const std::string& baseline) {
    const auto m = kept.realNs.find(measured);
    const auto b = kept.realNs.find(baseline);
    if (m == kept.realNs.end() || b == kept.realNs.end() || b->second <= 0) return;
    std::printf("%-28s %12.1f us / %12.1f us = %.3f\n", what, m->second / 1e3, b->second / 1e3, m->second / b->second);
}

}  // namespace

int main(int argc, char** argv) {
    std::string pattern = (std::filesystem::current_path() / "record-write-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) return 1;
    directory = pattern;

    testsupport::XvfbApplication app(argc, argv);
    if (!app.running()) return 1;
    testsupport::ShownWindow shown;
    if (!shown.show()) return 1;
    toolkit = &shown.toolkit;

    benchmark::Initialize(&argc, argv);
    Keeping reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::printf("\nratios (real time)\n");
    printRatio(reporter, "record write, fsync / none", "BM_recordWriteWithFsync/real_time",
               "BM_recordWriteWithoutFsync/real_time");
    printRatio(reporter, "spin, written / in memory", "BM_spinWithTheRecordWritten/iterations:8/real_time",
               "BM_spinWithoutTheWrite/iterations:8/real_time");
    std::filesystem::remove_all(directory);
    return 0;
}
