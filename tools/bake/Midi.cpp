// Performs a score: ornaments become pitch bends and repeated notes, and the whole a standard MIDI file.
#include "bake/Score.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace bake {
namespace {

constexpr int ticksPerBeat = 480;
// General MIDI keeps its tenth channel for percussion, which is 9 when counted from zero.
constexpr int kitChannel = 9;
// setUp sends this range to the synthesizer and bend divides by it, so both must use the same
// number.
constexpr int bendRange = 12; // semitones

enum Status { NoteOff = 0x80, NoteOn = 0x90, Control = 0xB0, Program = 0xC0, Bend = 0xE0, Meta = 0xFF };
enum Controller { DataEntry = 6, Volume = 7, Pan = 10, Reverb = 91, ParameterLow = 100, ParameterHigh = 101 };
enum MetaKind { EndOfTrack = 0x2F, Tempo = 0x51 };

std::string bigEndian(size_t value, int byteCount) {
    std::string bytes;
    while (byteCount-- > 0)
        bytes += char(value >> 8 * byteCount);
    return bytes;
}

class Track {
public:
    /// Events of the same moment keep the order in which they were added.
    void add(double beat, std::initializer_list<int> bytes) {
        // Each int is cut to its low byte, which the tempo event relies on.
        events.emplace(std::lround(beat * ticksPerBeat), std::string(bytes.begin(), bytes.end()));
    }

    void bend(double beat, int channel, double semitones) {
        // The value has 14 bits, rests at 0x2000 and is sent low seven bits first. Six semitones
        // give 0x3000, sent as 0x00 and 0x60; a full 12 would give 0x4000 and is held to 0x3FFF.
        const int value = std::clamp(int(std::lround(0x2000 * (1 + semitones / bendRange))), 0, 0x3FFF);
        add(beat, {Bend | channel, value & 0x7F, value >> 7});
    }

    std::string file() const {
        std::string body;
        long now = 0;
        for (const auto& [tick, bytes] : events) {
            const long wait = tick - std::exchange(now, tick);
            // Waits are written seven bits to a byte, highest first, with the top bit set on all
            // but the last: 480 becomes 0x83 0x60. Leading groups of zeros are skipped.
            for (int bits = 21; bits > 0; bits -= 7) {
                if (wait >> bits)
                    body += char(0x80 | wait >> bits);
            }
            body += char(wait & 0x7F) + bytes;
        }
        const std::string header = bigEndian(0, 2) + bigEndian(1, 2) + bigEndian(ticksPerBeat, 2);
        return "MThd" + bigEndian(header.size(), 4) + header + "MTrk" + bigEndian(body.size(), 4) + body;
    }

private:
    std::multimap<long, std::string> events;
};

int channelOf(const Score& score, size_t voice) {
    return score.voices[voice].isKit ? kitChannel : int(voice);
}

void setUp(Track& track, int channel, const Score::Voice& voice) {
    track.add(0, {Program | channel, voice.program});
    track.add(0, {Control | channel, Volume, voice.volume});
    track.add(0, {Control | channel, Pan, voice.pan});
    track.add(0, {Control | channel, Reverb, voice.reverb});
    // Parameter 0 is the bend range. It has to be selected before DataEntry sets it, which holds
    // because events of one moment keep their order.
    track.add(0, {Control | channel, ParameterHigh, 0});
    track.add(0, {Control | channel, ParameterLow, 0});
    track.add(0, {Control | channel, DataEntry, bendRange});
}

/// The notes in order of time, with each tremolo spelt out as strokes that alternate in strength and die away.
std::vector<Score::Note> strokesOf(const Score& score) {
    constexpr double strokesPerBeat = 6;
    std::vector<Score::Note> strokes;
    for (const auto& note : score.notes) {
        const int count = note.tremolo ? std::max(1, int(std::lround(note.length * strokesPerBeat))) : 1;
        for (int i = 0; i < count; ++i) {
            auto& stroke = strokes.emplace_back(note);
            stroke.length = note.length / count;
            stroke.start += i * stroke.length;
            // Rounding up keeps a soft stroke from reaching 0, which would mean a note off. With
            // six strokes at strength 100, the second is scaled by 0.72 - 0.025 and gets 70.
            if (i > 0)
                stroke.velocity = int(std::ceil(note.velocity * ((i % 2 ? 0.72 : 0.84) - 0.15 * i / count)));
        }
    }
    // toMidi looks only forward for the next strike of a key, so the strokes must be in order of
    // time.
    std::ranges::stable_sort(strokes, {}, &Score::Note::start);
    return strokes;
}

/// A quick slide into the note, and a vibrato that swells once the note has settled.
void ornament(Track& track, int channel, const Score::Note& note, double secondsPerBeat) {
    constexpr double slideSeconds = 0.11, swellSeconds = 0.35, vibratoHertz = 5.5, vibratoDepth = 0.28;
    constexpr double step = 1.0 / 48;
    for (double beat = 0; beat < note.length - step; beat += step) {
        const double time = beat * secondsPerBeat;
        const double slid = std::min(time / slideSeconds, 1.0);
        const double swell = note.vibrato ? std::clamp((time - slideSeconds) / swellSeconds, 0.0, 1.0) : 0;
        const double wave = std::sin(2 * std::numbers::pi * vibratoHertz * time);
        // The slide fades with the square of time: from -2 semitones it is still at -1.5 halfway
        // through, and at zero when the vibrato begins.
        track.bend(note.start + beat, channel, note.slide * (1 - slid * slid) + vibratoDepth * swell * wave);
    }
    // A bend acts on the whole channel, so it is undone for the notes that follow.
    track.bend(note.start + note.length, channel, 0);
}

} // namespace

std::string toMidi(const Score& score, double tailSeconds) {
    const double secondsPerBeat = 60 / score.tempo;
    const int microseconds = int(std::lround(secondsPerBeat * 1e6));
    Track track;
    // At 120 beats a minute this is 500000, sent as 07 A1 20.
    track.add(0, {Meta, Tempo, 3, microseconds >> 16, microseconds >> 8, microseconds});
    for (size_t voice = 0; voice < score.voices.size(); ++voice)
        setUp(track, channelOf(score, voice), score.voices[voice]);

    const double lastBeat = score.beats + tailSeconds / secondsPerBeat;
    const auto notes = strokesOf(score);
    for (auto note = notes.begin(); note != notes.end(); ++note) {
        const int channel = channelOf(score, note->voice);
        // Added before the NoteOn of the same tick, so that the note begins at its bent pitch.
        if (note->slide != 0 || note->vibrato)
            ornament(track, channel, *note, secondsPerBeat);
        // A ringing note must end before its key is struck again, or its end would silence the new one.
        const auto again = std::find_if(note + 1, notes.end(), [&](const Score::Note& later) {
            return later.voice == note->voice && later.key == note->key;
        });
        // A negative ring cuts the note short, but half its length remains: length 1 with ring
        // -0.7 ends after 0.5, not 0.3.
        const double end = note->start + std::max(note->length + score.voices[note->voice].ring, note->length / 2);
        track.add(note->start, {NoteOn | channel, note->key, note->velocity});
        // The end is added before the later strike is, so it also comes first when both fall on
        // one tick.
        track.add(std::min(end, again == notes.end() ? lastBeat : again->start), {NoteOff | channel, note->key, 0});
    }
    // Added last, so it follows the note ends that fall on the same tick.
    track.add(lastBeat, {Meta, EndOfTrack, 0});
    return track.file();
}

} // namespace bake
