#pragma once
// Turns a clip of the score into a complete RIFF WAVE image in the clip's
// exact format and length: additive and FM voices with envelopes, a small
// room reverberation, level normalisation and short fades at both ends.
#include <cstdint>
#include <vector>
#include "assets/asset_names.h"
#include "assets/clip_score.h"

namespace clipsynth {

struct Stereo {
    std::vector<double> left, right;
};

// The clip's samples before quantisation, normalised and faded, at the
// spec's rate and sample count; mono clips have left == right.
Stereo synthesize(const clipscore::Clip& clip, const assets::ClipSpec& spec);

// Number of sample frames of a clip: its length in seconds at its rate,
// rounded to the nearest frame.
int64_t frameCount(const assets::ClipSpec& spec);

// RIFF header, "fmt " chunk (PCM) and "data" chunk holding the samples
// quantised (8-bit unsigned or 16-bit signed, dithered), padded to an even size.
std::vector<uint8_t> waveImage(const Stereo& samples, const assets::ClipSpec& spec);

}  // namespace clipsynth
