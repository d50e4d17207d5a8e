// The shared sum lookup: its lists and its index agree with each other.
#include <gtest/gtest.h>

#include <set>
#include "machine/win_length_lists.h"

namespace {

using namespace machine;

std::optional<WinRow> scan(Fixed4 sum, bool withTwoReelRows) {
    if (withTwoReelRows)
        for (const WinSum& w : kTwoReelSums)
            if (w.sum == sum) return w.row;
    for (const WinSum& w : kLongSums)
        if (w.sum == sum) return w.row;
    return std::nullopt;
}

TEST(WinLengthLists, holdNinetyFiveDistinctSumsAndTheLookupMatchesAScan) {
    std::set<int64_t> sums;
    for (const WinSum& w : kTwoReelSums) sums.insert(w.sum.count());
    for (const WinSum& w : kLongSums) sums.insert(w.sum.count());
    EXPECT_EQ(sums.size(), 95u);
    EXPECT_EQ(sums.count(648000), 0u);  // S B SB - S stands in no row

    // Every hundredth from -1 to 120, and sums just off a listed one.
    for (int64_t count = -10000; count <= 1200000; count += 100)
        for (bool ten : {false, true}) {
            const Fixed4 sum = Fixed4::fromCount(count);
            const auto fast = lookupWinLength(sum, ten);
            const auto slow = scan(sum, ten);
            ASSERT_EQ(fast.has_value(), slow.has_value()) << count;
            if (fast) {
                EXPECT_EQ(fast->length, slow->length);
                EXPECT_EQ(fast->ways, slow->ways);
                EXPECT_EQ(fast->kind, slow->kind);
            }
        }
    for (int64_t listed : sums)
        for (int64_t off : {-1, 1, -999, 1001})
            EXPECT_FALSE(lookupWinLength(Fixed4::fromCount(listed + off), true)) << listed + off;
    EXPECT_FALSE(lookupWinLength(Fixed4::fromCount(INT64_MAX), true));
    EXPECT_FALSE(lookupWinLength(Fixed4::fromCount(INT64_MIN), true));
    // The two-reel rows answer only for the ten.
    EXPECT_FALSE(lookupWinLength(37.9_fx, false));
    EXPECT_EQ(lookupWinLength(37.9_fx, true)->length, 2);
}

}  // namespace
