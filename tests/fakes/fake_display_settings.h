#pragma once
// A display with a fixed list of modes that records every call. A change to
// a listed size takes effect; 0 x 0 returns to the mode in force before the
// first change; any other size leaves the display as it is.
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>
#include "displaymode/display_settings.h"

namespace fakes {

struct FakeMode {
    uint32_t width, height, bitsPerPel, frequency;
};

class FakeDisplaySettings : public displaymode::DisplaySettings {
public:
    static constexpr int32_t kBadMode = -2;  // the size is not among the modes
    std::vector<FakeMode> modes{{1024, 768, 32, 60}, {800, 600, 32, 60}, {640, 480, 32, 60}};
    uint32_t currentWidth = 1024, currentHeight = 768;

    struct Change {
        displaymode::DevMode mode;
        uint32_t flags;
    };
    std::vector<int32_t> enumerated;  // every index asked for, in order
    std::vector<Change> changes;
    std::vector<std::string> log;     // "enum 0", "change 800 600"
    std::function<void()> onChange;  // runs once a change has been applied

    bool enumDisplaySettings(int32_t modeIndex, displaymode::DevMode& mode) override {
        enumerated.push_back(modeIndex);
        log.push_back("enum " + std::to_string(modeIndex));
        if (modeIndex < 0 || static_cast<size_t>(modeIndex) >= modes.size()) return false;
        const FakeMode& m = modes[static_cast<size_t>(modeIndex)];
        std::memset(mode.dmDeviceName, 0, sizeof mode.dmDeviceName);
        std::strncpy(mode.dmDeviceName, "FAKE0", sizeof mode.dmDeviceName - 1);
        mode.dmSize = sizeof(displaymode::DevMode);
        mode.dmFields = displaymode::kDmBitsPerPel | displaymode::kDmPelsWidth |
                        displaymode::kDmPelsHeight | displaymode::kDmDisplayFrequency;
        mode.dmBitsPerPel = m.bitsPerPel;
        mode.dmPelsWidth = m.width;
        mode.dmPelsHeight = m.height;
        mode.dmDisplayFrequency = m.frequency;
        return true;
    }

    int32_t changeDisplaySettings(const displaymode::DevMode& mode, uint32_t flags) override {
        changes.push_back({mode, flags});
        log.push_back("change " + std::to_string(mode.dmPelsWidth) + " " + std::to_string(mode.dmPelsHeight));
        int32_t result = apply(mode.dmPelsWidth, mode.dmPelsHeight);
        if (onChange) onChange();
        return result;
    }

private:
    int32_t apply(uint32_t width, uint32_t height) {
        if (width == 0 && height == 0) {
            if (changed_) {
                currentWidth = originalWidth_;
                currentHeight = originalHeight_;
                changed_ = false;
            }
            return 0;
        }
        for (const FakeMode& m : modes) {
            if (m.width == width && m.height == height) {
                if (!changed_) {
                    originalWidth_ = currentWidth;
                    originalHeight_ = currentHeight;
                    changed_ = true;
                }
                currentWidth = width;
                currentHeight = height;
                return 0;
            }
        }
        return kBadMode;
    }

    bool changed_ = false;
    uint32_t originalWidth_ = 0, originalHeight_ = 0;
};

}  // namespace fakes
