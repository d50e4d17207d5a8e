#pragma once
// Every winning pattern sum with its win length, ways and kind. The
// evaluation and the win display look sums up here alike.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include "fixed_point.h"

namespace machine {

enum class WinKind : uint8_t { plain, ball };

struct WinRow {
    int16_t length;  // reels from reel 1: 2 (the ten only), 3, 4 or 5
    int16_t ways;    // 1, 2, 4 or 8
    WinKind kind;
};

struct WinSum {
    Fixed4 sum;
    WinRow row;
};

namespace win_detail {
constexpr WinSum plain(int16_t length, Fixed4 s) { return {s, {length, 1, WinKind::plain}}; }
constexpr WinSum ball(int16_t length, int16_t ways, Fixed4 s) { return {s, {length, ways, WinKind::ball}}; }
}  // namespace win_detail

// The two-reel rows; consulted for the ten only.
inline constexpr std::array<WinSum, 24> kTwoReelSums{{
    win_detail::plain(2, 15_fx), win_detail::plain(2, 25_fx), win_detail::plain(2, 35_fx),
    win_detail::plain(2, 45_fx),
    win_detail::ball(2, 1, 19.5_fx), win_detail::ball(2, 1, 29.5_fx), win_detail::ball(2, 1, 37.9_fx),
    win_detail::ball(2, 1, 39.5_fx), win_detail::ball(2, 1, 42.4_fx), win_detail::ball(2, 1, 47.9_fx),
    win_detail::ball(2, 1, 49.5_fx), win_detail::ball(2, 1, 52.4_fx), win_detail::ball(2, 1, 57.9_fx),
    win_detail::ball(2, 1, 62.4_fx), win_detail::ball(2, 1, 67.9_fx), win_detail::ball(2, 1, 72.4_fx),
    win_detail::ball(2, 2, 26.5_fx), win_detail::ball(2, 2, 36.5_fx), win_detail::ball(2, 2, 46.5_fx),
    win_detail::ball(2, 2, 49.4_fx), win_detail::ball(2, 2, 56.5_fx), win_detail::ball(2, 2, 59.4_fx),
    win_detail::ball(2, 2, 69.4_fx), win_detail::ball(2, 2, 79.4_fx),
}};

// The three-, four- and five-reel rows; consulted for every symbol.
inline constexpr std::array<WinSum, 71> kLongSums{{
    win_detail::plain(3, 21_fx), win_detail::plain(3, 41_fx),
    win_detail::ball(3, 1, 25.5_fx), win_detail::ball(3, 1, 34.3_fx), win_detail::ball(3, 1, 38.8_fx),
    win_detail::ball(3, 1, 45.5_fx), win_detail::ball(3, 1, 54.3_fx), win_detail::ball(3, 1, 58.8_fx),
    win_detail::ball(3, 2, 32.5_fx), win_detail::ball(3, 2, 40.3_fx), win_detail::ball(3, 2, 44.8_fx),
    win_detail::ball(3, 2, 45.8_fx), win_detail::ball(3, 2, 52.5_fx), win_detail::ball(3, 2, 60.3_fx),
    win_detail::ball(3, 2, 65.8_fx),
    win_detail::ball(3, 4, 51.8_fx), win_detail::ball(3, 4, 71.8_fx),
    win_detail::plain(4, 31_fx),
    win_detail::ball(4, 1, 35.5_fx), win_detail::ball(4, 1, 43.9_fx), win_detail::ball(4, 1, 44.3_fx),
    win_detail::ball(4, 1, 48.4_fx), win_detail::ball(4, 1, 48.8_fx), win_detail::ball(4, 1, 57.2_fx),
    win_detail::ball(4, 1, 61.7_fx),
    win_detail::ball(4, 2, 42.5_fx), win_detail::ball(4, 2, 50.3_fx), win_detail::ball(4, 2, 53.9_fx),
    win_detail::ball(4, 2, 54.8_fx), win_detail::ball(4, 2, 55.4_fx), win_detail::ball(4, 2, 55.8_fx),
    win_detail::ball(4, 2, 58.4_fx), win_detail::ball(4, 2, 63.2_fx), win_detail::ball(4, 2, 67.2_fx),
    win_detail::ball(4, 2, 67.7_fx), win_detail::ball(4, 2, 68.7_fx), win_detail::ball(4, 2, 71.7_fx),
    win_detail::ball(4, 4, 61.8_fx), win_detail::ball(4, 4, 65.4_fx), win_detail::ball(4, 4, 73.2_fx),
    win_detail::ball(4, 4, 74.7_fx), win_detail::ball(4, 4, 77.7_fx), win_detail::ball(4, 4, 78.7_fx),
    win_detail::ball(4, 8, 84.7_fx),
    win_detail::plain(5, 51_fx),
    win_detail::ball(5, 1, 55.5_fx), win_detail::ball(5, 1, 63.9_fx), win_detail::ball(5, 1, 64.3_fx),
    win_detail::ball(5, 1, 68.4_fx), win_detail::ball(5, 1, 68.8_fx), win_detail::ball(5, 1, 77.2_fx),
    win_detail::ball(5, 1, 81.7_fx),
    win_detail::ball(5, 2, 62.5_fx), win_detail::ball(5, 2, 70.3_fx), win_detail::ball(5, 2, 73.9_fx),
    win_detail::ball(5, 2, 74.8_fx), win_detail::ball(5, 2, 75.4_fx), win_detail::ball(5, 2, 75.8_fx),
    win_detail::ball(5, 2, 78.4_fx), win_detail::ball(5, 2, 83.2_fx), win_detail::ball(5, 2, 87.2_fx),
    win_detail::ball(5, 2, 87.7_fx), win_detail::ball(5, 2, 88.7_fx), win_detail::ball(5, 2, 91.7_fx),
    win_detail::ball(5, 4, 81.8_fx), win_detail::ball(5, 4, 85.4_fx), win_detail::ball(5, 4, 93.2_fx),
    win_detail::ball(5, 4, 94.7_fx), win_detail::ball(5, 4, 97.7_fx), win_detail::ball(5, 4, 98.7_fx),
    win_detail::ball(5, 8, 104.7_fx),
}};

namespace win_detail {
// Every cell value is a whole number of tenths, so every pattern sum is too:
// a sum is looked up by its count of tenths, one load instead of a scan of 95
// sums (the evaluation runs eight of them a spin).
inline constexpr int64_t kTenth = Fixed4::kScale / 10;
inline constexpr int kIndexSize = 1048;  // sums up to 104.7

// A sum's code: 0 for no win, 1 + its position in kTwoReelSums, or
// kLongBase + its position in kLongSums. One code per sum, since no sum
// stands in both lists; the evaluation keeps its pays by code.
inline constexpr int kLongBase = 1 + static_cast<int>(kTwoReelSums.size());
inline constexpr int kCodeCount = kLongBase + static_cast<int>(kLongSums.size());

template <size_t N>
consteval void fillCodes(std::array<uint8_t, kIndexSize>& codes, const std::array<WinSum, N>& sums, int base) {
    for (size_t i = 0; i < N; ++i) {
        const int64_t count = sums[i].sum.count();
        if (count % kTenth != 0 || count <= 0 || count / kTenth >= kIndexSize) throw "sum off the index";
        uint8_t& slot = codes[static_cast<size_t>(count / kTenth)];
        if (slot != 0) throw "sum stands twice";
        slot = static_cast<uint8_t>(base + static_cast<int>(i));
    }
}

consteval std::array<uint8_t, kIndexSize> buildSumCodes() {
    std::array<uint8_t, kIndexSize> codes{};
    fillCodes(codes, kTwoReelSums, 1);
    fillCodes(codes, kLongSums, kLongBase);
    return codes;
}

inline constexpr std::array<uint8_t, kIndexSize> kSumCodes = buildSumCodes();

// 1/125 modulo 2^64: a multiple of 125 times it gives the exact quotient,
// any other count something far larger.
consteval uint64_t inverseOf125() {
    uint64_t x = 125;  // its own inverse to 3 bits; each step doubles the bits
    for (int i = 0; i < 5; ++i) x *= 2 - 125 * x;
    return x;
}
inline constexpr uint64_t kInverse125 = inverseOf125();
static_assert(kTenth == 125 * 8 && kInverse125 * 125 == 1);

// The code of any sum; one that is no whole number of tenths or lies outside
// the index is in no row (slot 0, the sum 0, stands for them all). The count
// of tenths is the product with the inverse of 125, rotated right by the
// 3 bits of 8: a whole number of tenths gives its quotient, any other count
// (a negative one too) a value above 2^64 / 1000, far past the index. No
// division, and no branch on whether the sum wins, which nothing can foresee
// in the evaluation's eight lookups a spin.
constexpr int sumCode(Fixed4 sum) {
    const uint64_t scaled = static_cast<uint64_t>(sum.count()) * kInverse125;
    const uint64_t tenths = (scaled >> 3) | (scaled << 61);
    return kSumCodes[tenths < kIndexSize ? static_cast<size_t>(tenths) : 0];
}
}  // namespace win_detail

// The row that holds a pattern sum, or nullptr when the sum is no win. The
// two-reel rows take part only when asked (for the ten).
constexpr const WinRow* findWinRow(Fixed4 sum, bool withTwoReelRows) {
    const int code = win_detail::sumCode(sum);
    if (code >= win_detail::kLongBase) return &kLongSums[static_cast<size_t>(code - win_detail::kLongBase)].row;
    if (code != 0 && withTwoReelRows) return &kTwoReelSums[static_cast<size_t>(code - 1)].row;
    return nullptr;
}

// The same lookup as a value, or none when the sum is no win.
constexpr std::optional<WinRow> lookupWinLength(Fixed4 sum, bool withTwoReelRows) {
    const WinRow* row = findWinRow(sum, withTwoReelRows);
    if (row == nullptr) return std::nullopt;
    return *row;
}

}  // namespace machine
