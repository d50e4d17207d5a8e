#pragma once
// The display settings of the X display the program runs on, through XRandR.
// Modes are those of one output (the primary one when it is lit, else the
// first connected output that drives a CRTC). Every failure is quiet: without
// an X display, without XRandR 1.2, or when the server refuses, nothing
// changes and the game goes on.
#include <cstdint>
#include <memory>
#include "displaymode/display_settings.h"

namespace platform {

class XrandrDisplaySettings : public displaymode::DisplaySettings {
public:
    // Results of changeDisplaySettings.
    static constexpr int32_t kChangeSuccessful = 0;
    static constexpr int32_t kChangeFailed = -1;   // no display, no XRandR, or the server refused
    static constexpr int32_t kChangeBadMode = -2;  // the output has no mode of that size

    // displayName nullptr: the display that DISPLAY names. The connection is
    // opened at the first call and kept until destruction.
    explicit XrandrDisplaySettings(const char* displayName = nullptr);
    ~XrandrDisplaySettings() override;
    XrandrDisplaySettings(const XrandrDisplaySettings&) = delete;
    XrandrDisplaySettings& operator=(const XrandrDisplaySettings&) = delete;

    // Index 0 reads the output's modes afresh; later indexes read that list.
    bool enumDisplaySettings(int32_t modeIndex, displaymode::DevMode& mode) override;
    // Only flags 0 (a change for this run) is known; other flags fail. The
    // mode and the screen size in force at the first change are remembered,
    // and a record of 0 x 0 pixels returns to them.
    int32_t changeDisplaySettings(const displaymode::DevMode& mode, uint32_t flags) override;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace platform
