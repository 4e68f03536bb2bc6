#pragma once

#include <string>

namespace engine {

// The platform's sound output, addressed by file path. As it stands it is the device of a machine with no sound.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    virtual void loadMusic(const std::string& /*path*/) {}
    // From its beginning, for ever. Loads the file first if need be, as playEffect does.
    virtual void loopMusic(const std::string& /*path*/) {}
    virtual void stopMusic() {}
    virtual void setMusicPaused(bool /*paused*/) {}
    virtual void setMusicVolume(float /*volume*/) {}

    virtual void loadEffect(const std::string& /*path*/) {}
    virtual void playEffect(const std::string& /*path*/) {}
    virtual void setEffectsVolume(float /*volume*/) {}

    // Silences everything and frees what was loaded.
    virtual void unloadAll() {}
};

} // namespace engine
