// The one door from other threads into the game.
#pragma once

#include <functional>

namespace engine {

// Queues work for the start of the next step. Safe from any thread, even before there is an engine.
void postToMainThread(std::function<void()> work);

// For the engine: does what has been queued so far, in order of arrival, or forgets it.
void runPostedWork();
void dropPostedWork();

} // namespace engine
