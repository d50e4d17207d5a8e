// The real random source: uniform stops, five independent reels even when
// the reseeds of a spin see the same clock reading.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>
#include "machine/clock_random.h"
#include "machine/reel_draw.h"
#include "machine/reel_strips.h"

namespace {

using namespace machine;

// Upper tail Q(a, x) of the regularised incomplete gamma function: the
// chance that a chi-square with 2a degrees of freedom exceeds 2x.
double upperGamma(double a, double x) {
    if (x <= 0) return 1.0;
    const double logFront = a * std::log(x) - x - std::lgamma(a);
    if (x < a + 1) {
        double term = 1.0 / a, sum = term;
        for (int n = 1; n < 100000 && std::fabs(term) > std::fabs(sum) * 1e-15; ++n) {
            term *= x / (a + n);
            sum += term;
        }
        return 1.0 - sum * std::exp(logFront);
    }
    // Continued fraction, modified Lentz.
    const double tiny = 1e-300;
    double b = x + 1 - a, c = 1 / tiny, d = 1 / b, h = d;
    for (int i = 1; i < 100000; ++i) {
        const double an = -i * (i - a);
        b += 2;
        d = an * d + b;
        if (std::fabs(d) < tiny) d = tiny;
        c = b + an / c;
        if (std::fabs(c) < tiny) c = tiny;
        d = 1 / d;
        const double delta = d * c;
        h *= delta;
        if (std::fabs(delta - 1) < 1e-15) break;
    }
    return std::exp(logFront) * h;
}

// Chance of a statistic at least this large from a sound generator.
double pValue(const std::vector<long>& counts, double expected) {
    double chi = 0;
    for (long n : counts) chi += (static_cast<double>(n) - expected) * (static_cast<double>(n) - expected) / expected;
    return upperGamma(static_cast<double>(counts.size() - 1) / 2.0, chi / 2.0);
}

TEST(ChiSquareTail, matchesKnownQuantiles) {
    // Upper 5 % and 0.1 % points of chi-square with 21 and 483 degrees of freedom.
    EXPECT_NEAR(upperGamma(21 / 2.0, 32.671 / 2), 0.05, 1e-4);
    EXPECT_NEAR(upperGamma(21 / 2.0, 46.797 / 2), 0.001, 1e-5);
    EXPECT_NEAR(upperGamma(483 / 2.0, 535.2 / 2), 0.05, 2e-3);
    EXPECT_NEAR(upperGamma(1 / 2.0, 3.8415 / 2), 0.05, 1e-4);
}

// Fifteen statistics per clock (five reels, ten pairs of reels) and two
// clocks: each must reach p >= 1e-6 / 30, so by the union bound a sound
// generator fails this test less than once in a million runs, while a reseed
// that tied the reels together fails it with certainty.
constexpr double kPerStatistic = 1e-6 / 30;
constexpr int kSpins = 60500;  // 2750 a stop, 125 a pair of stops

uint64_t frozenClock() { return 0x0123456789ABCDEFULL; }

void expectUniformAndIndependent(ClockRandom& random) {
    std::array<std::vector<long>, 6> single;
    for (auto& s : single) s.assign(kStops, 0);
    std::vector<std::vector<long>> pairs(25, std::vector<long>(kStops * kStops, 0));
    for (int spin = 0; spin < kSpins; ++spin) {
        std::array<int, 6> stop{};
        for (int reel = 1; reel <= kReels; ++reel) {
            random.reseed();
            const float u = random.next();
            ASSERT_GE(u, 0.0f);
            ASSERT_LT(u, 1.0f);
            ASSERT_EQ(std::ldexp(u, 24), std::floor(std::ldexp(u, 24))) << "24 random bits";
            stop[reel] = stopFromUniform(u) - 1;
            ++single[reel][stop[reel]];
        }
        for (int a = 1; a <= kReels; ++a)
            for (int b = a + 1; b <= kReels; ++b) ++pairs[a * 5 + b - 6][stop[a] * kStops + stop[b]];
    }
    for (int reel = 1; reel <= kReels; ++reel)
        EXPECT_GE(pValue(single[reel], kSpins / double(kStops)), kPerStatistic) << "reel " << reel;
    for (int a = 1; a <= kReels; ++a)
        for (int b = a + 1; b <= kReels; ++b)
            EXPECT_GE(pValue(pairs[a * 5 + b - 6], kSpins / double(kStops * kStops)), kPerStatistic)
                << "reels " << a << " and " << b;
}

TEST(ClockRandom, reseedsBackToBackGiveUniformIndependentReels) {
    ClockRandom random;
    expectUniformAndIndependent(random);
}

TEST(ClockRandom, aClockThatNeverMovesStillGivesIndependentReels) {
    ClockRandom random(&frozenClock);
    expectUniformAndIndependent(random);
}

TEST(ClockRandom, twoSourcesOnOneFrozenClockDrawAlikeButTheReseedsMoveOn) {
    ClockRandom a(&frozenClock), b(&frozenClock);
    std::vector<float> drawn;
    for (int i = 0; i < 8; ++i) {
        a.reseed();
        b.reseed();
        const float u = a.next();
        EXPECT_EQ(u, b.next());
        drawn.push_back(u);
    }
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(std::adjacent_find(drawn.begin(), drawn.end()), drawn.end());
}

}  // namespace
