// The clip score: pitches, note timing, and the errors a broken score gives.
#include <gtest/gtest.h>
#include <sstream>
#include "assets/clip_score.h"
#include "assets/clip_synth.h"

namespace {
using clipscore::parseScore;
using clipscore::ParseError;
using clipscore::pitchFrequency;

// C4 lies nine semitones below A4: 440 * 2^(-9/12) = 261.6256. B3 and Cb4 must agree because the
// octave number belongs to the letter and the flat is applied afterwards, which carries Cb4 down
// across the octave border.
TEST(ClipScorePitch, namesGiveEqualTemperedFrequencies) {
    const struct {
        const char* name;
        double hz;
    } cases[] = {{"A4", 440.0}, {"A3", 220.0}, {"C4", 261.6256}, {"C#5", 554.3653},
                 {"Bb3", 233.0819}, {"B3", 246.9417}, {"Cb4", 246.9417}, {"G2", 97.9989}};
    for (const auto& c : cases) EXPECT_NEAR(pitchFrequency(c.name), c.hz, 0.001) << c.name;
}

// The list covers an empty name, a letter past G, a missing octave with and without an accidental,
// an octave of two digits, a small letter and a negative octave. E9 has the right shape and must
// be refused all the same.
TEST(ClipScorePitch, malformedNamesAreRefused) {
    for (const char* bad : {"", "H4", "C", "C#", "C44", "c4", "E9", "A-1"})
        EXPECT_THROW(pitchFrequency(bad), ParseError) << "'" << bad << "'";
}

// A ParseError passes through to the caller, which the test of the error lines relies on.
std::vector<clipscore::Clip> parse(const std::string& text) {
    std::istringstream in(text);
    return parseScore(in);
}

// With a beat of 0.5 s, A4 takes one beat and rings twice as long, 1.0 s. The rest r:2 moves the
// cursor from 0.5 to 1.5, where both chord notes start; their half beat moves it 0.25 on, to F#4
// at 1.75. Ring lengthens the sound but not the step. "at 3" sets the cursor in seconds, and the
// beat outlives the change of voice: A3:3 lasts 3 * 0.5 = 1.5 s.
TEST(ClipScore, notesFollowTheCursorBeatVolumeAndRing) {
    const auto clips = parse(
        "clip 101   # a comment\n"
        "reverb 0.3\n"
        "voice harp\n"
        "beat 0.5\n"
        "vol 0.6\n"
        "ring 2\n"
        "notes A4 r:2 C4+E4:0.5 F#4\n"
        "at 3\n"
        "voice piano\n"  // a new voice rings as written again
        "notes A3:3\n"
        "end\n");
    ASSERT_EQ(clips.size(), 1u);
    const auto& c = clips[0];
    EXPECT_EQ(c.id, 101);
    EXPECT_DOUBLE_EQ(c.reverb, 0.3);
    // The rest yields no note and the chord yields two, hence five. The assertion also guards the
    // indexing below.
    ASSERT_EQ(c.notes.size(), 5u);
    const struct {
        clipscore::Voice voice;
        double start, length, hz;
    } expected[] = {{clipscore::Voice::harp, 0.0, 1.0, 440.0},
                    {clipscore::Voice::harp, 1.5, 0.5, 261.6256},  // after one beat and a two-beat rest
                    {clipscore::Voice::harp, 1.5, 0.5, 329.6276},  // the chord's second pitch, same start
                    {clipscore::Voice::harp, 1.75, 1.0, 369.9944},
                    {clipscore::Voice::piano, 3.0, 1.5, 220.0}};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(c.notes[i].voice, expected[i].voice) << i;
        EXPECT_DOUBLE_EQ(c.notes[i].start, expected[i].start) << i;
        EXPECT_DOUBLE_EQ(c.notes[i].length, expected[i].length) << i;
        EXPECT_NEAR(c.notes[i].frequency, expected[i].hz, 0.001) << i;
    }
    EXPECT_DOUBLE_EQ(c.notes[0].volume, 0.6);
}

// The first clip sets voice, beat and cursor to values other than the defaults, so anything
// carried over would show in the second. A plain note there lasts the default beat of 0.25 s.
TEST(ClipScore, eachClipStartsFromTheDefaults) {
    const auto clips = parse("clip 1\nvoice brass\nbeat 1\nat 5\nnotes C4\nend\nclip 2\nnotes C4\nend\n");
    ASSERT_EQ(clips.size(), 2u);
    EXPECT_EQ(clips[1].notes.at(0).voice, clipscore::Voice::piano);
    EXPECT_DOUBLE_EQ(clips[1].notes.at(0).start, 0.0);
    EXPECT_DOUBLE_EQ(clips[1].notes.at(0).length, 0.25);
}

TEST(ClipScore, errorsNameTheirLine) {
    const struct {
        const char* text;
        int line;
    } cases[] = {
        {"notes C4\n", 1},                          // outside a clip
        {"clip 1\n\nnotes C4 X9\nend\n", 3},        // bad pitch
        {"clip 1\nvoice kazoo\nend\n", 2},          // unknown voice
        {"clip 1\nbeat fast\nend\n", 2},            // not a number
        {"clip 1\nnotes C4:x\nend\n", 2},           // bad length
        {"clip 1\nwobble 3\nend\n", 2},             // unknown command
        {"clip 1\nclip 2\nend\n", 2},               // clip inside a clip
        {"clip 1\nnotes C4\n", 2},                  // no end
    };
    for (const auto& c : cases) {
        try {
            parse(c.text);
            // Reached when parse returns without throwing. It records the failure and lets the
            // remaining cases run.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const ParseError& e) {
            EXPECT_EQ(e.line, c.line) << c.text << " -> " << e.message;
        }
    }
}

// An odd number of 8-bit mono frames needs a pad byte after the data chunk;
// the RIFF size counts it, the data size does not.
TEST(ClipSynthesis, oddDataIsPaddedToAnEvenChunk) {
    // 0.13 s at 11025 Hz is 1433.25, so 1433 whole frames of one byte. The image is then 44 + 1433
    // + 1 = 1478 bytes, the RIFF size 1470 and the data size 1433. Another length or rate may give
    // an even count and test no padding, which the assertion on frames catches.
    const assets::ClipSpec spec{900, 0.13, 11025, 8, 1};
    clipscore::Clip clip;
    clip.id = 900;
    clip.notes.push_back({clipscore::Voice::click, 0.005, 0.1, 1046.5, 1.0, 0.0});
    const auto frames = clipsynth::frameCount(spec);
    ASSERT_EQ(frames % 2, 1);
    const auto image = clipsynth::waveImage(clipsynth::synthesize(clip, spec), spec);
    // The canonical header is 44 bytes long: the RIFF size stands at offset 4 and the data size at
    // 40, both little-endian.
    const auto le32 = [&](size_t at) {
        return static_cast<uint32_t>(image[at] | image[at + 1] << 8 | image[at + 2] << 16 | image[at + 3] << 24);
    };
    EXPECT_EQ(image.size(), 44u + static_cast<size_t>(frames) + 1);
    EXPECT_EQ(le32(4), image.size() - 8);
    EXPECT_EQ(le32(40), static_cast<uint32_t>(frames));
}

TEST(ClipSynthesis, emptyClipIsSilenceOfTheFullLength) {
    const assets::ClipSpec spec{901, 0.12, 44100, 16, 2};
    clipscore::Clip clip;
    clip.id = 901;
    const auto samples = clipsynth::synthesize(clip, spec);
    ASSERT_EQ(samples.left.size(), static_cast<size_t>(clipsynth::frameCount(spec)));
    for (size_t i = 0; i < samples.left.size(); ++i) {
        // Assertions instead of expectations, so a fault stops at the first bad sample and does
        // not report thousands.
        ASSERT_EQ(samples.left[i], 0.0);
        ASSERT_EQ(samples.right[i], 0.0);
    }
}

}  // namespace
