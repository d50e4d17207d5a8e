#pragma once
// The statistics record: 24 bytes, little-endian two's complement, no header
// and no gap. Every field is copied unchanged in both directions; nothing is
// validated, so a record written elsewhere comes back out as it went in.
#include <cstdint>
#include "stats_file.h"

namespace machine {

// The part of the game state that the record keeps; MachineState holds it
// as its base, so the record and the state name each field once.
struct MeterRecord {
    // Meters: counts of coins (games for gamesPlayed).
    int32_t gamesPlayed = 0;    // offset 0
    int32_t credit = 0;         // offset 4
    int32_t totalWon = 0;       // offset 8
    int32_t totalWagered = 0;   // offset 12
    int16_t speedSetting = 0;   // offset 16; 0 = never chosen, else 2..7
    int16_t speedStep = 0;      // offset 18; 300 .. 150 from the speed table, 0 before a choice
    int32_t totalInvested = 0;  // offset 20
    bool operator==(const MeterRecord&) const = default;
};

RecordBytes packMeterRecord(const MeterRecord& record);
MeterRecord unpackMeterRecord(const RecordBytes& bytes);

struct MachineState;
MeterRecord meterRecordOf(const MachineState& state);
void loadMeterRecord(MachineState& state, const MeterRecord& record);

}  // namespace machine
