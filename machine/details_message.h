#pragma once
// The text of the details box and the figures it shows.
#include <cstdint>
#include <string>
#include <string_view>
#include "machine_state.h"

namespace machine {

inline constexpr std::string_view kDetailsTitle = "                               DETAILS";

// floor(totalWon / totalWagered × 100) in double precision, the quotient
// first. A record with nothing wagered has no ratio: it gives 0.
int64_t returnedToPlayer(int32_t totalWon, int32_t totalWagered);

// Seven lines, each 25 spaces, a label, its value and a carriage return
// (character 13, no line feed).
std::string detailsMessage(const MachineState& state);

}  // namespace machine
