// Renders every clip of the score into OUTDIR/clips/RESOURCE_ID_nnn.wav.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include "assets/asset_names.h"
#include "assets/clip_score.h"
#include "assets/clip_synth.h"

// Parses the whole score before creating anything, so a parse error leaves the output directory
// untouched. A clip that is missing or cannot be written stops the run with status 1 and keeps the
// files already written; a wrong number of arguments gives 2.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: render_clips SCORE OUTDIR\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::cerr << "render_clips: cannot read " << argv[1] << "\n";
        return 1;
    }
    std::map<int, clipscore::Clip> clips;
    try {
        // A clip whose id appeared earlier in the score replaces the earlier one.
        for (auto& clip : clipscore::parseScore(in)) clips[clip.id] = std::move(clip);
    } catch (const clipscore::ParseError& e) {
        std::cerr << argv[1] << ":" << e.line << ": " << e.message << "\n";
        return 1;
    }
    const std::filesystem::path dir = std::filesystem::path(argv[2]) / "clips";
    std::filesystem::create_directories(dir);
    // The list of specs decides what is written: a spec without a clip in the score ends the run,
    // while a clip without a spec is skipped silently.
    for (const auto& spec : assets::kClips) {
        const auto found = clips.find(spec.id);
        if (found == clips.end()) {
            std::cerr << "render_clips: the score has no clip " << spec.id << "\n";
            return 1;
        }
        const auto image = clipsynth::waveImage(clipsynth::synthesize(found->second, spec), spec);
        const auto path = dir / (assets::clipResourceName(spec.id) + ".wav");
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
        if (!out) {
            std::cerr << "render_clips: cannot write " << path << "\n";
            return 1;
        }
    }
    return 0;
}
