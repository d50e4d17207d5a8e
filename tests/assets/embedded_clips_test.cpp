// Every clip is embedded as a complete WAVE image in its exact format and
// length, starts and ends in silence and never reaches full scale.
#include <QFile>
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include "assets/asset_names.h"
#include "assets/asset_resources.h"
#include "tests/assets/wave_reader.h"

namespace assets {
// Readable test parameters.
inline void PrintTo(const ClipSpec& c, std::ostream* os) { *os << clipResourceName(c.id) << " " << c.seconds << " s"; }
}  // namespace assets

namespace {

std::vector<uint8_t> resourceBytes(const std::string& path) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = file.readAll();
    return {bytes.begin(), bytes.end()};
}

class EmbeddedClip : public ::testing::TestWithParam<assets::ClipSpec> {
protected:
    static void SetUpTestSuite() { initAssetResources(); }
};

TEST_P(EmbeddedClip, isACompleteWaveInItsFormatAndLength) {
    const auto spec = GetParam();
    const auto bytes = resourceBytes(assets::clipPath(spec.id));
    ASSERT_FALSE(bytes.empty()) << assets::clipPath(spec.id) << " is not embedded";
    std::string why;
    const auto wave = wavetest::parse(bytes, why);
    ASSERT_TRUE(wave) << why;
    EXPECT_EQ(wave->formatTag, 1) << "not PCM";
    EXPECT_EQ(wave->channels, spec.channels);
    EXPECT_EQ(wave->sampleRate, static_cast<uint32_t>(spec.sampleRate));
    EXPECT_EQ(wave->bitsPerSample, spec.bitsPerSample);
    const uint32_t frameBytes = static_cast<uint32_t>(spec.channels * spec.bitsPerSample / 8);
    EXPECT_EQ(wave->blockAlign, frameBytes);
    EXPECT_EQ(wave->byteRate, frameBytes * static_cast<uint32_t>(spec.sampleRate));
    ASSERT_EQ(wave->data.size() % frameBytes, 0u);
    const double seconds = static_cast<double>(wave->data.size() / frameBytes) / spec.sampleRate;
    EXPECT_NEAR(seconds, spec.seconds, 0.005);
}

// Samples as -1..1, every channel in turn.
std::vector<double> samples(const wavetest::Wave& w) {
    std::vector<double> out;
    if (w.bitsPerSample == 8)
        for (uint8_t b : w.data) out.push_back((b - 128) / 128.0);
    else
        for (size_t i = 0; i + 1 < w.data.size(); i += 2)
            out.push_back(static_cast<int16_t>(wavetest::le(w.data, i, 2)) / 32768.0);
    return out;
}

TEST_P(EmbeddedClip, startsAndEndsInSilenceWithoutClipping) {
    const auto spec = GetParam();
    std::string why;
    const auto wave = wavetest::parse(resourceBytes(assets::clipPath(spec.id)), why);
    ASSERT_TRUE(wave) << why;
    const auto s = samples(*wave);
    ASSERT_GT(s.size(), 100u);
    // The first and last samples are silence and the first and last
    // millisecond stay quiet: the clip fades in and out instead of starting
    // or stopping with a jump, which would click.
    const double lsb = spec.bitsPerSample == 8 ? 1.0 / 128 : 1.0 / 32768;
    EXPECT_LE(std::abs(s.front()), lsb);
    EXPECT_LE(std::abs(s.back()), lsb);
    const size_t edge = static_cast<size_t>(spec.sampleRate / 1000 * spec.channels);
    for (size_t i = 0; i < edge; ++i) {
        EXPECT_LE(std::abs(s[i]), 0.05) << "sample " << i << " at the start";
        EXPECT_LE(std::abs(s[s.size() - 1 - i]), 0.05) << "sample " << i << " from the end";
    }
    double peak = 0, power = 0;
    for (double v : s) peak = std::max(peak, std::abs(v)), power += v * v;
    EXPECT_LT(peak, 0.97) << "the clip reaches full scale";
    EXPECT_GT(std::sqrt(power / static_cast<double>(s.size())), 0.02) << "the clip is (nearly) silent";
}

INSTANTIATE_TEST_SUITE_P(AllClips, EmbeddedClip, ::testing::ValuesIn(assets::kClips),
                         [](const auto& p) { return assets::clipResourceName(p.param.id); });

}  // namespace
