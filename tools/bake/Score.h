#pragma once

#include "bake/Xml.h"

namespace bake {

/// The notes of a sound's source, with its phrases and sections laid out in time. Time is in beats.
struct Score {
    struct Voice {
        std::string name;
        bool isKit = false;
        int program = 0, volume = 0, pan = 0, reverb = 0;
        /// How long its notes sound on after their written end.
        double ring = 0;
        std::map<std::string, int> drumKeys;
    };
    struct Note {
        size_t voice = 0;
        double start = 0, length = 0;
        int key = 0, velocity = 0;
        /// Semitones from the key at which the note begins.
        int slide = 0;
        bool vibrato = false, tremolo = false;
    };

    explicit Score(const Element& source);

    double seconds() const { return beats * 60 / tempo; }

    double tempo = 0;
    double beats = 0;
    std::vector<Voice> voices;
    std::vector<Note> notes;
};

/// The score as a General MIDI file, which runs on in silence for the tail.
std::string toMidi(const Score& score, double tailSeconds);

} // namespace bake
