// Coins in, collect and the details box.
#include <cmath>
#include <string>
#include "details_message.h"
#include "meter_arithmetic.h"
#include "tamblor.h"

namespace machine {

namespace {

inline constexpr int32_t kCoinsPerPress = 20;

}  // namespace

int64_t returnedToPlayer(int32_t totalWon, int32_t totalWagered) {
    if (totalWagered == 0) return 0;
    // |won / wagered × 100| stays below 2^38, well inside int64.
    return static_cast<int64_t>(
        std::floor(static_cast<double>(totalWon) / static_cast<double>(totalWagered) * 100.0));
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

void Tamblor::COINSIN_Click() {
    Toolkit& ui = services_.toolkit;
    ui.setVisible(Label::pannomoney, false);
    // A press whose sum would leave the 32-bit range (only a record written
    // elsewhere can come that near) is refused whole, so credit and
    // totalInvested move together or not at all.
    if (!meterOverflows(state_.credit, kCoinsPerPress) && !meterOverflows(state_.totalInvested, kCoinsPerPress)) {
        state_.credit += kCoinsPerPress;
        state_.totalInvested += kCoinsPerPress;
    }
    ui.setCaption(Label::PANELBANK, std::to_string(state_.credit));
    feed(ShutdownEvent::recordChanged);
}

void Tamblor::mnuzerocredit_Click() {
    // A collect would lower the credit that a running spin has staked from.
    if (spinRunning()) return;
    // Refused whole when totalInvested - credit would leave the 32-bit
    // range, as for the coins: the credit stays to be collected.
    if (meterOverflows(state_.totalInvested, -static_cast<int64_t>(state_.credit))) return;
    state_.totalInvested -= state_.credit;
    state_.credit = 0;
    services_.toolkit.setCaption(Label::PANELBANK, std::to_string(state_.credit));
    feed(ShutdownEvent::recordChanged);
}

void Tamblor::mnudetails_Click() {
    if (state_.gamesPlayed == 0 || !boxesMayWait()) return;
    services_.toolkit.messageBox(detailsMessage(state_), std::string(kDetailsTitle));
}

}  // namespace machine
