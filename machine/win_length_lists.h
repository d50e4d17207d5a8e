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
// Every cell value is a whole number of tenths, so every pattern sum is too,
// and a table by the sum's count of tenths finds its row in one step. A scan
// of the 95 sums would do for play; the table keeps the return table over
// every stop combination (eight lookups each) within a second.
inline constexpr int64_t kTenth = Fixed4::kScale / 10;
inline constexpr int kTenthsCount = 1048;  // 0 to 104.7, the largest winning sum

struct RowsByTenths {
    std::array<const WinRow*, kTenthsCount> twoReel{};
    std::array<const WinRow*, kTenthsCount> longer{};
};

template <size_t N>
consteval void enterRows(std::array<const WinRow*, kTenthsCount>& rows, const std::array<WinSum, N>& sums) {
    for (const WinSum& w : sums) {
        const int64_t count = w.sum.count();
        if (count < 0 || count % kTenth != 0 || count / kTenth >= kTenthsCount) throw "sum off the table";
        const WinRow*& slot = rows[static_cast<size_t>(count / kTenth)];
        if (slot != nullptr) throw "sum stands twice";
        slot = &w.row;
    }
}

consteval RowsByTenths buildRowsByTenths() {
    RowsByTenths t;
    enterRows(t.twoReel, kTwoReelSums);
    enterRows(t.longer, kLongSums);
    for (size_t i = 0; i < t.twoReel.size(); ++i)
        if (t.twoReel[i] != nullptr && t.longer[i] != nullptr) throw "sum in two rows";
    return t;
}

inline constexpr RowsByTenths kRowsByTenths = buildRowsByTenths();
}  // namespace win_detail

// The row that holds a pattern sum, or nullptr when the sum is no win. The
// two-reel rows take part only when asked (for the ten).
constexpr const WinRow* findWinRow(Fixed4 sum, bool withTwoReelRows) {
    const int64_t count = sum.count();
    if (count < 0 || count % win_detail::kTenth != 0 || count / win_detail::kTenth >= win_detail::kTenthsCount)
        return nullptr;
    const auto tenths = static_cast<size_t>(count / win_detail::kTenth);
    if (const WinRow* row = win_detail::kRowsByTenths.longer[tenths]) return row;
    return withTwoReelRows ? win_detail::kRowsByTenths.twoReel[tenths] : nullptr;
}

// The same lookup as a value, or none when the sum is no win.
constexpr std::optional<WinRow> lookupWinLength(Fixed4 sum, bool withTwoReelRows) {
    const WinRow* row = findWinRow(sum, withTwoReelRows);
    if (row == nullptr) return std::nullopt;
    return *row;
}

}  // namespace machine
