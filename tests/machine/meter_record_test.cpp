// The 24-byte record: layout, byte order and sign, both directions.
#include <gtest/gtest.h>

#include <climits>
#include "machine/meter_record.h"

namespace {

using machine::MeterRecord;
using machine::RecordBytes;

TEST(MeterRecord, fieldsStandAtTheirOffsetsLittleEndian) {
    MeterRecord r{0x04030201, -2, 0x0C0B0A09, INT_MIN, 0x1211, -32768, 0x18171615};
    const RecordBytes b = machine::packMeterRecord(r);
    const RecordBytes expected{0x01, 0x02, 0x03, 0x04, 0xFE, 0xFF, 0xFF, 0xFF, 0x09, 0x0A, 0x0B, 0x0C,
                               0x00, 0x00, 0x00, 0x80, 0x11, 0x12, 0x00, 0x80, 0x15, 0x16, 0x17, 0x18};
    EXPECT_EQ(b, expected);
    EXPECT_EQ(machine::unpackMeterRecord(b), r);
}

// Any 24 bytes come back out as they went in.
TEST(MeterRecord, everyByteImageSurvivesTheRoundTrip) {
    RecordBytes b{};
    for (int seed = 0; seed < 256; ++seed) {
        for (size_t i = 0; i < b.size(); ++i) b[i] = static_cast<uint8_t>(seed * 31 + static_cast<int>(i) * 97);
        ASSERT_EQ(machine::packMeterRecord(machine::unpackMeterRecord(b)), b) << seed;
    }
}

}  // namespace
