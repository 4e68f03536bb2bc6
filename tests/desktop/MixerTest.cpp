/*
 * Plays sounds through the mixer on a fake SDL device and counts the busy channels, or collects
 * what is logged. The fixture has built the mixer before a test body picks the driver with
 * setenv(), so that choice must come before the first call that opens the device.
 */
#include "desktop/Mixer.h"
#include "engine/io/Log.h"

#include <gmock/gmock.h>

#include <thread>

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr int allChannels = -1;

class Sound : public testing::Test {
protected:
    Sound() {
        engine::setLogSink([this](engine::LogLevel, std::string_view line) { logged.emplace_back(line); });
    }
    // The sink holds this, so it goes before logged is destroyed.
    ~Sound() override { engine::setLogSink({}); }

    // Long enough to outlast a test when it is played as an effect.
    const std::string music = BANNERFIELD_PACKAGE "/sound/bg.mp3";
    std::vector<std::string> logged;
    desktop::Mixer mixer;
};

TEST_F(Sound, AVolleyOfOneEffectDoesNotPileUp) {
    setenv("SDL_AUDIODRIVER", "dummy", true);
    mixer.loadEffect(music);
    for (int shot = 0; shot < 20; ++shot)
        mixer.playEffect(music);
    EXPECT_EQ(Mix_Playing(allChannels), 1);

    // Five more tries 70 ms apart add two sounds to the one playing: a try too close to the last
    // start is dropped, as if those at 140 and 280 ms got through.
    for (int shot = 0; shot < 5; ++shot) {
        std::this_thread::sleep_for(70ms);
        mixer.playEffect(music);
    }
    EXPECT_EQ(Mix_Playing(allChannels), 3);
    mixer.unloadAll();
    EXPECT_EQ(Mix_Playing(allChannels), 0);
}

TEST_F(Sound, AFileThatIsNoSoundIsLoggedOnce) {
    setenv("SDL_AUDIODRIVER", "dummy", true);
    mixer.playEffect(BANNERFIELD_PACKAGE "/icon/icon.png");
    mixer.playEffect(BANNERFIELD_PACKAGE "/icon/icon.png");
    mixer.loopMusic(BANNERFIELD_PACKAGE "/icon/icon.plist");
    EXPECT_THAT(logged, ElementsAre(HasSubstr("icon.png"), HasSubstr("icon.plist")));
}

TEST_F(Sound, WithoutADeviceAllCarriesOnInSilence) {
    setenv("SDL_AUDIODRIVER", "none", true);
    mixer.loopMusic(music);
    mixer.setMusicVolume(0.7f);
    mixer.setMusicPaused(true);
    mixer.setEffectsVolume(0.7f);
    mixer.playEffect(music);
    mixer.stopMusic();
    mixer.unloadAll();
    EXPECT_THAT(logged, ElementsAre(HasSubstr("no sound device")));
}

} // namespace
