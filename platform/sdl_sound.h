#pragma once
// machine::Sound on SDL2_mixer: one channel, so a new clip cuts off the one
// playing. Without an audio device, or for a clip that cannot be decoded,
// there is silence and the game goes on.
#include <cstddef>
#include <cstdint>
#include <map>
#include <utility>
#include "machine/sound.h"

struct Mix_Chunk;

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
        return open_;
    }

private:
    Mix_Chunk* chunkOf(const machine::Clip& clip);

    bool tried_ = false;
    bool open_ = false;
    // Decoded once per clip: keyed by the clip's bytes' address and size,
    // which stay put while the window lives. nullptr: cannot play.
    std::map<std::pair<const uint8_t*, size_t>, Mix_Chunk*> chunks_;
};

}  // namespace platform
