#include "assets/clip_score.h"
#include <cmath>
#include <sstream>
#include <stdexcept>

namespace clipscore {

// Counts semitones so that A4 is 69: octave 4 gives (4 + 1) * 12 = 60, plus 9 for A. Bb3 is 48 +
// 11 - 1 = 58, eleven semitones lower, about 233 Hz.
double pitchFrequency(const std::string& name) {
    static constexpr int kSemitone[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G')
        throw ParseError{0, "bad pitch '" + name + "'"};
    int semitone = kSemitone[name[0] - 'A'];
    size_t i = 1;
    if (name[i] == '#') {
        ++semitone;
        ++i;
    } else if (name[i] == 'b') {
        --semitone;
        ++i;
    }
    // One digit must be left and nothing after it. For "A#" the length test fails first, so
    // name[i] is not read past the end.
    if (i + 1 != name.size() || name[i] < '0' || name[i] > '8')
        throw ParseError{0, "bad pitch '" + name + "'"};
    const int octave = name[i] - '0';
    const int midi = (octave + 1) * 12 + semitone;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

namespace {

Voice voiceNamed(const std::string& name) {
    static const std::pair<const char*, Voice> kVoices[] = {
        {"piano", Voice::piano},     {"harp", Voice::harp},       {"strings", Voice::strings},
        {"brass", Voice::brass},     {"celesta", Voice::celesta}, {"timpani", Voice::timpani},
        {"click", Voice::click},     {"whoosh", Voice::whoosh}};
    for (const auto& [n, v] : kVoices)
        if (name == n) return v;
    throw ParseError{0, "unknown voice '" + name + "'"};
}

double number(std::istringstream& words, const std::string& what) {
    double value = 0;
    if (!(words >> value) || !std::isfinite(value)) throw ParseError{0, what + " needs a number"};
    return value;
}

}  // namespace

std::vector<Clip> parseScore(std::istream& in) {
    std::vector<Clip> clips;
    Clip* clip = nullptr;
    Voice voice = Voice::piano;
    double cursor = 0, beat = 0.25, volume = 0.8, pan = 0, ring = 1;
    std::string line;
    int lineNumber = 0;
    while (std::getline(in, line)) {
        ++lineNumber;
        // A comment starts at a '#' that begins a word ('F#5' is a pitch).
        for (size_t i = 0; i < line.size(); ++i)
            if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) {
                line.erase(i);
                break;
            }
        std::istringstream words(line);
        std::string command;
        if (!(words >> command)) continue;
        try {
            if (command == "clip") {
                // This also keeps `clip` valid: emplace_back may move the clips, and no pointer
                // into the vector is held then because `end` cleared it.
                if (clip) throw ParseError{0, "clip before the previous clip's end"};
                clips.emplace_back();
                clip = &clips.back();
                clip->id = static_cast<int>(number(words, "clip"));
                // Settings go back to their starting values, so nothing carries over from the clip
                // before.
                voice = Voice::piano;
                cursor = 0, beat = 0.25, volume = 0.8, pan = 0, ring = 1;
                continue;
            }
            if (!clip) throw ParseError{0, "'" + command + "' outside a clip"};
            if (command == "end") {
                clip = nullptr;
            } else if (command == "voice") {
                std::string name;
                words >> name;
                voice = voiceNamed(name);
                ring = 1;  // each voice rings as written until told otherwise
            } else if (command == "at") {
                cursor = number(words, "at");
            } else if (command == "beat") {
                beat = number(words, "beat");
            } else if (command == "vol") {
                volume = number(words, "vol");
            } else if (command == "pan") {
                pan = number(words, "pan");
            } else if (command == "ring") {
                ring = number(words, "ring");
            } else if (command == "reverb") {
                clip->reverb = number(words, "reverb");
            } else if (command == "notes") {
                std::string token;
                while (words >> token) {
                    double beats = 1;
                    if (const auto colon = token.find(':'); colon != std::string::npos) {
                        // stod's own exceptions would slip past the outer catch, which takes
                        // ParseError alone and adds the line number.
                        try {
                            beats = std::stod(token.substr(colon + 1));
                        } catch (const std::exception&) {
                            throw ParseError{0, "bad length in '" + token + "'"};
                        }
                        token.erase(colon);
                    }
                    // With beat 0.2 and ring 2, "E5:2" advances the cursor by 0.4 s but sounds for
                    // 0.8 s, so it rings over the next note.
                    const double length = beats * beat;
                    if (token != "r") {
                        std::istringstream pitches(token);
                        std::string pitch;
                        while (std::getline(pitches, pitch, '+'))
                            clip->notes.push_back(Note{voice, cursor, length * ring,
                                                       pitchFrequency(pitch), volume, pan});
                    }
                    // Moves once per token, after the whole chord, so its pitches start together;
                    // a rest moves it too.
                    cursor += length;
                }
            } else {
                throw ParseError{0, "unknown command '" + command + "'"};
            }
        } catch (ParseError& e) {
            // Caught by reference, so the bare throw passes on the same object with its line
            // filled in.
            e.line = lineNumber;
            throw;
        }
    }
    if (clip) throw ParseError{lineNumber, "the last clip has no end"};
    return clips;
}

}  // namespace clipscore
