#pragma once
// The clip score: a small text format that says, for each clip, which notes
// which voice plays when. One command a line; a word that starts with # begins a comment:
//
//   clip 105            a new clip; its length and format come from the clip table
//   voice harp          the voice of the notes that follow (piano, harp, strings,
//                       brass, celesta, timpani, click, whoosh); sets ring back to 1
//   at 1.25             move the time cursor to 1.25 s
//   beat 0.2            seconds per beat for the notes that follow
//   vol 0.7             loudness of the notes that follow (0..1)
//   pan -0.5            place in the stereo field (-1 left .. 1 right)
//   ring 2              notes of this voice sound this many times their written length
//   reverb 0.3          the clip's reverberation (0 = dry)
//   notes C5 E5:2 r G5+C6:0.5 F#4
//                       a sequence from the cursor: a pitch, a chord of pitches
//                       joined by '+', or 'r' for a rest; ':N' gives the length
//                       in beats (default 1); the cursor moves past each one
//   end                 ends the clip
#include <istream>
#include <string>
#include <vector>

namespace clipscore {

enum class Voice { piano, harp, strings, brass, celesta, timpani, click, whoosh };

struct Note {
    Voice voice;
    double start;     // seconds
    double length;    // seconds the note sounds (written length × ring)
    double frequency; // Hz
    double volume;    // 0..1
    double pan;       // -1..1
};

struct Clip {
    int id = 0;
    double reverb = 0.0;
    std::vector<Note> notes;
};

struct ParseError {
    int line;
    std::string message;
};

// Frequency of a pitch name such as "A4" (440 Hz), "C#5" or "Bb3"; throws
// ParseError (line 0) for anything else.
double pitchFrequency(const std::string& name);

// Reads a whole score; throws ParseError with the line number on a bad line.
std::vector<Clip> parseScore(std::istream& in);

}  // namespace clipscore
