#pragma once

#include "engine/Engine.h"
#include "engine/render/DrawList.h"
#include "game/AppDelegate.h"
#include "game/GameControl.h"
#include "shell/host/Host.h"

#include <deque>

class play;

namespace engine {
class EditBox;
}

// The names of the save files of profile 1.
namespace saveFile {
inline constexpr std::string_view settings = "\\bannerfield4cf.xml";
inline constexpr std::string_view profiles = "\\bannerfield4data.xml";
inline constexpr std::string_view ranks = "\\bannerfield4rank.xml";
inline constexpr std::string_view heroes = "\\bannerfield4hero_1.xml";
inline constexpr std::string_view items = "\\bannerfield4item_1.xml";
inline constexpr std::string_view quests = "\\bannerfield4quest_1.xml";
inline constexpr std::string_view houses = "\\bannerfield4house_1.xml";
inline constexpr std::string_view collects = "\\bannerfield4collect_1.xml";
inline constexpr std::string_view training = "\\bannerfield4heroreceive_1.xml";
inline constexpr std::string_view worlds = "\\bannerfield4world_1.xml";
inline constexpr std::array all{settings, profiles, ranks, heroes, items, quests, houses, collects, training, worlds};
} // namespace saveFile

struct RecordingHost : Host {
    bool call(const HostCall& request) override;

    std::vector<std::string> calls; // such as "addBuy(3)" and "removeAds()"
};

struct RecordingAudio : engine::AudioDevice {
    void loopMusic(const std::string&) override { musicPlaying = true; }
    void stopMusic() override { musicPlaying = false; }
    void setMusicPaused(bool paused) override { musicPlaying = !paused; }
    void setMusicVolume(float volume) override { musicVolume = volume; }
    void playEffect(const std::string& path) override { effects.push_back(path.substr(path.rfind("sound/"))); }
    void setEffectsVolume(float volume) override { effectsVolume = volume; }
    void unloadAll() override { musicPlaying = false; }

    bool musicPlaying = false;
    float musicVolume = 1;
    float effectsVolume = 1;
    std::vector<std::string> effects; // such as "sound/click.ogg"
};

// Keeps requests until the test answers them.
struct WaitingHttp : engine::HttpClient {
    void post(engine::HttpRequest request, Completion completion) override;
    void answer(std::string body);

    std::deque<std::pair<engine::HttpRequest, Completion>> pending;
};

// Runs the real game with no window, in a temporary folder, on a stepped clock and with seeded random numbers, and
// plays it as a player would. Points are in design units. Whatever cannot be done throws, saying why.
class GameDriver {
public:
    explicit GameDriver(std::uint32_t seed = 1);
    GameDriver(const GameDriver&) = delete;
    GameDriver& operator=(const GameDriver&) = delete;
    ~GameDriver();

    // Starting and stopping. Each start first ends the running game, without saving anything, as a kill would.
    void launch();
    void startAtTitle();
    void startAtHub();
    void quit();
    // Makes the settings file say so, for the next start.
    void chooseLanguage(int language);

    // From the hub to the first moment of a battle, whether the stage is unlocked or not.
    play& enterBattle(int stage);

    // Time. Steps move the wall clock too; a jump moves only that.
    void step(int steps = 1);
    void wait(float seconds);
    // Long enough for any popup to open or close.
    void settle() { wait(0.5f); }
    void waitFor(Screen wanted);
    void jumpClock(std::int64_t seconds) { clockStart += seconds; }
    engine::Timestamp now() const;
    // The next draws give these fractions, after which the seeded numbers go on.
    void forceDraws(std::initializer_list<double> fractions);

    // Raw input, which takes no time.
    void press(Vec2 point, int finger = 0);
    void moveFinger(Vec2 point, int finger = 0);
    void release(Vec2 point, int finger = 0);
    void cancelTouch(int finger = 0);
    void tap(Vec2 point);
    void drag(Vec2 from, Vec2 to);
    void turnWheel(Vec2 point, float notches);
    void pressKey(engine::Key key);
    void back() { pressKey(engine::Key::Back); }

    // Taps the middle of a node, whatever lies there.
    void tap(const Node& node) { tap(centreOf(node)); }
    // Taps the topmost button with that picture or caption that a touch can reach, and lets things settle.
    void click(std::string_view frame);
    void click(Text caption);
    // The same for a button that is at hand.
    void click(const Node& button);
    // Taps an edit box, empties it and types.
    void type(const engine::EditBox& box, std::string_view text);

    // What is on screen.
    GameControl& root() const;
    PlayerClass& player() const { return root().state(); }
    CharObject& profile() const { return *player().profile; }
    Screen screen() const { return root().currentModel(); }
    Vec2 centreOf(const Node& node) const;
    bool canPress(const Node& button) const;
    // The visible nodes of a type, back to front, in the whole scene or under one node.
    template <class T>
    std::vector<T*> all(const Node* under = nullptr) const {
        std::vector<T*> found;
        for (Node* node : visibleNodes(under)) {
            if (auto* match = dynamic_cast<T*>(node))
                found.push_back(match);
        }
        return found;
    }
    // The last of them, or null.
    template <class T>
    T* find(const Node* under = nullptr) const {
        const std::vector<T*> found = all<T>(under);
        return found.empty() ? nullptr : found.back();
    }
    // The same where there has to be one.
    template <class T>
    T& the(const Node* under = nullptr) const {
        return *static_cast<T*>(required(find<T>(under), typeid(T).name()));
    }
    std::vector<Button*> buttonsCaptioned(Text caption, const Node* under = nullptr) const;
    // The last button with that caption, whether it can be pressed or not.
    Button& button(Text caption, const Node* under = nullptr) const;
    std::vector<std::string> texts(const Node* under = nullptr) const;
    std::vector<std::string> frames(const Node* under = nullptr) const;
    bool shows(std::string_view text) const;
    const std::string& text(Text index) const { return player().text(index); }
    // Empty when there is none.
    std::string toast() const;
    // Builds the frame's draw list, as the window would.
    const engine::DrawList& draw();
    // The corners of the quads that a node and its children add to the frame, four to a quad, in view points.
    std::vector<engine::DrawList::Vertex> drawnBy(Node& node);
    // Draws the frame with the real renderer, and waits for it. Needs `hasPixels`.
    void render();
    // Writes <name>.png into the folder that the environment variable BANNERFIELD_SHOTS names, if it names one.
    void screenshot(std::string_view name);

    // Save files. A record is found by its id; the settings have none, so theirs is 0.
    const std::string& folder() const { return directory; }
    // From the next start on, the saves are in this folder, which is made below the temporary one.
    void nestFolder(std::string_view path);
    std::string readFile(std::string_view name) const;
    void writeFile(std::string_view name, std::string_view content) const;
    std::string saved(std::string_view file, int id, const char* attribute) const;
    int savedNumber(std::string_view file, int id, const char* attribute) const;
    void editSave(std::string_view file, int id, const char* attribute, std::string_view value) const;

    // Set before a start.
    Size view{1200, 720};
    engine::HttpClient* httpClient = &http;
    std::string package = BANNERFIELD_PACKAGE;
    bool keepsLog = true; // errors are always kept
    bool hasPixels;       // at first, only when screenshots are wanted

    AppDelegate app;
    RecordingHost host;
    RecordingAudio audio;
    WaitingHttp http;
    std::vector<std::string> log;
    std::vector<std::string> errors;

private:
    static Node* required(Node* node, std::string_view what);
    std::vector<Node*> visibleNodes(const Node* under) const;
    void clickTopmost(const std::vector<Button*>& candidates, std::string_view what);
    engine::Touch touchAt(Vec2 point, int finger) const;

    std::string temporary;
    std::string directory;
    engine::Random::Source seededNumbers;
    std::deque<std::uint32_t> forcedNumbers;
    std::int64_t clockStart = 1'800'000'000;
    std::int64_t stepsTaken = 0;
    std::unique_ptr<engine::Display> display;
    std::optional<engine::Engine> runtime;
    engine::DrawList drawList;
};
