/*
 * Lays out the voices, phrases and sections of a sound source as a flat list of notes timed in
 * beats. The constructor reads the elements in document order, so voices and phrases must come
 * before the sections that use them. Each section starts at the score's current end, and its plays
 * all begin there together; the end moves on once they are written. A Player splits the text into
 * bars, steps and parts, and appends a note for each name it finds.
 */
#include "bake/Score.h"

#include <algorithm>
#include <array>
#include <ranges>

namespace bake {
namespace {

constexpr int beatsPerBar = 4;
constexpr size_t mostVoices = 9; // the MIDI channels below the drum kit's
constexpr std::string_view spaces = " \t\r\n";

// Cuts text at any of the separators and drops blank pieces, so runs of spaces and a bar line at
// either end do no harm. It also means that an empty bar is not counted: "C4 | | D4" has two bars,
// and a silent one needs a ".".
std::vector<std::string_view> split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    for (size_t start = 0; start < text.size();) {
        // Without a further separator the count is huge, and substr cuts it down to the rest of
        // the text.
        const auto piece = text.substr(start, text.find_first_of(separators, start) - start);
        if (piece.find_first_not_of(spaces) != piece.npos)
            pieces.push_back(piece);
        start += piece.size() + 1;
    }
    return pieces;
}

// Reads a number in MIDI's 7-bit range; a fraction is dropped after the check.
int midiValue(const Element& element, const char* name, int fallback) {
    const double value = element.number(name, fallback);
    if (value < 0 || value > 127)
        element.fail(fmt::format("needs a {} from 0 to 127", name));
    return int(value);
}

Score::Voice readVoice(const Element& element) {
    element.allow({"name", "program", "volume", "pan", "reverb", "ring"}, {"drum"});
    // A voice becomes a kit by having at least one drum.
    Score::Voice voice{.name = element.text("name"),
                       .isKit = !element.children().empty(),
                       .program = midiValue(element, "program", 0),
                       .volume = midiValue(element, "volume", 100),
                       .pan = midiValue(element, "pan", 64),
                       .reverb = midiValue(element, "reverb", 0),
                       .ring = element.number("ring", 0),
                       .drumKeys = {}};
    for (const auto& drum : element.children()) {
        drum.allow({"name", "key"});
        voice.drumKeys[drum.text("name")] = midiValue(drum, "key", 0);
    }
    return voice;
}

/// Writes one <play> into the score.
class Player {
public:
    // Takes the settings from the play element and the notes from the written one, which is the
    // same element when the notes stand in the play itself. Starting with held at the end of the
    // list keeps a leading "-" from lengthening notes of an earlier play.
    Player(Score& target, const Element& play, const Element& written)
        : score(target), phrase(written), shift(int(play.number("shift", 0))),
          velocity(midiValue(play, "velocity", 90)), held(score.notes.size()) {
        voice = std::ranges::find(score.voices, play.text("voice"), &Score::Voice::name) - score.voices.begin();
        if (voice == score.voices.size())
            play.fail(fmt::format("names the unknown voice \"{}\"", play.text("voice")));
    }

    /// Repeats the phrase until the bars are full.
    void fill(double start, size_t barCount) {
        const std::string text = phrase.content();
        // The phrase must fit a whole number of times: 2 bars fill a section of 8 four times over,
        // but 3 bars are refused.
        const auto bars = split(text, "|");
        if (bars.empty() || barCount % bars.size() != 0)
            phrase.fail(fmt::format("has {} bars, which do not fill a section of {}", bars.size(), barCount));
        for (size_t bar = 0; bar < barCount; ++bar) {
            const auto steps = split(bars[bar % bars.size()], spaces);
            // The steps share the bar equally, and the parts of a step share the step. In "C4
            // D4,E4" each step lasts 2 beats, so D4 starts at beat 2 and E4 at beat 3, each 1 beat
            // long.
            const double step = double(beatsPerBar) / steps.size();
            for (size_t i = 0; i < steps.size(); ++i) {
                const auto parts = split(steps[i], ",");
                const double part = step / parts.size();
                for (size_t j = 0; j < parts.size(); ++j)
                    add(parts[j], start + bar * beatsPerBar + i * step + j * part, part);
            }
        }
    }

private:
    // Writes one word: "-" holds the notes of the word before, "." is a rest, and anything else is
    // a chord joined by "+", whose marks apply to all its notes.
    void add(std::string_view word, double start, double length) {
        if (word == "-") {
            for (auto& note : score.notes | std::views::drop(held))
                note.length += length;
            return;
        }
        // Moved before the rest is handled, so that a "-" after a "." finds nothing to lengthen.
        held = score.notes.size();
        if (word == ".")
            return;
        const size_t marks = std::min(word.find_first_of("!?~*"), word.size());
        const auto marked = [&](char mark) { return word.find(mark) != word.npos; };
        const int accent = marked('!') ? 20 : marked('?') ? -22 : 0;
        for (const auto name : split(word.substr(0, marks), "+")) {
            const auto slide = split(name, ">");
            if (slide.empty())
                phrase.fail(fmt::format("has the unknown note \"{}\"", word));
            // The note is stored at the key where it ends up, with its start as an offset: "C4>E4"
            // gives key 64 and slide -4.
            const int key = keyOf(slide.back());
            score.notes.push_back({voice, start, length, key, std::clamp(velocity + accent, 1, 127),
                                   keyOf(slide.front()) - key, marked('~'), marked('*')});
        }
    }

    /// The MIDI key of a drum's name, or of a note such as "C4" (middle C) or "F#5".
    int keyOf(std::string_view name) const {
        // Drum names come first and ignore the shift; a name that is no drum is read as a note,
        // even in a kit.
        const auto& drums = score.voices[voice].drumKeys;
        if (const auto drum = drums.find(std::string(name)); drum != drums.end())
            return drum->second;
        constexpr std::array<std::string_view, 12> scale{"C",  "C#", "D",  "D#", "E",  "F",
                                                         "F#", "G",  "G#", "A",  "A#", "B"};
        // All but the last character is looked up in the scale, and the last is the octave. "F#5"
        // gives 12 * 6 + 6 = 78 before the shift. An unknown name yields degree 12, which is
        // refused below.
        const int degree = int(std::ranges::find(scale, name.substr(0, name.size() - 1)) - scale.begin());
        const int octave = name.back() - '0';
        const int key = 12 * (octave + 1) + degree + shift;
        if (degree == std::ssize(scale) || octave < 0 || octave > 9 || key < 0 || key > 127)
            phrase.fail(fmt::format("has the unknown note \"{}\"", name));
        return key;
    }

    Score& score;
    const Element& phrase;
    size_t voice = 0;
    int shift, velocity;
    /// The first of the notes that a "-" would lengthen.
    size_t held;
};

void readSection(Score& score, const Element& section, const std::map<std::string, Element>& phrases) {
    section.allow({"bars"}, {"play"});
    const int bars = int(section.number("bars", 1));
    if (bars < 1)
        section.fail("needs at least one bar");
    for (const auto& play : section.children()) {
        play.allow({"voice", "phrase", "shift", "velocity"});
        if (play.has("phrase") && !phrases.contains(play.text("phrase")))
            play.fail(fmt::format("names the unknown phrase \"{}\"", play.text("phrase")));
        // Every play starts at the same beat, because score.beats is raised only after the loop.
        Player(score, play, play.has("phrase") ? phrases.at(play.text("phrase")) : play).fill(score.beats, bars);
    }
    score.beats += bars * beatsPerBar;
}

} // namespace

Score::Score(const Element& source) : tempo(source.number("tempo", 120)) {
    if (tempo < 10)
        source.fail("needs a tempo of at least 10");
    std::map<std::string, Element> phrases;
    for (const auto& element : source.children()) {
        if (element.tag() == "voice") {
            if (voices.size() == mostVoices)
                element.fail("is one voice too many");
            voices.push_back(readVoice(element));
        } else if (element.tag() == "phrase") {
            element.allow({"name"});
            phrases.emplace(element.text("name"), element);
        } else if (element.tag() == "section") {
            readSection(*this, element, phrases);
        }
    }
}

} // namespace bake
