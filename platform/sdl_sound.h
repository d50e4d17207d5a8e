#pragma once
// machine::Sound on SDL2's audio device alone: one clip at a time, converted
// to the device's format as it plays, so a new clip cuts off the one playing
// and a stop silences it at once. Without an audio device, or for a clip that
// cannot be decoded, there is silence and the game goes on.
#include <cstdint>
#include <memory>
#include "machine/sound.h"

namespace platform {

class SdlSound : public machine::Sound {
public:
    // The audio device opens on open() or at the first clip, whichever comes
    // first, so that it does not hold up the window's first showing.
    SdlSound();
    ~SdlSound() override;
    void open();
    SdlSound(const SdlSound&) = delete;
    SdlSound& operator=(const SdlSound&) = delete;

    void playClip(const machine::Clip& clip) override;
    void stopSound() override;

    // False when no audio device could be opened.
    bool hasDevice() {
        open();
        return device_ != 0;
    }

private:
    // The clip playing: its samples as decoded, and their conversion to the
    // device's format, fed a piece at a time.
    struct Voice;
    // Fills the device's buffer; runs on the device's thread, under its lock.
    static void fill(void* sound, uint8_t* out, int length);
    // Null when the clip cannot be played.
    std::unique_ptr<Voice> decode(const machine::Clip& clip) const;
    // Puts `next` (null: silence) in place of the clip playing.
    void replaceVoice(std::unique_ptr<Voice> next);

    bool tried_ = false;
    uint32_t device_ = 0;
    // The device's format, once it is open.
    uint16_t deviceFormat_ = 0;
    uint8_t deviceChannels_ = 0;
    int deviceRate_ = 0;
    uint8_t silence_ = 0;
    std::unique_ptr<Voice> voice_;  // read by fill()
};

}  // namespace platform
