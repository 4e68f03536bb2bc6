/*
 * Runs the single current engine, which the constructor publishes before the root enters the stage
 * and the destructor withdraws last. Each step does posted work first, then advances the nodes
 * that report themselves busy, then frees the nodes removed along the way. Drawing walks the same
 * tree on its own schedule.
 */
#include "engine/Engine.h"

#include "engine/base/MainThread.h"
#include "engine/render/DrawList.h"

#include <cassert>

namespace engine {

namespace {
Engine* instance = nullptr;
}

Engine::Engine(Services outside)
    : services(std::move(outside)), cache(services.files, services.display),
      sound(services.audioDevice, services.files), dice(services.randomNumbers), root(Node::create()), router(*root) {
    assert(!instance);
    instance = this;
    root->enterStage();
}

Engine::~Engine() {
    dropPostedWork();
    root->removeAllChildren();
    releaseRemoved();
    instance = nullptr;
}

Engine& Engine::current() {
    assert(instance);
    return *instance;
}

void Engine::openView(const std::string& name, const ContextAttributes& attributes) {
    view = services.display.openView(name, attributes);
}

void Engine::step() {
    if (!looping)
        return;
    runPostedWork();
    ++steps;

    // The list holds bare pointers, so a node removed during this loop must stay in `removed`
    // until the loop is over.
    busy.clear();
    root->collectBusy(busy);
    for (Node* node : busy)
        node->step();
    releaseRemoved();
}

void Engine::draw(DrawList& list) const {
    list.begin(view);
    root->drawTree(list, {}, 1);
}

void Engine::releaseRemoved() {
    // A destructor may remove further nodes.
    while (!removed.empty())
        std::exchange(removed, {}).clear();
}

} // namespace engine
