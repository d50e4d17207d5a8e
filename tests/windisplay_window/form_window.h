#pragma once
// The form in the real window, on the fakes, with the win display's timers
// held back by a TimerGate: the rig of the window tests and the window's
// benchmarks.
#include <chrono>
#include <cstdint>
#include "app/tamblor_form.h"
#include "machine/meter_record.h"
#include "platform/qt_toolkit.h"
#include "platform/tamblor_window.h"
#include "tests/fakes/fake_display_settings.h"
#include "tests/fakes/fake_services.h"
#include "timer_gate.h"

namespace wintest {

// A record with a speed chosen (no first-run prompt) and a lifetime return
// far below the payout control's limit (no win is voided): `credit` coins,
// a thousand times as much wagered over forty games a coin.
inline machine::MeterRecord playableRecord(int32_t credit) {
    machine::MeterRecord r;
    r.credit = credit;
    r.totalInvested = credit;
    r.totalWagered = credit * 1000;
    r.gamesPlayed = credit * 40;
    r.speedSetting = 2;
    r.speedStep = 300;
    return r;
}

struct FormWindow {
    platform::TamblorWindow window;
    platform::QtToolkit toolkit{window};
    fakes::FakeSound sound;
    fakes::FakeRandom random;
    fakes::FakeStatsFile file;
    fakes::FakeResources resources;
    fakes::FakeDisplaySettings displaySettings;
    TamblorForm form{toolkit, sound, random, file, resources, displaySettings};
    TimerGate gate{window};

    // Loads the form from `record` and shows the window.
    explicit FormWindow(const machine::MeterRecord& record) {
        const auto bytes = machine::packMeterRecord(record);
        file.bytes.assign(bytes.begin(), bytes.end());
        toolkit.connectEvents(form);
        toolkit.setReelMovePresentation(std::chrono::microseconds(0));
        form.Form_Load();
        window.show();
    }
};

}  // namespace wintest
