/*
 * Renders a score's clip to stereo samples and packs them as a WAV file. synthesize adds the notes
 * one after another into a shared zeroed buffer, each voice with its own oscillators or noise;
 * then come the reverb, the fold to mono, one gain for the whole clip and the fades. The order
 * matters: the gain is measured after reverb and folding, which both change the level. waveImage
 * takes that result, adds dither and rounds to 8 or 16 bits.
 */
#include "assets/clip_synth.h"
#include <algorithm>
#include <cmath>
#include <numbers>

namespace clipsynth {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// A fixed-seed generator, so every build renders the same samples.
class Noise {
public:
    // The added 1 keeps seed 0 from giving a zero state, which the shifts and xors could never
    // leave.
    explicit Noise(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}
    double next() {  // uniform in [-1, 1)
        state_ ^= state_ << 13;
        state_ ^= state_ >> 7;
        state_ ^= state_ << 17;
        // The top 53 bits divided by 2^52 give 0 up to just under 2; taking 1 away centres the
        // range on zero.
        return static_cast<double>(state_ >> 11) / 4503599627370496.0 - 1.0;
    }

private:
    uint64_t state_;
};

struct Buffer {
    double rate;
    std::vector<double> left, right;
    // Frames outside the clip are dropped, so a note's tail past the end is cut instead of growing
    // the buffer. Panning keeps the power constant: the squares of the two gains add up to 1, with
    // 0.707 on each side at pan 0 and the left alone at pan -1.
    void add(int64_t i, double value, double pan) {
        if (i < 0 || i >= static_cast<int64_t>(left.size())) return;
        const double angle = (std::clamp(pan, -1.0, 1.0) + 1.0) * std::numbers::pi / 4.0;
        left[static_cast<size_t>(i)] += value * std::cos(angle);
        right[static_cast<size_t>(i)] += value * std::sin(angle);
    }
    int64_t frames() const { return static_cast<int64_t>(left.size()); }
};

double smoothStep(double x) {  // raised cosine 0..1
    // The clamp lets callers pass times outside the ramp: past the end of an attack the result
    // stays 1, past a release it stays 0.
    x = std::clamp(x, 0.0, 1.0);
    return 0.5 - 0.5 * std::cos(std::numbers::pi * x);
}

struct Partial {
    double ratio, amplitude, decay;  // decay: time constant in seconds (0 = none)
};

// Struck and plucked voices: partials that each die away, a soft attack and
// a damper `release` seconds long at the end of the note.
void addStruck(Buffer& out, const clipscore::Note& note, const std::vector<Partial>& partials,
               double attack, double release) {
    const int64_t first = std::llround(note.start * out.rate);
    const int64_t count = std::llround((note.length + release) * out.rate);
    // A little under half the sample rate. Partials at or above it are skipped, since beyond half
    // the rate they would fold back as false lower tones; at 11025 Hz the limit is about 4961 Hz.
    const double nyquist = 0.45 * out.rate;
    std::vector<double> sum(static_cast<size_t>(std::max<int64_t>(count, 0)), 0.0);
    for (const Partial& p : partials) {
        const double f = note.frequency * p.ratio;
        if (f >= nyquist) continue;
        // A rotating phasor and a running decay factor: no sin or exp per sample.
        const double step = kTwoPi * f / out.rate;
        const double c = std::cos(step), s = std::sin(step);
        // After `decay` seconds the level has fallen to 1/e: with 0.9 s at 11025 Hz, about 37%
        // remains after 9922 samples.
        const double fall = p.decay > 0 ? std::exp(-1.0 / (p.decay * out.rate)) : 1.0;
        double re = 1, im = 0, level = p.amplitude;
        for (auto& v : sum) {
            v += level * im;
            const double nextRe = re * c - im * s;
            im = re * s + im * c;
            re = nextRe;
            level *= fall;
        }
    }
    for (int64_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / out.rate;
        double env = t < attack ? smoothStep(t / attack) : 1.0;
        // Reaches zero at length + release, which is where `count` ends, so the note stops without
        // a click.
        if (t > note.length) env *= smoothStep(1.0 - (t - note.length) / release);
        out.add(first + i, note.volume * env * sum[static_cast<size_t>(i)], note.pan);
    }
}

void addPiano(Buffer& out, const clipscore::Note& n) {
    std::vector<Partial> partials;
    const double pitchScale = std::pow(261.6 / n.frequency, 0.35);
    for (int k = 1; k <= 10; ++k) {
        const double kk = k;
        // Stretches the upper partials as a stiff string does: the tenth lies at about 10.2 times
        // the fundamental, not 10. Higher partials also die sooner, with 1.0 s for the first
        // against 0.23 s for the tenth at 261.6 Hz.
        const double ratio = kk * std::sqrt(1.0 + 0.0004 * kk * kk);
        partials.push_back({ratio, 0.5 / std::pow(kk, 1.4), 1.6 * pitchScale / (1.0 + 0.6 * kk)});
    }
    partials.push_back({1.0015, 0.18, 2.2 * pitchScale});  // the second string of the unison
    addStruck(out, n, partials, 0.003, 0.08);
}

void addHarp(Buffer& out, const clipscore::Note& n) {
    std::vector<Partial> partials;
    const double pitchScale = std::pow(261.6 / n.frequency, 0.3);
    for (int k = 1; k <= 8; ++k) {
        const double kk = k;
        // Models a string plucked 22% along its length: harmonics with a node near that point come
        // out weak, the fifth most so at 0.31, while the second gets 0.98.
        const double pluck = std::abs(std::sin(kk * std::numbers::pi * 0.22));
        partials.push_back({kk, 0.55 * pluck / std::pow(kk, 1.3), 1.4 * pitchScale / std::pow(kk, 0.8)});
    }
    addStruck(out, n, partials, 0.0015, 0.12);
}

void addCelesta(Buffer& out, const clipscore::Note& n) {
    addStruck(out, n, {{1, 0.5, 0.9}, {2.0, 0.12, 0.35}, {4.0, 0.16, 0.12}, {6.1, 0.05, 0.05}}, 0.002,
              0.1);
}

// Bowed strings: a bright saw-like spectrum, an ensemble of three slightly
// detuned players with vibrato, slow attack and release.
void addStrings(Buffer& out, const clipscore::Note& n) {
    const double attack = 0.09, release = 0.22;
    const int64_t first = std::llround(n.start * out.rate);
    const int64_t count = std::llround((n.length + release) * out.rate);
    const double nyquist = 0.45 * out.rate;
    static constexpr double kDetune[3] = {-0.0035, 0.0, 0.0031};
    static constexpr double kVibratoRate[3] = {5.1, 5.6, 6.0};
    for (int player = 0; player < 3; ++player) {
        double phase = 0.7 * player;
        for (int64_t i = 0; i < count; ++i) {
            const double t = static_cast<double>(i) / out.rate;
            const double vibrato = 1.0 + 0.0045 * smoothStep(t / 0.3) * std::sin(kTwoPi * kVibratoRate[player] * t);
            const double f = n.frequency * (1.0 + kDetune[player]) * vibrato;
            // The phase is summed step by step because the frequency changes with the vibrato;
            // computing it from f * t would let the vibrato's swing grow with t.
            phase += kTwoPi * f / out.rate;
            // Harmonics by the recurrence sin(k x) = 2 cos(x) sin((k - 1) x) - sin((k - 2) x).
            const double twoCos = 2 * std::cos(phase);
            double previous = 0, current = std::sin(phase), sample = 0;
            const double rolloff = std::exp(-f / 3200.0);
            double weight = rolloff;
            // Stops below the sampling limit: an 880 Hz note at 11025 Hz gets 5 harmonics, since
            // the sixth, at 5280 Hz, lies above the limit of about 4961 Hz.
            for (int k = 1; k <= 12 && f * k < nyquist; ++k) {
                sample += current / k * weight;
                const double next = twoCos * current - previous;
                previous = current;
                current = next;
                weight *= rolloff;
            }
            double env = smoothStep(t / attack);
            if (t > n.length) env *= smoothStep(1.0 - (t - n.length) / release);
            out.add(first + i, n.volume * 0.16 * env * sample, n.pan);
        }
    }
}

// Brass: two-operator FM whose index follows the envelope, so the tone
// brightens as it speaks.
void addBrass(Buffer& out, const clipscore::Note& n) {
    const double attack = 0.035, release = 0.09;
    const int64_t first = std::llround(n.start * out.rate);
    const int64_t count = std::llround((n.length + release) * out.rate);
    // FM spreads energy above the note, more so with a higher index, so the index is capped for
    // high notes: at 11025 Hz, a 440 Hz note keeps 3.2 while 880 Hz is held to about 2.0.
    const double maxIndex = std::min(3.2, 0.4 * out.rate / n.frequency / 2.5);
    double phase = 0;
    for (int64_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / out.rate;
        double env = smoothStep(t / attack) * (0.78 + 0.22 * std::exp(-t / 0.08));
        if (t > n.length) env *= smoothStep(1.0 - (t - n.length) / release);
        phase += kTwoPi * n.frequency / out.rate;
        const double index = 0.6 + maxIndex * env;
        out.add(first + i, n.volume * 0.42 * env * std::sin(phase + index * std::sin(phase)), n.pan);
    }
}

void addTimpani(Buffer& out, const clipscore::Note& n, Noise& noise) {
    const int64_t first = std::llround(n.start * out.rate);
    const int64_t count = std::llround((n.length + 0.1) * out.rate);
    double phase = 0, phase2 = 0;
    for (int64_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / out.rate;
        const double f = n.frequency * (1.0 + 0.04 * std::exp(-t / 0.05));
        phase += kTwoPi * f / out.rate;
        phase2 += kTwoPi * f * 1.51 / out.rate;
        double env = smoothStep(t / 0.003) * std::exp(-t / 0.45);
        if (t > n.length) env *= smoothStep(1.0 - (t - n.length) / 0.1);
        // Each frame takes one number from the generator the clip's notes share, so a change to
        // this note's length or its place in the score also changes the noise of later timpani,
        // click and whoosh notes.
        const double hit = noise.next() * 0.25 * std::exp(-t / 0.012);
        out.add(first + i, n.volume * 0.6 * env * (std::sin(phase) + 0.3 * std::sin(phase2) * std::exp(-t / 0.2) + hit),
                n.pan);
    }
}

// The reel's stop: a dry wooden tick, a short resonance and a soft thump.
void addClick(Buffer& out, const clipscore::Note& n, Noise& noise) {
    const int64_t first = std::llround(n.start * out.rate);
    // At least 60 ms are rendered even for a shorter note, long enough for the slowest resonance
    // (16 ms time constant) to fall to about 2%.
    const int64_t count = std::llround(std::max(n.length, 0.06) * out.rate);
    const double scale = n.frequency / 1000.0;
    double low = 0;
    for (int64_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / out.rate;
        low += 0.45 * (noise.next() - low);
        const double tick = low * std::exp(-t / 0.0025);
        const double body = 0.7 * std::sin(kTwoPi * 1750.0 * scale * t) * std::exp(-t / 0.006) +
                            0.6 * std::sin(kTwoPi * 690.0 * scale * t) * std::exp(-t / 0.011) +
                            0.8 * std::sin(kTwoPi * 140.0 * t) * std::exp(-t / 0.016);
        out.add(first + i, n.volume * smoothStep(t / 0.0008) * (tick + body), n.pan);
    }
}

// The spin's start: noise through a resonant band-pass that sweeps upward
// while the sound moves across the stereo field.
void addWhoosh(Buffer& out, const clipscore::Note& n, Noise& noise) {
    const int64_t first = std::llround(n.start * out.rate);
    const int64_t count = std::llround(n.length * out.rate);
    double low = 0, band = 0, smooth = 0;
    for (int64_t i = 0; i < count; ++i) {
        const double x = static_cast<double>(i) / static_cast<double>(count);
        const double centre = n.frequency * std::pow(12.0, x);
        // Capping the centre at a fifth of the sample rate keeps f below about 1.18, where this
        // recursive filter is stable; uncapped, f would near 2 at half the sample rate, where the
        // output diverges.
        const double f = 2.0 * std::sin(std::numbers::pi * std::min(centre, 0.2 * out.rate) / out.rate);
        const double q = 0.35;
        const double high = noise.next() - low - q * band;
        band += f * high;
        low += f * band;
        const double env = std::pow(std::sin(std::numbers::pi * x), 1.5);
        smooth += 0.5 * (band - smooth);  // takes the hiss off the top
        out.add(first + i, n.volume * 0.9 * env * smooth, n.pan + 0.7 * (x - 0.5));
    }
}

// A small room: four damped combs in parallel and two all-passes in series.
std::vector<double> reverberate(const std::vector<double>& dry, double rate, double spread) {
    static constexpr double kCombs[4] = {0.0297, 0.0371, 0.0411, 0.0437};
    static constexpr double kAllPasses[2] = {0.005, 0.0017};
    std::vector<double> wet(dry.size(), 0.0);
    for (double delaySeconds : kCombs) {
        // `spread` lengthens one side's delays, by 2.3 ms on the right, so the two sides echo
        // differently and the room sounds wide.
        const size_t delay = static_cast<size_t>((delaySeconds + spread) * rate);
        std::vector<double> line(delay, 0.0);
        double filtered = 0;
        size_t pos = 0;
        for (size_t i = 0; i < dry.size(); ++i) {
            const double out = line[pos];
            // Feeding back a smoothed value makes the highs die first. The smoothing has a gain of
            // 1 at most, so the loop gain stays within 0.8 and the echoes die out.
            filtered = 0.6 * out + 0.4 * filtered;
            line[pos] = dry[i] + 0.8 * filtered;
            wet[i] += out * 0.25;
            pos = (pos + 1) % delay;
        }
    }
    for (double delaySeconds : kAllPasses) {
        const size_t delay = std::max<size_t>(1, static_cast<size_t>(delaySeconds * rate));
        std::vector<double> line(delay, 0.0);
        size_t pos = 0;
        for (double& sample : wet) {
            const double buffered = line[pos];
            line[pos] = sample + 0.5 * buffered;
            // The two factors of 0.5 belong together: with opposite signs they make the stage pass
            // all frequencies equally while it smears the echoes in time.
            sample = buffered - 0.5 * line[pos];
            pos = (pos + 1) % delay;
        }
    }
    return wet;
}

}  // namespace

// Rounded, since a decimal length times the rate may land just under a whole number; 0.12 s at
// 44100 Hz gives 5292 frames.
int64_t frameCount(const assets::ClipSpec& spec) { return std::llround(spec.seconds * spec.sampleRate); }

Stereo synthesize(const clipscore::Clip& clip, const assets::ClipSpec& spec) {
    const auto frames = static_cast<size_t>(frameCount(spec));
    Buffer buffer{static_cast<double>(spec.sampleRate), std::vector<double>(frames, 0.0),
                  std::vector<double>(frames, 0.0)};
    Noise noise(static_cast<uint64_t>(clip.id));
    for (const auto& note : clip.notes) {
        switch (note.voice) {
            case clipscore::Voice::piano: addPiano(buffer, note); break;
            case clipscore::Voice::harp: addHarp(buffer, note); break;
            case clipscore::Voice::strings: addStrings(buffer, note); break;
            case clipscore::Voice::brass: addBrass(buffer, note); break;
            case clipscore::Voice::celesta: addCelesta(buffer, note); break;
            case clipscore::Voice::timpani: addTimpani(buffer, note, noise); break;
            case clipscore::Voice::click: addClick(buffer, note, noise); break;
            case clipscore::Voice::whoosh: addWhoosh(buffer, note, noise); break;
        }
    }
    if (clip.reverb > 0) {
        const auto wetLeft = reverberate(buffer.left, buffer.rate, 0.0);
        const auto wetRight = reverberate(buffer.right, buffer.rate, 0.0023);
        for (size_t i = 0; i < frames; ++i) {
            buffer.left[i] += clip.reverb * wetLeft[i];
            buffer.right[i] += clip.reverb * wetRight[i];
        }
    }
    Stereo out{std::move(buffer.left), std::move(buffer.right)};
    // Both sides get the mean, so the level code below works unchanged and waveImage can write the
    // left side alone.
    if (spec.channels == 1)
        for (size_t i = 0; i < frames; ++i) out.left[i] = out.right[i] = 0.5 * (out.left[i] + out.right[i]);

    // Levels: every clip is brought to the same short-term loudness (the
    // loudest 0.3 s), unless that would take its peak above -1 dBFS.
    const size_t window = std::max<size_t>(1, static_cast<size_t>(0.3 * spec.sampleRate));
    double peak = 0, loudest = 0, sum = 0;
    for (size_t i = 0; i < frames; ++i) {
        const double power = 0.5 * (out.left[i] * out.left[i] + out.right[i] * out.right[i]);
        sum += power;
        if (i >= window) {
            const double old = 0.5 * (out.left[i - window] * out.left[i - window] +
                                      out.right[i - window] * out.right[i - window]);
            sum -= old;
        }
        // Before a full window has passed, the mean covers the frames so far; a 0.13 s clip,
        // shorter than the window, is measured this way throughout.
        loudest = std::max(loudest, sum / static_cast<double>(std::min(window, i + 1)));
        peak = std::max({peak, std::abs(out.left[i]), std::abs(out.right[i])});
    }
    const double targetRms = 0.2, ceiling = 0.89;
    double gain = 1.0;
    // The smaller gain wins: with a loudest mean power of 0.01 and a peak of 0.6, loudness asks
    // for 2.0 but the peak allows about 1.48. A silent clip keeps gain 1.
    if (peak > 0) gain = std::min(targetRms / std::sqrt(std::max(loudest, 1e-12)), ceiling / peak);

    // Fades: a few milliseconds in, and out over a tenth of the clip (at
    // least 5 ms, at most 0.35 s), so no clip starts or ends with a click.
    const double fadeIn = 0.004 * spec.sampleRate;
    const double fadeOut = std::clamp(0.1 * spec.seconds, 0.005, 0.35) * spec.sampleRate;
    for (size_t i = 0; i < frames; ++i) {
        const double fromStart = static_cast<double>(i);
        const double fromEnd = static_cast<double>(frames - 1 - i);
        const double env = smoothStep(fromStart / fadeIn) * smoothStep(fromEnd / fadeOut);
        out.left[i] *= gain * env;
        out.right[i] *= gain * env;
    }
    return out;
}

namespace {
// WAV numbers are little-endian, and writing byte by byte gives that whatever the host's byte
// order.
void put16(std::vector<uint8_t>& b, uint32_t v) {
    b.push_back(static_cast<uint8_t>(v & 0xFF));
    b.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
}
void put32(std::vector<uint8_t>& b, uint32_t v) {
    put16(b, v & 0xFFFF);
    put16(b, v >> 16);
}
void putTag(std::vector<uint8_t>& b, const char* tag) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(tag[i]));
}
}  // namespace

std::vector<uint8_t> waveImage(const Stereo& samples, const assets::ClipSpec& spec) {
    const auto frames = static_cast<uint32_t>(samples.left.size());
    const auto channels = static_cast<uint32_t>(spec.channels);
    const auto bytesPerSample = static_cast<uint32_t>(spec.bitsPerSample / 8);
    const uint32_t dataSize = frames * channels * bytesPerSample;
    // RIFF chunks are padded to an even length. The pad byte counts in the RIFF size but not in
    // the data size: 1433 bytes of 8-bit mono give data size 1433, RIFF size 1470 and a file of
    // 1478 bytes.
    const uint32_t pad = dataSize % 2;
    std::vector<uint8_t> image;
    image.reserve(44 + dataSize + pad);
    putTag(image, "RIFF");
    put32(image, 36 + dataSize + pad);
    putTag(image, "WAVE");
    putTag(image, "fmt ");
    put32(image, 16);
    put16(image, 1);  // PCM
    put16(image, channels);
    put32(image, static_cast<uint32_t>(spec.sampleRate));
    put32(image, static_cast<uint32_t>(spec.sampleRate) * channels * bytesPerSample);
    put16(image, channels * bytesPerSample);
    put16(image, static_cast<uint32_t>(spec.bitsPerSample));
    putTag(image, "data");
    put32(image, dataSize);

    // Triangular dither of one step, scaled down with the signal at the very
    // ends so the first and last samples are exact silence.
    Noise dither(0xD17E5u + static_cast<uint64_t>(spec.id));
    const double edge = 0.004 * spec.sampleRate;
    for (uint32_t i = 0; i < frames; ++i) {
        const double nearEnd = std::min<double>(i, frames - 1 - i);
        const double ditherScale = smoothStep(nearEnd / edge);
        for (uint32_t c = 0; c < channels; ++c) {
            const double x = std::clamp(c == 0 ? samples.left[i] : samples.right[i], -1.0, 1.0);
            // Two uniform draws averaged give the triangular spread, between -1 and 1 step, which
            // keeps the rounding error from following the signal.
            const double d = 0.5 * (dither.next() + dither.next()) * ditherScale;
            if (spec.bitsPerSample == 8) {
                // 8-bit WAV samples are unsigned with silence at 128, so before dither -1 maps to
                // 1 and 1 to 255.
                const double v = std::round(128.0 + 127.0 * x + d);
                image.push_back(static_cast<uint8_t>(std::clamp(v, 0.0, 255.0)));
            } else {
                const double v = std::clamp(std::round(32767.0 * x + d), -32768.0, 32767.0);
                // Goes through a signed integer because converting a negative double straight to
                // unsigned is undefined; -1 becomes 0xFFFF.
                put16(image, static_cast<uint32_t>(static_cast<int32_t>(v)) & 0xFFFF);
            }
        }
    }
    if (pad) image.push_back(spec.bitsPerSample == 8 ? 128 : 0);
    return image;
}

}  // namespace clipsynth
