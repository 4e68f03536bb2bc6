/*
 * Renders a sound source to a compressed file with the help of command-line tools. bakeSound has a
 * Studio play the notes through fluidsynth and each synth layer through sox, and mixes the results
 * in memory as interleaved stereo floats. Music is then folded into a loop and an effect cut to
 * its length. The level is set after that, since both steps change the loudness, and encoding
 * comes last.
 */
#include "bake/Sound.h"

#include "bake/Score.h"

#include <glib.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

namespace bake {
namespace {

constexpr const char* soundFont = "/usr/share/sounds/sf2/FluidR3_GM.sf2";
constexpr int sampleRate = 44100;
constexpr int channels = 2;
constexpr double tailSeconds = 4;
/// Encoding overshoots a little, so peaks stay this far below full scale.
constexpr double ceilingDecibels = -1;

/// Left and right in turn.
using Samples = std::vector<float>;
using Command = std::vector<std::string>;

// Counts the values of both channels, so the result is always even: 0.5 seconds gives 22050 * 2 =
// 44100. Negative times count as zero.
size_t samplesIn(double seconds) {
    return size_t(std::lround(std::max(seconds, 0.0) * sampleRate)) * channels;
}

double fromDecibels(double decibels) {
    return std::pow(10, decibels / 20);
}

Command operator+(Command command, const Command& more) {
    command.insert(command.end(), more.begin(), more.end());
    return command;
}

// Runs a program to its end and throws with its error output if it cannot start or reports
// failure. The command is taken by value because the argument array needs writable strings, which
// must outlive the call.
void run(Command command) {
    std::vector<char*> arguments;
    for (auto& argument : command)
        arguments.push_back(argument.data());
    arguments.push_back(nullptr);
    g_autofree char* complaints = nullptr;
    g_autoptr(GError) error = nullptr;
    int status = 0;
    const auto flags = GSpawnFlags(G_SPAWN_SEARCH_PATH | G_SPAWN_STDOUT_TO_DEV_NULL);
    // The status is checked only if the program could be started. Whichever of the two calls fails
    // sets the error whose message is used below.
    if (!g_spawn_sync(nullptr, arguments.data(), nullptr, flags, nullptr, nullptr, nullptr, &complaints, &status,
                      &error) ||
        !g_spawn_check_wait_status(status, &error))
        throw std::runtime_error(fmt::format("{}: {}\n{}", command[0], error->message, complaints ? complaints : ""));
}

/// Runs the sound tools, in a temporary folder that goes when it does.
class Studio {
public:
    Studio() {
        g_autofree char* made = g_dir_make_tmp("bake-XXXXXX", nullptr);
        if (!made)
            throw std::runtime_error("cannot make a temporary folder");
        folder = made;
        take = folder / "take.f32";
    }
    // A copy would delete the same folder a second time, while the other might still be using it.
    Studio(const Studio&) = delete;
    Studio& operator=(const Studio&) = delete;
    ~Studio() {
        // A destructor must not throw, so a failure to clean up is ignored.
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    Samples perform(const Score& score, const fs::path& instruments) const {
        const fs::path midi = folder / "score.mid";
        write(midi, toMidi(score, tailSeconds));
        Command command{"fluidsynth", "-niq", "-r", rate, "-T", "raw", "-O", "float", "-F", take};
        for (const char* setting :
             {"dynamic-sample-loading=1", "lock-memory=0", "chorus.active=0", "reverb.room-size=0.6", "reverb.damp=0.4",
              "reverb.width=0.9", "reverb.level=0.7", "gain=0.5"})
            command = command + Command{"-o", fmt::format("synth.{}", setting)};
        // An empty settings file keeps the user's own out of the result.
        run(command + Command{"-f", "/dev/null", instruments, midi});
        return readTake();
    }

    // The words become separate arguments after "synth". No shell is involved, so quotes in a
    // recipe do not group words.
    Samples synthesise(const std::string& recipe) const {
        std::istringstream words(recipe);
        const Command effects(std::istream_iterator<std::string>(words), {});
        // Raw floats have no header, so rate and channels are spelled out here and in encode. With
        // -R, sox repeats the same random numbers, so noise comes out alike on each run.
        run(Command{"sox", "-R", "-r", rate, "-n", "-c", "2", take, "synth"} + effects);
        return readTake();
    }

    void encode(const Samples& samples, const fs::path& file) const {
        const fs::path wave = folder / "master.wav";
        // Reuses the file that the tools render into, so a take must be read back before anything
        // else is rendered or encoded. For the same reason one Studio cannot serve two threads at
        // once.
        write(take, {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float)});
        run({"sox", "-R", "-r", rate, "-c", "2", take, "-b", "16", wave});
        // lame's header records its padding, which the decoder then drops, so a loop has no gap.
        if (file.extension() == ".mp3")
            run({"lame", "--quiet", "--noreplaygain", "-V", "3", wave, fs::absolute(file)});
        else
            run({"oggenc", "--quiet", "--serial", "1", "-q", "5", "-o", fs::absolute(file), wave});
    }

private:
    static void write(const fs::path& file, std::string_view bytes) {
        if (!(std::ofstream(file, std::ios::binary) << bytes << std::flush))
            throw SourceError(file, "cannot be written");
    }

    Samples readTake() const {
        Samples samples(fs::file_size(take) / sizeof(float));
        std::ifstream(take, std::ios::binary)
            .read(reinterpret_cast<char*>(samples.data()), samples.size() * sizeof(float));
        return samples;
    }

    const std::string rate = std::to_string(sampleRate);
    fs::path folder, take;
};

// Adds a layer on top, lengthening the mix with silence where the layer reaches past its end.
void mix(Samples& into, const Samples& layer, size_t offset) {
    into.resize(std::max(into.size(), offset + layer.size()));
    for (size_t i = 0; i < layer.size(); ++i)
        into[offset + i] += layer[i];
}

/// Whatever rings on past the end sounds over the beginning, as it would if the band played the piece again.
void closeLoop(Samples& samples, size_t length) {
    // The length is even, so the remainder keeps left on left and right on right. A tail longer
    // than the piece wraps round more than once; a mix that is too short is padded by the resize.
    for (size_t i = length; i < samples.size(); ++i)
        samples[i % length] += samples[i];
    samples.resize(length);
}

/// Starts an effect at its first sound, so that it answers at once, and fades out its last third.
void cut(Samples& samples, size_t length) {
    const auto first = std::ranges::find_if(samples, [](float sample) { return std::abs(sample) > 1e-4; });
    // Steps back to the left sample if the first sound is on the right, or the channels would
    // swap. If nothing is audible, everything is erased and the resize leaves silence, which
    // setLevel refuses.
    samples.erase(samples.begin(), first - (first - samples.begin()) % channels);
    samples.resize(length);
    // The factor stays at 1 until two thirds of the length; at five sixths it is 0.5.
    for (size_t i = 0; i < length; ++i)
        samples[i] *= std::min(1.0f, 3.0f * float(length - i) / float(length));
}

/// The RMS of the loudest tenth of a second, which is about what the ear goes by.
double loudness(const Samples& samples) {
    const size_t window = samplesIn(0.1);
    double energy = 0, most = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        // Keeps a running sum over the window by adding the newest square and taking away the one
        // that drops out. A sound shorter than the window is still divided by its full size, and
        // so measures quieter.
        energy += std::pow(samples[i], 2) - (i >= window ? std::pow(samples[i - window], 2) : 0);
        most = std::max(most, energy);
    }
    return std::sqrt(most / window);
}

void setLevel(Samples& samples, const Element& source) {
    const double measured = loudness(samples);
    if (measured == 0)
        source.fail("is silent");
    // Level is in decibels relative to full scale: -20 asks for an RMS of 0.1, so a sound measured
    // at 0.05 is doubled.
    const double gain = fromDecibels(source.number("level")) / measured;
    for (float& sample : samples) {
        sample *= gain;
        if (std::abs(sample) > fromDecibels(ceilingDecibels))
            source.fail("would clip at this level");
    }
}

} // namespace

void bakeSound(Job& job, const fs::path& file) {
    const auto document = loadXml(job.input(file), "sound");
    const Element source(document.document_element(), file);
    source.allow({"kind", "level", "tempo", "seconds"}, {"voice", "phrase", "section", "synth"});
    const bool isMusic = source.choice("kind", {"effect", "music"}) == "music";
    const Score score(source);
    // Music lasts as long as its sections, while an effect must state its seconds. At tempo 120, 8
    // bars are 32 beats or 16 seconds.
    const size_t length = samplesIn(isMusic ? score.seconds() : source.number("seconds"));
    if (length == 0)
        source.fail("has no length");

    const Studio studio;
    Samples samples;
    if (!score.notes.empty()) {
        // fluidsynth would carry on without it, with whatever instruments it finds.
        if (!fs::exists(job.input(soundFont)))
            source.fail(fmt::format("needs the instruments of {}", soundFont));
        samples = studio.perform(score, soundFont);
    }
    // Layers are added to whatever the notes gave, or to an empty mix if there were none.
    for (const auto& layer : source.children()) {
        if (layer.tag() == "synth") {
            layer.allow({"at"});
            mix(samples, studio.synthesise(layer.content()), samplesIn(layer.number("at", 0)));
        }
    }
    if (isMusic)
        closeLoop(samples, length);
    else
        cut(samples, length);
    setLevel(samples, source);
    studio.encode(samples, job.output("sound" / file.filename().replace_extension(isMusic ? ".mp3" : ".ogg")));
}

} // namespace bake
