#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/io/Files.h"

#include <set>

namespace engine {

// One looping music track and any number of effects, by their names in the package. Volumes run from 0 to 1.
class Audio {
public:
    Audio(AudioDevice& output, const Files& package) : device(output), files(package) {}

    void preloadMusic(std::string_view name);
    void playMusic(std::string_view name);
    void stopMusic();
    void pauseMusic();
    // Only undoes a pause: music that was stopped stays so.
    void resumeMusic();
    void setMusicVolume(float volume) { device.setMusicVolume(volume); }

    void preloadEffect(std::string_view name);
    void playEffect(std::string_view name);
    void setEffectsVolume(float volume) { device.setEffectsVolume(volume); }

    void shutDown();

private:
    enum class Music { Stopped, Playing, Paused };

    bool exists(std::string_view name);

    AudioDevice& device;
    const Files& files;
    Music music = Music::Stopped;
    std::set<std::string, std::less<>> found;
};

} // namespace engine
