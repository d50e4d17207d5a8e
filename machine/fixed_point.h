#pragma once
// Cell values and pattern sums: a signed count of 1/10000, summed and
// compared exactly. 19.3 and 22.9 have no exact binary floating-point form,
// so these values never pass through float or double at run time.
#include <compare>
#include <cstdint>

namespace machine {

class Fixed4 {
public:
    constexpr Fixed4() = default;
    static constexpr Fixed4 fromCount(int64_t tenThousandths) { return Fixed4(tenThousandths); }
    static constexpr Fixed4 whole(int64_t n) { return Fixed4(n * kScale); }

    constexpr int64_t count() const { return count_; }
    constexpr bool isWhole() const { return count_ % kScale == 0; }

    constexpr Fixed4 operator+(Fixed4 o) const { return Fixed4(count_ + o.count_); }
    constexpr Fixed4& operator+=(Fixed4 o) { count_ += o.count_; return *this; }
    constexpr auto operator<=>(const Fixed4&) const = default;

    static constexpr int64_t kScale = 10000;

private:
    constexpr explicit Fixed4(int64_t c) : count_(c) {}
    int64_t count_ = 0;
};

// A decimal constant such as 19.3_fx, turned into the fixed-point form to the
// nearest ten-thousandth at compile time.
consteval Fixed4 operator""_fx(long double v) {
    long double scaled = v * 10000.0L;
    return Fixed4::fromCount(static_cast<int64_t>(scaled < 0 ? scaled - 0.5L : scaled + 0.5L));
}
consteval Fixed4 operator""_fx(unsigned long long v) {
    return Fixed4::whole(static_cast<int64_t>(v));
}

}  // namespace machine
