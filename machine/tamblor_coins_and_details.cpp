// Coins in, collect and the details box.
#include <string>
#include "details_message.h"
#include "meter_arithmetic.h"
#include "tamblor.h"

namespace machine {

namespace {

inline constexpr int32_t kCoinsPerPress = 20;

}  // namespace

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
