/*
 * Checks how MODchangeRes turns a requested size into calls on the display settings. A change or a
 * restore first enumerates the modes into one record that the module keeps, then overwrites the
 * size and sends the record. FakeDisplaySettings supplies the mode list and records indexes,
 * changes and a joint log, from which the tests read order and contents. Because the record lives
 * on between calls, several tests make more than one call on the same module. The rounding of
 * requested sizes is tested by itself and through a change.
 */
#include "displaymode/mod_change_res.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "tests/fakes/fake_display_settings.h"

namespace {

using displaymode::DevMode;
using displaymode::MODchangeRes;
using displaymode::roundToInt32;
using fakes::FakeDisplaySettings;
using fakes::FakeMode;

// The last index is included: 3 gives 0, 1, 2, 3, where 3 is the missing index of a list of three
// modes.
std::vector<int32_t> indexesUpTo(int32_t last) {
    std::vector<int32_t> v;
    for (int32_t i = 0; i <= last; ++i) v.push_back(i);
    return v;
}

// Each change walks the whole list from index 0 and stops at the first
// index the display does not have; only then is the change made.
TEST(MODchangeResTest, enumeratesFromZeroUpToTheFirstMissingIndexThenChangesOnce) {
    // With no modes at all, index 0 is still asked for and the change still goes out.
    for (size_t count : {size_t{0}, size_t{1}, size_t{3}, size_t{40}}) {
        SCOPED_TRACE(count);
        FakeDisplaySettings display;
        display.modes.assign(count, FakeMode{1024, 768, 24, 60});
        MODchangeRes module(display);
        module.changeResolution(800.0f, 600.0f);
        EXPECT_EQ(display.enumerated, indexesUpTo(static_cast<int32_t>(count)));
        ASSERT_EQ(display.changes.size(), 1u);
        EXPECT_EQ(display.log.back(), "change 800 600");
        // One line for each mode found, one for the index that was missing and one for the change:
        // 40 modes give 42 lines.
        EXPECT_EQ(display.log.size(), count + 2);
    }
}

TEST(MODchangeResTest, recordHoldsTheLastModeListedWithTheRequestedSize) {
    FakeDisplaySettings display;
    // The requested size stands in the middle of the list on purpose. Depth 8 and frequency 85 in
    // the result show that the module takes over the last mode listed and does not look for the
    // one that matches.
    display.modes = {{1280, 1024, 32, 75}, {800, 600, 16, 72}, {640, 480, 8, 85}};
    MODchangeRes module(display);
    module.changeResolution(800.0f, 600.0f);

    ASSERT_EQ(display.changes.size(), 1u);
    const DevMode& sent = display.changes[0].mode;
    EXPECT_EQ(display.changes[0].flags, 0u);
    EXPECT_EQ(sent.dmFields, 0x180000u);
    EXPECT_EQ(sent.dmPelsWidth, 800u);
    EXPECT_EQ(sent.dmPelsHeight, 600u);
    // Untouched by the module: what the last listed mode wrote.
    EXPECT_EQ(sent.dmBitsPerPel, 8u);
    EXPECT_EQ(sent.dmDisplayFrequency, 85u);
    EXPECT_STREQ(sent.dmDeviceName, "FAKE0");
    // The record is compared as a whole, so no field may differ between what was sent and what the
    // module still holds.
    EXPECT_EQ(std::memcmp(&sent, &module.devMode(), sizeof(DevMode)), 0);
}

// With an empty list nothing writes to the record before the change, so whatever the module does
// not set must still be zero.
TEST(MODchangeResTest, recordStartsAtZeroAndKeepsItsContentsBetweenCalls) {
    FakeDisplaySettings display;
    display.modes.clear();
    MODchangeRes module(display);
    module.changeResolution(640.0f, 480.0f);

    DevMode expected{};
    expected.dmFields = 0x180000;
    expected.dmPelsWidth = 640;
    expected.dmPelsHeight = 480;
    EXPECT_EQ(std::memcmp(&display.changes[0].mode, &expected, sizeof(DevMode)), 0);

    // A display that lists modes once and then none: the second change goes
    // out with what the first enumeration left in the record.
    display.modes = {{1024, 768, 24, 60}};
    module.changeResolution(800.0f, 600.0f);
    display.modes.clear();
    // This enumeration finds nothing and writes nothing, so depth 24 and frequency 60 are left
    // from the call before, while the size is overwritten with 0 x 0.
    module.restoreResolution(0, 0);
    const DevMode& last = display.changes.back().mode;
    EXPECT_EQ(last.dmBitsPerPel, 24u);
    EXPECT_EQ(last.dmDisplayFrequency, 60u);
    EXPECT_EQ(last.dmPelsWidth, 0u);
    EXPECT_EQ(last.dmPelsHeight, 0u);
    EXPECT_EQ(last.dmFields, 0x180000u);
}

// An exit without any change still enumerates and asks for 0 x 0, which
// leaves the display where it is; after a change it returns to the mode in
// force before the first change.
TEST(MODchangeResTest, restoreWithZeroAlwaysEnumeratesAndChanges) {
    FakeDisplaySettings display;
    MODchangeRes module(display);
    module.restoreResolution(0, 0);
    // The fake lists three modes by default, so index 3 is the one that ends the walk.
    EXPECT_EQ(display.log, (std::vector<std::string>{"enum 0", "enum 1", "enum 2", "enum 3", "change 0 0"}));
    EXPECT_EQ(display.changes[0].flags, 0u);
    EXPECT_EQ(display.currentWidth, 1024u);

    // Two changes in a row show that the way back leads to 1024 x 768, the mode before the first,
    // and not to 640 x 480, the one before the last. With the restore at the top this makes four
    // changes.
    module.changeResolution(640.0f, 480.0f);
    module.changeResolution(800.0f, 600.0f);
    EXPECT_EQ(display.currentWidth, 800u);
    module.restoreResolution(0, 0);
    EXPECT_EQ(display.currentWidth, 1024u);
    EXPECT_EQ(display.currentHeight, 768u);
    EXPECT_EQ(display.changes.size(), 4u);
}

// The restore takes whole numbers, so no rounding comes in, and a size other than 0 x 0 is sent on
// like a request.
TEST(MODchangeResTest, restoreTakesItsSizeAsItComes) {
    FakeDisplaySettings display;
    MODchangeRes module(display);
    module.restoreResolution(1024, 768);
    EXPECT_EQ(display.changes[0].mode.dmPelsWidth, 1024u);
    EXPECT_EQ(display.changes[0].mode.dmPelsHeight, 768u);
}

struct RoundCase {
    double value;
    int32_t expected;
};

// Halves go to the even neighbour: 800.5 down to 800, 801.5 up to 802, -2.5 to -2. Values beyond
// the range, infinities included, stop at its ends, and NaN gives 0; a plain cast of these would
// be undefined.
TEST(MODchangeResTest, roundsToNearestWithHalvesToEven) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    const RoundCase cases[] = {
        {800.0, 800},   {800.5, 800},         {801.5, 802},     {639.5, 640},     {640.49, 640},
        {640.51, 641},  {0.5, 0},             {-0.5, 0},        {-1.5, -2},       {-2.5, -2},
        {-97.6, -98},   {2147483646.5, 2147483646}, {1e20, kMax}, {-1e20, kMin},
        {std::numeric_limits<double>::infinity(), kMax}, {-std::numeric_limits<double>::infinity(), kMin},
        {std::nan(""), 0},
    };
    for (const RoundCase& c : cases) EXPECT_EQ(roundToInt32(c.value), c.expected) << c.value;
}

// Both sizes are exact in a float, so they are true halves. One must go down and the other up,
// which rounding halves in a fixed direction could not give.
TEST(MODchangeResTest, changeResolutionRoundsBothSizes) {
    FakeDisplaySettings display;
    MODchangeRes module(display);
    module.changeResolution(800.5f, 601.5f);
    EXPECT_EQ(display.changes[0].mode.dmPelsWidth, 800u);
    EXPECT_EQ(display.changes[0].mode.dmPelsHeight, 602u);
}

}  // namespace
