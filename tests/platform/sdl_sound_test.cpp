// SdlSound through SDL's disk audio driver: what the game plays is what the
// output file holds, 16-bit stereo samples in the order they sounded.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <thread>
#include <vector>
#include "platform/sdl_sound.h"

using platform::SdlSound;

namespace {

// A WAVE image of PCM samples: `frames` holds one value per channel per
// frame, bytes as the file stores them (8-bit unsigned or 16-bit signed).
machine::Clip waveImage(uint32_t rate, uint16_t bits, uint16_t channels, const std::vector<int>& frames) {
    const auto bytesPerSample = static_cast<uint16_t>(bits / 8);
    const auto dataBytes = static_cast<uint32_t>(frames.size() * bytesPerSample);
    machine::Clip c;
    const auto tag = [&](const char* t) {
        for (int i = 0; i < 4; ++i) c.push_back(static_cast<uint8_t>(t[i]));
    };
    const auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) c.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    const auto u16 = [&](uint16_t v) {
        c.push_back(static_cast<uint8_t>(v));
        c.push_back(static_cast<uint8_t>(v >> 8));
    };
    tag("RIFF");
    u32(36 + dataBytes);
    tag("WAVE");
    tag("fmt ");
    u32(16);
    u16(1);  // PCM
    u16(channels);
    u32(rate);
    u32(rate * channels * bytesPerSample);
    u16(static_cast<uint16_t>(channels * bytesPerSample));
    u16(bits);
    tag("data");
    u32(dataBytes);
    for (const int v : frames) {
        if (bits == 8) c.push_back(static_cast<uint8_t>(v));
        else u16(static_cast<uint16_t>(static_cast<int16_t>(v)));
    }
    return c;
}

// 8-bit mono PCM at 11025 Hz, every sample `level`, as most of the game's
// clips are.
machine::Clip steadyClip(uint8_t level, double seconds) {
    return waveImage(11025, 8, 1, std::vector<int>(static_cast<size_t>(11025 * seconds), level));
}

enum class Heard { silence, a, b, other };

class DiskAudio : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath("out.raw");
        ::setenv("SDL_AUDIODRIVER", "disk", 1);
        ::setenv("SDL_DISKAUDIOFILE", path.toLocal8Bit().constData(), 1);
    }
    void TearDown() override {
        ::unsetenv("SDL_AUDIODRIVER");
        ::unsetenv("SDL_DISKAUDIOFILE");
    }
    // What sounded, sample by sample (both channels).
    std::vector<Heard> heard() const {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        std::vector<Heard> out;
        for (qsizetype i = 0; i + 1 < bytes.size(); i += 2) {
            int16_t s;
            std::memcpy(&s, bytes.constData() + i, 2);
            if (s > -200 && s < 200) out.push_back(Heard::silence);
            else if (s > 20000) out.push_back(Heard::a);
            else if (s < -20000) out.push_back(Heard::b);
            else out.push_back(Heard::other);
        }
        return out;
    }
    static void wait(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

    QTemporaryDir dir;
    QString path;
    // Both last long, so only a cut or a stop can end them.
    const machine::Clip clipA = steadyClip(230, 3.0);  // well above the middle
    const machine::Clip clipB = steadyClip(25, 3.0);   // well below it
};

int64_t count(const std::vector<Heard>& v, Heard h) { return std::count(v.begin(), v.end(), h); }
int64_t last(const std::vector<Heard>& v, Heard h) {
    for (auto i = static_cast<int64_t>(v.size()) - 1; i >= 0; --i)
        if (v[static_cast<size_t>(i)] == h) return i;
    return -1;
}
int64_t first(const std::vector<Heard>& v, Heard h) {
    for (size_t i = 0; i < v.size(); ++i)
        if (v[i] == h) return static_cast<int64_t>(i);
    return -1;
}

}  // namespace

TEST_F(DiskAudio, aNewClipCutsTheOldOneAndStopSilences) {
    {
        SdlSound sound;
        ASSERT_TRUE(sound.hasDevice());
        sound.playClip(clipA);
        wait(300);
        sound.playClip(clipB);
        wait(300);
        sound.stopSound();
        wait(300);
    }
    const std::vector<Heard> out = heard();
    // Both clips reached the output, about 0.3 s each (44100 Hz, two channels).
    EXPECT_GT(count(out, Heard::a), 44100 * 2 / 10);
    EXPECT_GT(count(out, Heard::b), 44100 * 2 / 10);
    // A never sounds again once B has begun: it was cut, not mixed.
    EXPECT_LT(last(out, Heard::a), first(out, Heard::b));
    // After the stop only silence, though B had seconds left to play.
    const int64_t end = last(out, Heard::b);
    EXPECT_GT(static_cast<int64_t>(out.size()) - end, 44100 * 2 / 10);
    for (size_t i = static_cast<size_t>(end) + 64; i < out.size(); ++i)
        ASSERT_EQ(out[i], Heard::silence) << "at sample " << i;
}

TEST_F(DiskAudio, aClipThatCannotPlayGivesSilence) {
    machine::Clip broken = steadyClip(230, 1.0);
    broken[0] = 'J';
    broken[1] = 'U';
    const machine::Clip empty;
    machine::Clip truncated = clipA;
    truncated.resize(20);
    {
        SdlSound sound;
        ASSERT_TRUE(sound.hasDevice());
        for (const machine::Clip* clip : std::initializer_list<const machine::Clip*>{&broken, &empty, &truncated}) {
            sound.playClip(*clip);
            sound.playClip(*clip);  // and again, from the cache
        }
        wait(200);
    }
    const std::vector<Heard> out = heard();
    EXPECT_GT(out.size(), 0u);
    EXPECT_EQ(count(out, Heard::silence), static_cast<int64_t>(out.size()));
}

// The game's two formats reach the 44100 Hz stereo output at their own
// length and on the right channels: a mono clip on both, a stereo clip's
// left and right kept apart.
TEST_F(DiskAudio, bothClipFormatsPlayAtTheirLengthOnTheirChannels) {
    struct Case {
        const char* name;
        machine::Clip clip;
        Heard left, right;
    };
    constexpr double kSeconds = 0.25;
    const auto frames = [&](uint32_t rate) { return static_cast<size_t>(rate * kSeconds); };
    std::vector<int> stereo;
    for (size_t i = 0; i < frames(44100); ++i) stereo.insert(stereo.end(), {24000, -24000});
    const Case cases[] = {
        {"8-bit mono 11025 Hz", waveImage(11025, 8, 1, std::vector<int>(frames(11025), 230)), Heard::a, Heard::a},
        {"16-bit stereo 44100 Hz", waveImage(44100, 16, 2, stereo), Heard::a, Heard::b},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            SdlSound sound;
            ASSERT_TRUE(sound.hasDevice());
            sound.playClip(c.clip);
            wait(600);
        }
        const std::vector<Heard> out = heard();
        std::vector<Heard> left, right;
        for (size_t i = 0; i + 1 < out.size(); i += 2) {
            left.push_back(out[i]);
            right.push_back(out[i + 1]);
        }
        const auto expected = static_cast<double>(frames(44100));
        EXPECT_NEAR(static_cast<double>(count(left, c.left)), expected, expected * 0.03);
        EXPECT_NEAR(static_cast<double>(count(right, c.right)), expected, expected * 0.03);
        // Only the conversion's edges lie between silence and the clip's level.
        EXPECT_LT(count(out, Heard::other), 64);
    }
}

// A clip asked for before the device was opened opens it and plays.
TEST_F(DiskAudio, aClipBeforeTheDeviceIsOpenStillPlays) {
    {
        SdlSound sound;
        sound.playClip(clipA);
        wait(300);
    }
    EXPECT_GT(count(heard(), Heard::a), 44100 * 2 / 10);
}

TEST(NoAudioDevice, playingAndStoppingDoNothing) {
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    {
        SdlSound sound;
        EXPECT_FALSE(sound.hasDevice());
        sound.playClip(steadyClip(230, 0.1));
        sound.stopSound();
    }
    ::unsetenv("SDL_AUDIODRIVER");
}
