#pragma once

#include "engine/Engine.h"
#include "engine/render/DrawList.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <filesystem>

namespace engine {

void PrintTo(Vec2 point, std::ostream* out);
void PrintTo(Size size, std::ostream* out);
void PrintTo(const Rect& box, std::ostream* out);

// An engine with no window, a view of 800 x 480 and a tiny package:
// - "sheet.plist", which is loaded: "small.png" of 40 x 20 and "big.png" of 80 x 60;
// - "font.fnt": a to z, 'ế', the blank and '|', each 10 wide, and a replacement mark 7 wide, on lines 20 high.
class Stage : public testing::Test {
protected:
    struct Quad {
        Rect place;
        Rect source;
        std::array<std::uint8_t, 4> color;
    };

    struct Speaker : AudioDevice {
        void loopMusic(const std::string&) override { heard.push_back("play"); }
        void stopMusic() override { heard.push_back("stop"); }
        void setMusicPaused(bool paused) override { heard.push_back(paused ? "pause" : "resume"); }
        void playEffect(const std::string&) override { heard.push_back("effect"); }

        std::vector<std::string> heard;
    };

    Stage();
    ~Stage() override;

    void package(const std::string& name, std::string_view content) const;
    void packageImage(const std::string& name) const;

    template <class T>
    T* show(Ref<T> node, int z = 0) {
        return core.scene().addChild(std::move(node), z);
    }
    void step(int count = 1);
    // What a frame would show, back to front.
    std::vector<Quad> drawn() const;

    void press(Vec2 point, int finger = 0) { core.input().touchBegan({finger, point}); }
    void slide(Vec2 point, int finger = 0) { core.input().touchMoved({finger, point}); }
    void release(Vec2 point, int finger = 0) { core.input().touchEnded({finger, point}); }
    void tap(Vec2 point);

    // A callback that leaves its name in the events.
    std::function<void()> note(std::string name);
    // Each gives what has happened since it was last called. An error that no test asks for fails it.
    std::vector<std::string> events() { return std::exchange(happened, {}); }
    std::vector<std::string> errors() { return std::exchange(logged, {}); }

    struct NoNetwork : HttpClient {
        void post(HttpRequest, Completion) override {}
    };

    const std::filesystem::path folder;
    std::vector<std::string> happened;
    std::vector<std::string> logged;
    HeadlessDisplay display{{800, 480}};
    Speaker speaker;
    NoNetwork network;
    Engine core;
};

} // namespace engine
