#include "sdl_sound.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

namespace platform {

namespace {

constexpr int kChannel = 0;

// SDL2_mixer and the forty-odd libraries it brings are loaded when the
// device opens, after the window shows, not when the program starts.
struct SdlLibrary {
    decltype(&::SDL_SetHint) setHint = nullptr;
    decltype(&::SDL_InitSubSystem) initSubSystem = nullptr;
    decltype(&::SDL_QuitSubSystem) quitSubSystem = nullptr;
    decltype(&::SDL_RWFromConstMem) rwFromConstMem = nullptr;
    decltype(&::Mix_OpenAudio) openAudio = nullptr;
    decltype(&::Mix_CloseAudio) closeAudio = nullptr;
    decltype(&::Mix_AllocateChannels) allocateChannels = nullptr;
    decltype(&::Mix_LoadWAV_RW) loadWav = nullptr;
    decltype(&::Mix_FreeChunk) freeChunk = nullptr;
    decltype(&::Mix_PlayChannelTimed) playChannel = nullptr;
    decltype(&::Mix_HaltChannel) haltChannel = nullptr;

    // Null when the library or one of its functions is missing.
    static const SdlLibrary* get() {
        static const SdlLibrary library = load();
        return library.haltChannel != nullptr ? &library : nullptr;
    }

private:
    template <typename F>
    static bool resolve(void* handle, const char* name, F& function) {
        function = reinterpret_cast<F>(::dlsym(handle, name));
        return function != nullptr;
    }
    static SdlLibrary load() {
        SdlLibrary l;
        void* mixer = ::dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
        void* sdl = ::dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
        if (mixer == nullptr || sdl == nullptr) return {};
        const bool all =
            resolve(sdl, "SDL_SetHint", l.setHint) &&
            resolve(sdl, "SDL_InitSubSystem", l.initSubSystem) &&
            resolve(sdl, "SDL_QuitSubSystem", l.quitSubSystem) &&
            resolve(sdl, "SDL_RWFromConstMem", l.rwFromConstMem) &&
            resolve(mixer, "Mix_OpenAudio", l.openAudio) &&
            resolve(mixer, "Mix_CloseAudio", l.closeAudio) &&
            resolve(mixer, "Mix_AllocateChannels", l.allocateChannels) &&
            resolve(mixer, "Mix_LoadWAV_RW", l.loadWav) &&
            resolve(mixer, "Mix_FreeChunk", l.freeChunk) &&
            resolve(mixer, "Mix_PlayChannelTimed", l.playChannel) &&
            resolve(mixer, "Mix_HaltChannel", l.haltChannel);
        return all ? l : SdlLibrary{};
    }
};

}  // namespace

SdlSound::SdlSound() = default;

void SdlSound::open() {
    if (tried_) return;
    tried_ = true;
    const SdlLibrary* sdl = SdlLibrary::get();
    if (sdl == nullptr) return;
    // SDL would otherwise take SIGINT and SIGTERM for itself, and the
    // program's own close request on them would never come.
    sdl->setHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (sdl->initSubSystem(SDL_INIT_AUDIO) != 0) return;
    if (sdl->openAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        sdl->quitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    sdl->allocateChannels(1);
    open_ = true;
}

SdlSound::~SdlSound() {
    if (!open_) return;
    const SdlLibrary* sdl = SdlLibrary::get();
    sdl->haltChannel(-1);
    for (auto& [key, chunk] : chunks_)
        if (chunk != nullptr) sdl->freeChunk(chunk);
    sdl->closeAudio();
    sdl->quitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlSound::chunkOf(const machine::Clip& clip) {
    const auto key = std::make_pair(clip.data(), clip.size());
    if (auto it = chunks_.find(key); it != chunks_.end()) return it->second;
    Mix_Chunk* chunk = nullptr;
    if (!clip.empty() && clip.size() <= static_cast<size_t>(INT32_MAX)) {
        const SdlLibrary* sdl = SdlLibrary::get();
        SDL_RWops* rw = sdl->rwFromConstMem(clip.data(), static_cast<int>(clip.size()));
        if (rw != nullptr) chunk = sdl->loadWav(rw, 1);
    }
    chunks_[key] = chunk;
    return chunk;
}

void SdlSound::playClip(const machine::Clip& clip) {
    open();
    if (!open_) return;
    SdlLibrary::get()->haltChannel(kChannel);
    if (Mix_Chunk* chunk = chunkOf(clip)) SdlLibrary::get()->playChannel(kChannel, chunk, 0, -1);
}

void SdlSound::stopSound() {
    if (open_) SdlLibrary::get()->haltChannel(kChannel);
}

}  // namespace platform
