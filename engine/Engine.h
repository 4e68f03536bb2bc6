#pragma once

#include "engine/audio/Audio.h"
#include "engine/base/Random.h"
#include "engine/io/Assets.h"
#include "engine/io/Http.h"
#include "engine/ui/Input.h"

namespace engine {

// Whole seconds since the epoch.
using Timestamp = std::uint32_t;

// All that the engine takes from the world outside. A test hands in its own of each.
struct Services {
    Files files;
    Display& display;
    AudioDevice& audioDevice;
    HttpClient& http;
    std::function<Timestamp()> clock;
    Random::Source randomNumbers;
};

// What a game is to the platform that starts it.
class Application {
public:
    virtual ~Application() = default;

    virtual bool launch() = 0;
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;
};

// Holds the scene and the services. There is one at a time, and it has no loop of its own: the platform, or a test,
// calls step() sixty times for each second of game time and draw() whenever it wants a picture.
class Engine {
public:
    explicit Engine(Services outside);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    static Engine& current();

    bool hasView() const { return view != Size{}; }
    void openView(const std::string& name, const ContextAttributes& attributes);
    Size viewSize() const { return view; }

    // The root of the tree that is on stage, in view points.
    Node& scene() { return *root; }

    // While the loop is stopped, step() does nothing and posted work waits.
    void stopLoop() { looping = false; }
    void startLoop() { looping = true; }
    bool isLoopRunning() const { return looping; }
    void step();
    std::uint64_t stepCount() const { return steps; }
    void draw(DrawList& list) const;

    Input& input() { return router; }
    Assets& assets() { return cache; }
    Audio& audio() { return sound; }
    Random& random() { return dice; }
    const Files& files() const { return services.files; }
    HttpClient& http() const { return services.http; }
    Timestamp now() const { return services.clock(); }

private:
    friend class Node;

    // Keeps a removed node alive until no callback can be running in it any more.
    void keepForNow(Ref<Node> node) { removed.push_back(std::move(node)); }
    void releaseRemoved();

    Services services;
    Assets cache;
    Audio sound;
    Random dice;
    Ref<Node> root;
    Input router;
    Size view;
    bool looping = true;
    std::uint64_t steps = 0;
    std::vector<Node*> busy;
    std::vector<Ref<Node>> removed;
};

// Short ways to the current engine's services.
inline Assets& assets() {
    return Engine::current().assets();
}
inline Audio& audio() {
    return Engine::current().audio();
}
inline Random& dice() {
    return Engine::current().random();
}
inline const Files& files() {
    return Engine::current().files();
}
inline Timestamp clockTime() {
    return Engine::current().now();
}
inline Size viewSize() {
    return Engine::current().viewSize();
}

} // namespace engine
