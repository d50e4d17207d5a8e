#pragma once
// Fakes of the sound, the random source, the statistics file and the
// resources.
#include <deque>
#include <stdexcept>
#include <string>
#include <vector>
#include "machine/random_source.h"
#include "machine/resources.h"
#include "machine/sound.h"
#include "machine/stats_file.h"

namespace fakes {

class FakeSound : public machine::Sound {
public:
    std::vector<const machine::Clip*> played;  // every clip passed to playClip, in order
    int stops = 0;
    std::vector<std::string> log;  // "play <first bytes as name>" / "stop"

    void playClip(const machine::Clip& clip) override {
        played.push_back(&clip);
        log.push_back("play " + std::string(clip.begin(), clip.end()));
    }
    void stopSound() override {
        ++stops;
        log.push_back("stop");
    }
};

// Scripted values for next(); once they run out it returns `fallback`.
class FakeRandom : public machine::RandomSource {
public:
    std::deque<float> values;
    float fallback = 0.0f;
    int reseeds = 0;
    int draws = 0;

    void reseed() override { ++reseeds; }
    float next() override {
        ++draws;
        if (values.empty()) return fallback;
        float v = values.front();
        values.pop_front();
        return v;
    }
    // Queues the value that makes a reel stop at stop 1..22.
    void queueStop(int stop) { values.push_back((static_cast<float>(stop) - 0.5f) / 22.0f); }
    void queueStops(std::initializer_list<int> stops) {
        for (int s : stops) queueStop(s);
    }
};

// An in-memory statistics file with the real file's semantics: read gives
// the bytes held followed by zeros; write replaces bytes 0..23.
class FakeStatsFile : public machine::StatsFile {
public:
    std::vector<uint8_t> bytes;
    bool exists = false;
    bool failRead = false, failWrite = false;
    bool inUse = false;  // another copy holds the record
    int reads = 0, writes = 0;

    machine::RecordBytes read() override {
        ++reads;
        if (inUse) throw machine::StatsFileInUse("slotondrel.qzv");
        if (failRead) throw machine::StatsFileError("slotondrel.qzv: Permission denied");
        exists = true;
        machine::RecordBytes r{};
        for (size_t i = 0; i < r.size() && i < bytes.size(); ++i) r[i] = bytes[i];
        return r;
    }
    void write(const machine::RecordBytes& record) override {
        ++writes;
        if (failWrite) throw machine::StatsFileError("slotondrel.qzv: cannot write: No space left on device");
        exists = true;
        if (bytes.size() < record.size()) bytes.resize(record.size());
        for (size_t i = 0; i < record.size(); ++i) bytes[i] = record[i];
    }
};

// Each clip holds its own resource name as bytes, so tests can tell them apart.
class FakeResources : public machine::Resources {
public:
    std::vector<std::string> loaded;
    machine::Clip wave(const std::string& name) override {
        loaded.push_back(name);
        return machine::Clip(name.begin(), name.end());
    }
};

}  // namespace fakes
