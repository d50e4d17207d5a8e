// Render times of the pictures and clips made at build time.
#include <benchmark/benchmark.h>
#include <QGuiApplication>
#include <fstream>
#include "assets/asset_names.h"
#include "assets/clip_score.h"
#include "assets/clip_synth.h"
#include "assets/lettering.h"
#include "assets/symbol_art.h"

namespace {

// The ten cells the strip pictures are made of.
void symbolCells(benchmark::State& state) {
    // Made outside the timed loop, so opening the drawings is not counted. Pictures keeps a
    // reference to them, so they have to be declared first and outlive it.
    art::Drawings drawings(QStringLiteral(DOVRANE_ART_DIR));
    const art::Pictures pictures(drawings, static_cast<int>(state.range(0)));
    for (auto _ : state)
        for (int s = 0; s < machine::kSymbolCount; ++s)
            benchmark::DoNotOptimize(pictures.cell(static_cast<machine::Symbol>(s)));
}
BENCHMARK(symbolCells)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void paytable(benchmark::State& state) {
    art::Drawings drawings(QStringLiteral(DOVRANE_ART_DIR));
    const art::Pictures pictures(drawings, static_cast<int>(state.range(0)));
    // Unlike the cells, this picture draws text, so it depends on main having loaded the font.
    for (auto _ : state) benchmark::DoNotOptimize(pictures.paytable(QStringLiteral("dovrane's 243 liner")));
}
BENCHMARK(paytable)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void longestClip(benchmark::State& state) {
    std::ifstream in(DOVRANE_SCORE);
    const auto clips = clipscore::parseScore(in);
    const clipscore::Clip* clip = nullptr;
    // The score is parsed once, untimed. `clip` points into `clips` and is dereferenced in the
    // loop without a test, so the score has to contain clip 116.
    for (const auto& c : clips)
        if (c.id == 116) clip = &c;
    // kClips is indexed by id counted from kFirstClip, so its entries have to stand in order of id
    // without gaps.
    const auto& spec = assets::kClips[116 - assets::kFirstClip];
    for (auto _ : state) benchmark::DoNotOptimize(clipsynth::waveImage(clipsynth::synthesize(*clip, spec), spec));
}
BENCHMARK(longestClip)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Qt chooses its platform while the application object is constructed, so this has to come
    // first; offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    lettering::init(QStringLiteral(DOVRANE_FONT));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
