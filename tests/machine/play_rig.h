#pragma once
// The game wired to the recording fakes, with the helpers the play tests
// share: a record to start from, stops that give a chosen result.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include "machine/evaluation.h"
#include "machine/meter_record.h"
#include "machine/reel_draw.h"
#include "machine/tamblor.h"
#include "tests/fakes/fake_services.h"
#include "tests/fakes/fake_toolkit.h"

namespace playtest {

using Stops = std::array<int, 5>;

// The unit win (before the multiplier) that five stops give at a betCost.
inline float unitWinOf(const Stops& stops, int16_t betCost = 25) {
    machine::MachineState s;
    for (int reel = 1; reel <= machine::kReels; ++reel) recordReel(s, reel, stops[static_cast<size_t>(reel - 1)]);
    return machine::evaluateSpin(s, betCost).spinWin;
}

// The first stops, in counting order, whose unit win satisfies `wanted`.
inline Stops findStops(const std::function<bool(float)>& wanted, int16_t betCost = 25) {
    for (int a = 1; a <= 22; ++a)
        for (int b = 1; b <= 22; ++b)
            for (int c = 1; c <= 22; ++c)
                for (int d = 1; d <= 22; ++d)
                    for (int e = 1; e <= 22; ++e) {
                        Stops s{a, b, c, d, e};
                        if (wanted(unitWinOf(s, betCost))) return s;
                    }
    return {0, 0, 0, 0, 0};
}

inline const Stops& noWinStops() {
    static const Stops stops = findStops([](float w) { return w == 0.0f; });
    return stops;
}

struct PlayRig {
    fakes::FakeToolkit ui;
    fakes::FakeSound sound;
    fakes::FakeRandom random;
    fakes::FakeStatsFile file;
    fakes::FakeResources resources;
    int restores = 0;
    int writesAtRestore = -1, stopsAtRestore = -1;  // what had happened when the display was restored
    machine::Tamblor game{{ui, sound, random, file, resources, [this] {
                               ++restores;
                               writesAtRestore = file.writes;
                               stopsAtRestore = sound.stops;
                               ui.log.push_back("restore resolution");
                           }}};

    machine::MachineState& state() { return game.state(); }

    void setRecord(const machine::MeterRecord& record) {
        auto bytes = machine::packMeterRecord(record);
        file.bytes.assign(bytes.begin(), bytes.end());
    }
    // Starts the game from a record with a chosen speed and the given credit.
    void start(int32_t credit = 1000, int16_t speedSetting = 2, int16_t speedStep = 300) {
        machine::MeterRecord r;
        r.credit = credit;
        r.totalInvested = credit;
        r.speedSetting = speedSetting;
        r.speedStep = speedStep;
        setRecord(r);
        game.Form_Load();
        ui.log.clear();
        sound.log.clear();
        sound.played.clear();
    }
    void queue(const Stops& stops) {
        for (int s : stops) random.queueStop(s);
    }
    // The clip that was played, by its resource name.
    static std::string name(const machine::Clip* clip) { return std::string(clip->begin(), clip->end()); }
};

}  // namespace playtest
