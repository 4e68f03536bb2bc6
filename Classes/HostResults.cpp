/*
 * Carries the host's results over to the main thread, where the running game takes them through
 * the matching GameControl method.
 */
#include "game/HostResults.h"

#include "engine/base/MainThread.h"
#include "game/GameControl.h"

namespace {

void deliver(void (GameControl::*receive)(int), int result) {
    engine::postToMainThread([receive, result] {
        engine::Engine::current().stopLoop();
        engine::Engine::current().startLoop();
        // Looked up only now, as the game may have ended since the post; the result is then
        // dropped.
        if (GameControl* root = GameControl::running())
            (root->*receive)(result);
    });
}

} // namespace

void reportPurchase(int packageId) {
    deliver(&GameControl::updateRechage, packageId);
}

void reportShare(int kind) {
    deliver(&GameControl::updateFacebook, kind);
}
