#include "sdl_sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace platform {

namespace {
constexpr int kChannel = 0;
}

SdlSound::SdlSound() = default;

void SdlSound::open() {
    if (tried_) return;
    tried_ = true;
    // SDL would otherwise take SIGINT and SIGTERM for itself, and the
    // program's own close request on them would never come.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(1);
    open_ = true;
}

SdlSound::~SdlSound() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    for (auto& [key, chunk] : chunks_)
        if (chunk != nullptr) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlSound::chunkOf(const machine::Clip& clip) {
    const auto key = std::make_pair(clip.data(), clip.size());
    if (auto it = chunks_.find(key); it != chunks_.end()) return it->second;
    Mix_Chunk* chunk = nullptr;
    if (!clip.empty() && clip.size() <= static_cast<size_t>(INT32_MAX)) {
        SDL_RWops* rw = SDL_RWFromConstMem(clip.data(), static_cast<int>(clip.size()));
        if (rw != nullptr) chunk = Mix_LoadWAV_RW(rw, 1);
    }
    chunks_[key] = chunk;
    return chunk;
}

void SdlSound::playClip(const machine::Clip& clip) {
    open();
    if (!open_) return;
    Mix_HaltChannel(kChannel);
    if (Mix_Chunk* chunk = chunkOf(clip)) Mix_PlayChannel(kChannel, chunk, 0);
}

void SdlSound::stopSound() {
    if (open_) Mix_HaltChannel(kChannel);
}

}  // namespace platform
