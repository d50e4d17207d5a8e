#pragma once
// A strict reader of RIFF WAVE images, written apart from the writer so the
// tests check the bytes, not the writer's own idea of them.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace wavetest {

struct Wave {
    uint16_t formatTag = 0;
    uint16_t channels = 0;
    uint32_t sampleRate = 0;
    uint32_t byteRate = 0;
    uint16_t blockAlign = 0;
    uint16_t bitsPerSample = 0;
    std::vector<uint8_t> data;
};

inline uint32_t le(const std::vector<uint8_t>& b, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | b[at + static_cast<size_t>(i)];
    return v;
}

// The image parsed, or the reason it is not a complete RIFF WAVE image.
inline std::optional<Wave> parse(const std::vector<uint8_t>& b, std::string& why) {
    auto tag = [&](size_t at) { return std::string(b.begin() + static_cast<long>(at), b.begin() + static_cast<long>(at) + 4); };
    if (b.size() < 12 || tag(0) != "RIFF" || tag(8) != "WAVE") return why = "no RIFF WAVE header", std::nullopt;
    if (le(b, 4, 4) + 8 != b.size()) return why = "RIFF size does not match the image", std::nullopt;
    Wave w;
    bool haveFormat = false, haveData = false;
    for (size_t at = 12; at < b.size();) {
        if (at + 8 > b.size()) return why = "truncated chunk header", std::nullopt;
        const std::string id = tag(at);
        const uint32_t size = le(b, at + 4, 4);
        if (at + 8 + size > b.size()) return why = "chunk " + id + " runs past the end", std::nullopt;
        if (id == "fmt ") {
            if (size < 16) return why = "short fmt chunk", std::nullopt;
            w.formatTag = static_cast<uint16_t>(le(b, at + 8, 2));
            w.channels = static_cast<uint16_t>(le(b, at + 10, 2));
            w.sampleRate = le(b, at + 12, 4);
            w.byteRate = le(b, at + 16, 4);
            w.blockAlign = static_cast<uint16_t>(le(b, at + 20, 2));
            w.bitsPerSample = static_cast<uint16_t>(le(b, at + 22, 2));
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat) return why = "data before fmt", std::nullopt;
            w.data.assign(b.begin() + static_cast<long>(at + 8), b.begin() + static_cast<long>(at + 8 + size));
            haveData = true;
        }
        at += 8 + size + (size % 2);  // chunks are padded to an even size
    }
    if (!haveFormat || !haveData) return why = "missing fmt or data chunk", std::nullopt;
    return w;
}

}  // namespace wavetest
