/*
 * Plays looping music and overlapping effects through SDL2_mixer. Loading or playing a sound first
 * goes through hasCard, which tries the device once and remembers the outcome. Tracks and effects
 * are then loaded on first use and cached by path, and failures are cached too, so a bad file is
 * logged once until unloadAll empties both maps.
 */
#include "desktop/Mixer.h"

#include "engine/io/Log.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace desktop {

namespace {

constexpr int sampleRate = 44100;
constexpr int bufferSamples = 1024;
constexpr int channelsPerEffect = 3;
// Copies of an effect that start closer together than this sound like one, only loud enough to clip.
constexpr std::chrono::milliseconds shortestGap{60};

int mixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

} // namespace

Mixer::~Mixer() {
    if (card != Card::Open)
        return;
    // The maps would otherwise free their sounds after this body, when the mixer is already
    // closed.
    Mixer::unloadAll();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::loopMusic(const std::string& path) {
    constexpr int forEver = -1;
    if (Mix_Music* music = musicAt(path)) {
        Mix_PlayMusic(music, forEver);
        // Clears a pause left from before, so that the new track is heard.
        Mix_ResumeMusic();
    }
}

void Mixer::stopMusic() {
    if (card == Card::Open)
        Mix_HaltMusic();
}

void Mixer::setMusicPaused(bool paused) {
    if (card == Card::Open)
        paused ? Mix_PauseMusic() : Mix_ResumeMusic();
}

void Mixer::setMusicVolume(float volume) {
    // The music's volume is not kept here, so the device must be open to take it; effectsVolume is
    // kept and set later.
    if (hasCard())
        Mix_VolumeMusic(mixerVolume(volume));
}

void Mixer::playEffect(const std::string& path) {
    Effect* effect = effectAt(path);
    const auto now = std::chrono::steady_clock::now();
    // A dropped copy does not restart the wait: of starts at 0, 40 and 80 ms, the first and last
    // are heard.
    if (!effect || now - effect->lastStart < shortestGap)
        return;
    effect->lastStart = now;
    effect->turn = (effect->turn + 1) % channelsPerEffect;
    const int channel = effect->firstChannel + effect->turn;
    // Set at each start, since channels allocated after the last volume change have not had it.
    Mix_Volume(channel, effectsVolume);
    Mix_PlayChannel(channel, effect->sound.get(), 0);
}

void Mixer::setEffectsVolume(float volume) {
    constexpr int allChannels = -1;
    effectsVolume = mixerVolume(volume);
    if (card == Card::Open)
        Mix_Volume(allChannels, effectsVolume);
}

// SDL2_mixer stops whatever is freed.
void Mixer::unloadAll() {
    tracks.clear();
    effects.clear();
}

bool Mixer::hasCard() {
    if (card == Card::Untried) {
        const bool opened = Mix_OpenAudio(sampleRate, MIX_DEFAULT_FORMAT, 2, bufferSamples) == 0;
        card = opened ? Card::Open : Card::Missing;
        if (!opened)
            engine::logLine("no sound device, playing in silence ({})", Mix_GetError());
    }
    return card == Card::Open;
}

Mix_Music* Mixer::musicAt(const std::string& path) {
    if (!hasCard())
        return nullptr;
    const auto [entry, isNew] = tracks.try_emplace(path);
    if (isNew) {
        entry->second.reset(Mix_LoadMUS(path.c_str()));
        if (!entry->second)
            engine::logError("malformed asset: {}", path);
    }
    return entry->second.get();
}

Mixer::Effect* Mixer::effectAt(const std::string& path) {
    if (!hasCard())
        return nullptr;
    const auto [entry, isNew] = effects.try_emplace(path);
    Effect& effect = entry->second;
    if (isNew) {
        // The new entry is already counted: the second effect raises the total to 6 and gets
        // channels 3 to 5.
        effect.firstChannel =
            Mix_AllocateChannels(static_cast<int>(effects.size()) * channelsPerEffect) - channelsPerEffect;
        effect.sound.reset(Mix_LoadWAV(path.c_str()));
        if (!effect.sound)
            engine::logError("malformed asset: {}", path);
    }
    return effect.sound ? &effect : nullptr;
}

} // namespace desktop
