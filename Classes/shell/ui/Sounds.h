#pragma once

#include <string_view>

namespace sounds {

inline constexpr std::string_view music = "sound/bg.mp3";
inline constexpr std::string_view attack = "sound/attack.ogg";
inline constexpr std::string_view die = "sound/die.ogg";
inline constexpr std::string_view visible = "sound/visible.ogg";
inline constexpr std::string_view click = "sound/click.ogg";
inline constexpr std::string_view end = "sound/end.ogg";
inline constexpr std::string_view powerUp = "sound/powerup.ogg";
inline constexpr std::string_view alarm = "sound/sos.ogg";

void preload();
// These bring the audio player into line with a setting. The music starts from its beginning.
void switchMusic(bool on);
void switchEffects(bool on);

} // namespace sounds
