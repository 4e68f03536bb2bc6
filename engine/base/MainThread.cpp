/*
 * Keeps a locked queue of work that any thread may fill and the engine empties at each step.
 */
#include "engine/base/MainThread.h"

#include <mutex>
#include <utility>
#include <vector>

namespace engine {

namespace {

std::mutex queueLock;
std::vector<std::function<void()>> queue;

std::vector<std::function<void()>> takeQueue() {
    const std::lock_guard hold(queueLock);
    return std::exchange(queue, {});
}

} // namespace

void postToMainThread(std::function<void()> work) {
    const std::lock_guard hold(queueLock);
    queue.push_back(std::move(work));
}

void runPostedWork() {
    // The queue is taken out before running, so work may post more without a deadlock; that waits
    // for the next run.
    for (const auto& work : takeQueue())
        work();
}

void dropPostedWork() {
    takeQueue();
}

} // namespace engine
