#pragma once
// The game wired to the recording fakes, with the helpers the play tests
// share: a record to start from, stops that give a chosen result. A test that
// needs its own random source or toolkit names its type; everything else
// stays the same fake.
#include <array>
#include <functional>
#include <utility>
#include "machine/evaluation.h"
#include "machine/meter_record.h"
#include "machine/reel_draw.h"
#include "machine/tamblor.h"
#include "tests/fakes/fake_services.h"
#include "tests/fakes/fake_toolkit.h"

namespace fakes {

using Stops = std::array<int, 5>;

// The state that five stops record, before any evaluation.
inline machine::MachineState drawnState(const Stops& stops) {
    machine::MachineState s;
    for (int reel = 1; reel <= machine::kReels; ++reel) recordReel(s, reel, stops[static_cast<size_t>(reel - 1)]);
    return s;
}

// The unit win (before the multiplier) that five stops give at a betCost.
inline float unitWinOf(const Stops& stops, int16_t betCost = 25) {
    machine::MachineState s = drawnState(stops);
    return machine::evaluateSpin(s, betCost).spinWin;
}

// The first stops, in counting order, that satisfy `wanted`; all 0 when none does.
inline Stops firstStops(const std::function<bool(const Stops&)>& wanted) {
    for (int a = 1; a <= 22; ++a)
        for (int b = 1; b <= 22; ++b)
            for (int c = 1; c <= 22; ++c)
                for (int d = 1; d <= 22; ++d)
                    for (int e = 1; e <= 22; ++e) {
                        const Stops s{a, b, c, d, e};
                        if (wanted(s)) return s;
                    }
    return {0, 0, 0, 0, 0};
}

// The first stops, in counting order, whose unit win satisfies `wanted`.
inline Stops findStops(const std::function<bool(float)>& wanted, int16_t betCost = 25) {
    return firstStops([&](const Stops& s) { return wanted(unitWinOf(s, betCost)); });
}

inline const Stops& noWinStops() {
    static const Stops stops = findStops([](float w) { return w == 0.0f; });
    return stops;
}

template <class Random = FakeRandom, class Ui = FakeToolkit>
struct PlayRigWith {
    // The arguments, if any, construct the random source.
    template <class... RandomArgs>
    explicit PlayRigWith(RandomArgs&&... randomArgs) : random(std::forward<RandomArgs>(randomArgs)...) {}
    // The game holds references to the fakes beside it.
    PlayRigWith(const PlayRigWith&) = delete;
    PlayRigWith& operator=(const PlayRigWith&) = delete;

    Ui ui;
    FakeSound sound;
    Random random;
    FakeStatsFile file;
    FakeResources resources;
    int restores = 0;
    int writesAtRestore = -1, stopsAtRestore = -1;  // what had happened when the display was restored
    machine::Tamblor game{{ui, sound, random, file, resources, [this] {
                               ++restores;
                               writesAtRestore = file.writes;
                               stopsAtRestore = sound.stops;
                               ui.log.push_back("restore resolution");
                           }}};

    machine::MachineState& state() { return game.state(); }
    const machine::MachineState& state() const { return game.state(); }

    void setRecord(const machine::MeterRecord& record) {
        auto bytes = machine::packMeterRecord(record);
        file.bytes.assign(bytes.begin(), bytes.end());
    }
    // Starts the game from a record; the logs then begin after start-up.
    void startFrom(const machine::MeterRecord& record) {
        setRecord(record);
        game.Form_Load();
        ui.log.clear();
        sound.log.clear();
        sound.played.clear();
    }
    // Starts the game from a record with a chosen speed and the given credit.
    void start(int32_t credit = 1000, int16_t speedSetting = 2, int16_t speedStep = 300) {
        machine::MeterRecord r;
        r.credit = credit;
        r.totalInvested = credit;
        r.speedSetting = speedSetting;
        r.speedStep = speedStep;
        startFrom(r);
    }
    // Starts as a first run does, without a record, then chooses the fastest
    // speed on the slider. The slider reports a change only when its value
    // changes, so the knob goes to 3 and back to 2, where it stood.
    void startFirstRunAtTheFastestSpeed() {
        game.Form_Load();
        ui.slider = 3;
        game.Slider1_Change();
        ui.slider = 2;
        game.Slider1_Change();
    }
    void queue(const Stops& stops) {
        for (int s : stops) random.queueStop(s);
    }
};

using PlayRig = PlayRigWith<>;

}  // namespace fakes
