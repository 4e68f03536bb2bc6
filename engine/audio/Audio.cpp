/*
 * Passes music and effects to the device by packaged path, skipping names that are not in the
 * package, and tracks the music's state so that pausing and resuming act only where they apply.
 */
#include "engine/audio/Audio.h"

namespace engine {

void Audio::preloadMusic(std::string_view name) {
    if (exists(name))
        device.loadMusic(files.packagedPath(name));
}

void Audio::playMusic(std::string_view name) {
    // A missing name leaves the present track and its state as they were.
    if (exists(name)) {
        device.loopMusic(files.packagedPath(name));
        music = Music::Playing;
    }
}

void Audio::stopMusic() {
    device.stopMusic();
    music = Music::Stopped;
}

void Audio::pauseMusic() {
    if (music == Music::Playing) {
        device.setMusicPaused(true);
        music = Music::Paused;
    }
}

void Audio::resumeMusic() {
    if (music == Music::Paused) {
        device.setMusicPaused(false);
        music = Music::Playing;
    }
}

void Audio::preloadEffect(std::string_view name) {
    if (exists(name))
        device.loadEffect(files.packagedPath(name));
}

void Audio::playEffect(std::string_view name) {
    if (exists(name))
        device.playEffect(files.packagedPath(name));
}

void Audio::shutDown() {
    device.unloadAll();
    music = Music::Stopped;
}

bool Audio::exists(std::string_view name) {
    // Only names that were found are remembered; a missing one is looked up again on each request.
    if (!found.contains(name) && files.checkPackaged(name))
        found.emplace(name);
    return found.contains(name);
}

} // namespace engine
