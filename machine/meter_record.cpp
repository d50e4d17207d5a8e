#include "meter_record.h"

#include <cstddef>
#include <type_traits>
#include "machine_state.h"

namespace machine {

namespace {

// The record's one list of fields and their offsets; packing and unpacking
// both walk it.
template <class Record, class Visit>
void forEachField(Record& r, Visit visit) {
    visit(r.gamesPlayed, 0);
    visit(r.credit, 4);
    visit(r.totalWon, 8);
    visit(r.totalWagered, 12);
    visit(r.speedSetting, 16);
    visit(r.speedStep, 18);
    visit(r.totalInvested, 20);
}

// Conversions between unsigned images and signed fields are defined modulo
// 2^N since C++20, which is exactly two's complement.
template <class Field>
void putLittle(RecordBytes& out, std::size_t offset, Field value) {
    const auto image = static_cast<std::make_unsigned_t<Field>>(value);
    for (std::size_t i = 0; i < sizeof(Field); ++i) out[offset + i] = static_cast<uint8_t>(image >> (8 * i));
}

template <class Field>
Field getLittle(const RecordBytes& in, std::size_t offset) {
    std::make_unsigned_t<Field> image = 0;
    for (std::size_t i = 0; i < sizeof(Field); ++i)
        image = static_cast<std::make_unsigned_t<Field>>(image | (static_cast<uint32_t>(in[offset + i]) << (8 * i)));
    return static_cast<Field>(image);
}

}  // namespace

RecordBytes packMeterRecord(const MeterRecord& r) {
    RecordBytes out{};
    forEachField(r, [&out](auto field, std::size_t offset) { putLittle(out, offset, field); });
    return out;
}

MeterRecord unpackMeterRecord(const RecordBytes& in) {
    MeterRecord r;
    forEachField(r, [&in](auto& field, std::size_t offset) {
        field = getLittle<std::remove_reference_t<decltype(field)>>(in, offset);
    });
    return r;
}

MeterRecord meterRecordOf(const MachineState& state) { return static_cast<const MeterRecord&>(state); }

void loadMeterRecord(MachineState& state, const MeterRecord& record) { static_cast<MeterRecord&>(state) = record; }

}  // namespace machine
