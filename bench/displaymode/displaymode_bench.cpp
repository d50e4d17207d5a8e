// The enumeration that precedes every change walks all of the output's
// modes; index 0 reads them from the server, later indexes from that list.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

#include "displaymode/mod_change_res.h"
#include "platform/xrandr_display_settings.h"
#include "tests/e2e_xrandr/dummy_xorg.h"

namespace {

testsupport::DummyXorg* gServer = nullptr;

void BM_EnumerateEveryMode(benchmark::State& state) {
    platform::XrandrDisplaySettings settings(gServer->display().c_str());
    displaymode::DevMode mode{};
    int32_t modes = 0;
    for (auto _ : state) {
        int32_t i = 0;
        while (settings.enumDisplaySettings(i, mode)) ++i;
        modes = i;
        benchmark::DoNotOptimize(mode);
    }
    state.counters["modes"] = modes;
}
BENCHMARK(BM_EnumerateEveryMode);

// Enumerate, change, and back: two presses' worth of work on the server.
void BM_ChangeTo800AndRestore(benchmark::State& state) {
    platform::XrandrDisplaySettings settings(gServer->display().c_str());
    displaymode::MODchangeRes module(settings);
    for (auto _ : state) {
        module.changeResolution(800.0f, 600.0f);
        module.restoreResolution(0, 0);
    }
}
BENCHMARK(BM_ChangeTo800AndRestore)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    testsupport::DummyXorg server;
    if (!server.running()) {
        std::fprintf(stderr, "bench_displaymode: %s\n", server.error().c_str());
        return 0;
    }
    gServer = &server;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
