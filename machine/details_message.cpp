#include "details_message.h"

#include <cmath>
#include "meter_arithmetic.h"

namespace machine {

int64_t returnedToPlayer(int32_t totalWon, int32_t totalWagered) {
    if (totalWagered == 0) return 0;
    // |won / wagered × 100| stays below 2^38, well inside int64.
    return static_cast<int64_t>(std::floor(returnPercent(totalWon, totalWagered)));
}

std::string detailsMessage(const MachineState& s) {
    const std::string indent(25, ' ');
    const char cr = '\r';
    std::string text;
    auto line = [&](std::string_view label, const std::string& value) {
        text += indent;
        text += label;
        text += value;
        text += cr;
    };
    // The net result is shown exactly: formed in 64 bits it cannot overflow
    // whatever the two meters hold.
    const int64_t net = static_cast<int64_t>(s.credit) - static_cast<int64_t>(s.totalInvested);
    line("This program tries to return 90% to the player", "");
    line("Games played        ", std::to_string(s.gamesPlayed));
    line("Total wagered      $", std::to_string(s.totalWagered));
    line("Total Won          $", std::to_string(s.totalWon));
    line("Winning/Losing     $", std::to_string(net));
    line("Returned to player    %", std::to_string(returnedToPlayer(s.totalWon, s.totalWagered)));
    line("Total Invested    $", std::to_string(s.totalInvested));
    return text;
}

}  // namespace machine
