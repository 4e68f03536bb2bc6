/*
 * Loads the sounds ahead and turns music and effects on or off, where off means volume 0.
 */
#include "shell/ui/Sounds.h"

#include "engine/Engine.h"

using engine::audio;

namespace sounds {

namespace {
constexpr float volume = 0.7f;
}

void preload() {
    audio().preloadMusic(music);
    for (const std::string_view effect : {attack, die, visible, click, end, powerUp, alarm})
        audio().preloadEffect(effect);
}

void switchMusic(bool on) {
    // Set before playing, so that the music starts at its proper volume.
    audio().setMusicVolume(on ? volume : 0);
    if (on)
        audio().playMusic(music);
    else
        audio().stopMusic();
}

void switchEffects(bool on) {
    audio().setEffectsVolume(on ? volume : 0);
}

} // namespace sounds
