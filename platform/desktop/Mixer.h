#pragma once

#include "desktop/Owned.h"
#include "engine/audio/AudioDevice.h"

#include <SDL_mixer.h>

#include <chrono>
#include <map>

namespace desktop {

// The sound card, through SDL2_mixer. It is opened when it is first needed; if there is none, all stays silent.
class Mixer : public engine::AudioDevice {
public:
    ~Mixer() override;

    void loadMusic(const std::string& path) override { musicAt(path); }
    void loopMusic(const std::string& path) override;
    void stopMusic() override;
    void setMusicPaused(bool paused) override;
    void setMusicVolume(float volume) override;

    void loadEffect(const std::string& path) override { effectAt(path); }
    void playEffect(const std::string& path) override;
    void setEffectsVolume(float volume) override;

    void unloadAll() override;

private:
    enum class Card { Untried, Open, Missing };

    // Each effect has a few channels to itself, which it uses in turn, so a frequent one never crowds out the rest.
    struct Effect {
        Owned<Mix_Chunk, Mix_FreeChunk> sound;
        int firstChannel = 0;
        int turn = 0;
        std::chrono::steady_clock::time_point lastStart;
    };

    bool hasCard();
    // Null when it cannot be played.
    Mix_Music* musicAt(const std::string& path);
    Effect* effectAt(const std::string& path);

    Card card = Card::Untried;
    std::map<std::string, Owned<Mix_Music, Mix_FreeMusic>> tracks;
    std::map<std::string, Effect> effects;
    int effectsVolume = MIX_MAX_VOLUME;
};

} // namespace desktop
