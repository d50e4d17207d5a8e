#pragma once
// The game on the platform it plays on: the window tamblor and its toolkit,
// the sound, the embedded clips, the record file, the clock's random numbers
// and the X display's settings, and the form that hands the window's events
// to the game. The program is built from it, and so is every test or
// benchmark that runs the game as a player gets it. Members are built in the
// order they are declared, so the form, which reaches all the others, is
// built last and gone first.
#include <string>
#include "app/tamblor_form.h"
#include "machine/clock_random.h"
#include "machine/meter_file.h"
#include "platform/qt_resources.h"
#include "platform/qt_toolkit.h"
#include "platform/sdl_sound.h"
#include "platform/tamblor_window.h"
#include "platform/xrandr_display_settings.h"

struct RealGame {
    // The record lies at `recordPath`: by default "slotondrel.qzv" in the
    // working directory. Nothing is read or shown until the caller runs the
    // form's Load and shows the window.
    explicit RealGame(const std::string& recordPath = machine::kMeterFileName);

    platform::TamblorWindow window;
    platform::QtToolkit toolkit{window};
    platform::SdlSound sound;
    platform::QtResources resources;
    machine::MeterFile meterFile;
    machine::ClockRandom random;
    platform::XrandrDisplaySettings displaySettings;
    TamblorForm form{toolkit, sound, random, meterFile, resources, displaySettings};
};
