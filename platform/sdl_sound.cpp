#include "sdl_sound.h"

#include <SDL.h>
#include <dlfcn.h>
#include <algorithm>
#include <climits>
#include <cstring>
#include <vector>

namespace platform {

namespace {

// SDL2 and the libraries it brings are loaded when the device opens, after
// the window has been painted, not when the program starts.
struct SdlLibrary {
    decltype(&::SDL_SetHint) setHint = nullptr;
    decltype(&::SDL_InitSubSystem) initSubSystem = nullptr;
    decltype(&::SDL_QuitSubSystem) quitSubSystem = nullptr;
    decltype(&::SDL_OpenAudioDevice) openAudioDevice = nullptr;
    decltype(&::SDL_CloseAudioDevice) closeAudioDevice = nullptr;
    decltype(&::SDL_PauseAudioDevice) pauseAudioDevice = nullptr;
    decltype(&::SDL_LockAudioDevice) lockAudioDevice = nullptr;
    decltype(&::SDL_UnlockAudioDevice) unlockAudioDevice = nullptr;
    decltype(&::SDL_RWFromConstMem) rwFromConstMem = nullptr;
    decltype(&::SDL_LoadWAV_RW) loadWav = nullptr;
    decltype(&::SDL_FreeWAV) freeWav = nullptr;
    decltype(&::SDL_NewAudioStream) newStream = nullptr;
    decltype(&::SDL_AudioStreamPut) streamPut = nullptr;
    decltype(&::SDL_AudioStreamGet) streamGet = nullptr;
    decltype(&::SDL_AudioStreamFlush) streamFlush = nullptr;
    decltype(&::SDL_FreeAudioStream) freeStream = nullptr;

    // Null when the library or one of its functions is missing.
    static const SdlLibrary* get() {
        static const SdlLibrary library = load();
        return library.freeStream != nullptr ? &library : nullptr;
    }

private:
    template <typename F>
    static bool resolve(void* handle, const char* name, F& function) {
        function = reinterpret_cast<F>(::dlsym(handle, name));
        return function != nullptr;
    }
    static SdlLibrary load() {
        SdlLibrary l;
        void* sdl = ::dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
        if (sdl == nullptr) return {};
        const bool all = resolve(sdl, "SDL_SetHint", l.setHint) &&
                         resolve(sdl, "SDL_InitSubSystem", l.initSubSystem) &&
                         resolve(sdl, "SDL_QuitSubSystem", l.quitSubSystem) &&
                         resolve(sdl, "SDL_OpenAudioDevice", l.openAudioDevice) &&
                         resolve(sdl, "SDL_CloseAudioDevice", l.closeAudioDevice) &&
                         resolve(sdl, "SDL_PauseAudioDevice", l.pauseAudioDevice) &&
                         resolve(sdl, "SDL_LockAudioDevice", l.lockAudioDevice) &&
                         resolve(sdl, "SDL_UnlockAudioDevice", l.unlockAudioDevice) &&
                         resolve(sdl, "SDL_RWFromConstMem", l.rwFromConstMem) &&
                         resolve(sdl, "SDL_LoadWAV_RW", l.loadWav) &&
                         resolve(sdl, "SDL_FreeWAV", l.freeWav) &&
                         resolve(sdl, "SDL_NewAudioStream", l.newStream) &&
                         resolve(sdl, "SDL_AudioStreamPut", l.streamPut) &&
                         resolve(sdl, "SDL_AudioStreamGet", l.streamGet) &&
                         resolve(sdl, "SDL_AudioStreamFlush", l.streamFlush) &&
                         resolve(sdl, "SDL_FreeAudioStream", l.freeStream);
        return all ? l : SdlLibrary{};
    }
};

// Samples of the clip handed to the conversion at a time: small enough that
// a cut or a stop never waits on a long conversion, a multiple of every
// frame size a WAVE clip can have.
constexpr Uint32 kFeedBytes = 4096;

// SDL 2.26's conversion keeps back the last 512 frames of a clip whose rate
// it changes when its input ends on a whole piece, even once flushed: the
// clip is followed by this much silence, so that all of it is heard.
constexpr size_t kTailBytes = 4096;
const Uint8* silenceOf(SDL_AudioFormat format) {
    static const auto zero = [] { return std::vector<Uint8>(kTailBytes, 0); }();
    static const auto middle = [] { return std::vector<Uint8>(kTailBytes, 0x80); }();
    return (format == AUDIO_U8 ? middle : zero).data();
}

}  // namespace

struct SdlSound::Voice {
    Uint8* samples = nullptr;
    Uint32 length = 0;
    Uint32 fed = 0;
    const Uint8* tail = nullptr;  // silence in the clip's format
    bool tailFed = false;
    bool flushed = false;
    SDL_AudioStream* stream = nullptr;

    Voice() = default;
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice() {
        const SdlLibrary* sdl = SdlLibrary::get();
        if (stream != nullptr) sdl->freeStream(stream);
        if (samples != nullptr) sdl->freeWav(samples);
    }
};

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
    SDL_AudioSpec wanted{};
    wanted.freq = 44100;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 2;
    wanted.samples = 1024;
    wanted.callback = &SdlSound::fill;
    wanted.userdata = this;
    SDL_AudioSpec obtained{};
    device_ = sdl->openAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (device_ == 0) {
        sdl->quitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    deviceFormat_ = obtained.format;
    deviceChannels_ = obtained.channels;
    deviceRate_ = obtained.freq;
    silence_ = obtained.silence;
    sdl->pauseAudioDevice(device_, 0);
}

SdlSound::~SdlSound() {
    if (device_ == 0) return;
    const SdlLibrary* sdl = SdlLibrary::get();
    sdl->closeAudioDevice(device_);  // its thread has ended when this returns
    voice_.reset();
    sdl->quitSubSystem(SDL_INIT_AUDIO);
}

void SdlSound::fill(void* sound, uint8_t* out, int length) {
    auto& self = *static_cast<SdlSound*>(sound);
    const SdlLibrary* sdl = SdlLibrary::get();
    Voice* voice = self.voice_.get();
    int written = 0;
    while (voice != nullptr && written < length) {
        const int got = sdl->streamGet(voice->stream, out + written, length - written);
        if (got < 0) break;
        written += got;
        if (got > 0) continue;
        if (voice->fed < voice->length) {
            const Uint32 piece = std::min(kFeedBytes, voice->length - voice->fed);
            if (sdl->streamPut(voice->stream, voice->samples + voice->fed, static_cast<int>(piece)) != 0) break;
            voice->fed += piece;
        } else if (!voice->tailFed) {
            if (sdl->streamPut(voice->stream, voice->tail, static_cast<int>(kTailBytes)) != 0) break;
            voice->tailFed = true;
        } else if (!voice->flushed) {
            if (sdl->streamFlush(voice->stream) != 0) break;
            voice->flushed = true;
        } else {
            break;  // played to its end
        }
    }
    std::memset(out + written, self.silence_, static_cast<size_t>(length - written));
}

std::unique_ptr<SdlSound::Voice> SdlSound::decode(const machine::Clip& clip) const {
    if (clip.empty() || clip.size() > static_cast<size_t>(INT_MAX)) return nullptr;
    const SdlLibrary* sdl = SdlLibrary::get();
    SDL_RWops* bytes = sdl->rwFromConstMem(clip.data(), static_cast<int>(clip.size()));
    if (bytes == nullptr) return nullptr;
    auto voice = std::make_unique<Voice>();
    SDL_AudioSpec format{};
    if (sdl->loadWav(bytes, 1, &format, &voice->samples, &voice->length) == nullptr) return nullptr;
    voice->stream = sdl->newStream(format.format, format.channels, format.freq, deviceFormat_, deviceChannels_,
                                   deviceRate_);
    if (voice->stream == nullptr) return nullptr;
    voice->tail = silenceOf(format.format);
    return voice;
}

void SdlSound::replaceVoice(std::unique_ptr<Voice> next) {
    const SdlLibrary* sdl = SdlLibrary::get();
    sdl->lockAudioDevice(device_);
    voice_.swap(next);
    sdl->unlockAudioDevice(device_);
    // The clip cut off is released here, outside the device's lock.
}

void SdlSound::playClip(const machine::Clip& clip) {
    open();
    if (device_ == 0) return;
    replaceVoice(decode(clip));
}

void SdlSound::stopSound() {
    if (device_ != 0) replaceVoice(nullptr);
}

}  // namespace platform
