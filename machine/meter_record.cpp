#include "meter_record.h"

#include <cstddef>

namespace machine {

namespace {

void putLittle(RecordBytes& out, std::size_t offset, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out[offset + static_cast<std::size_t>(i)] = static_cast<uint8_t>(value >> (8 * i));
}

uint32_t getLittle(const RecordBytes& in, std::size_t offset, int bytes) {
    uint32_t value = 0;
    for (int i = 0; i < bytes; ++i)
        value |= static_cast<uint32_t>(in[offset + static_cast<std::size_t>(i)]) << (8 * i);
    return value;
}

// Conversions between unsigned images and signed fields are defined modulo
// 2^N since C++20, which is exactly two's complement.
void put32(RecordBytes& out, std::size_t offset, int32_t v) { putLittle(out, offset, static_cast<uint32_t>(v), 4); }
void put16(RecordBytes& out, std::size_t offset, int16_t v) {
    putLittle(out, offset, static_cast<uint16_t>(v), 2);
}
int32_t get32(const RecordBytes& in, std::size_t offset) { return static_cast<int32_t>(getLittle(in, offset, 4)); }
int16_t get16(const RecordBytes& in, std::size_t offset) {
    return static_cast<int16_t>(static_cast<uint16_t>(getLittle(in, offset, 2)));
}

}  // namespace

RecordBytes packMeterRecord(const MeterRecord& r) {
    RecordBytes out{};
    put32(out, 0, r.gamesPlayed);
    put32(out, 4, r.credit);
    put32(out, 8, r.totalWon);
    put32(out, 12, r.totalWagered);
    put16(out, 16, r.speedSetting);
    put16(out, 18, r.speedStep);
    put32(out, 20, r.totalInvested);
    return out;
}

MeterRecord unpackMeterRecord(const RecordBytes& in) {
    MeterRecord r;
    r.gamesPlayed = get32(in, 0);
    r.credit = get32(in, 4);
    r.totalWon = get32(in, 8);
    r.totalWagered = get32(in, 12);
    r.speedSetting = get16(in, 16);
    r.speedStep = get16(in, 18);
    r.totalInvested = get32(in, 20);
    return r;
}

MeterRecord meterRecordOf(const MachineState& s) {
    return {s.gamesPlayed, s.credit, s.totalWon, s.totalWagered, s.speedSetting, s.speedStep, s.totalInvested};
}

void loadMeterRecord(MachineState& s, const MeterRecord& r) {
    s.gamesPlayed = r.gamesPlayed;
    s.credit = r.credit;
    s.totalWon = r.totalWon;
    s.totalWagered = r.totalWagered;
    s.speedSetting = r.speedSetting;
    s.speedStep = r.speedStep;
    s.totalInvested = r.totalInvested;
}

}  // namespace machine
