/*
 * Keeps a tree in which parents own their children and children only point back. Being on stage
 * spreads down from the parent in adopt() and ends in leaveTree(), which also stops a subtree's
 * actions and schedules. step() moves one node's jobs on, while drawTree() carries transform,
 * alpha and clip box down through the children.
 */
#include "engine/scene/Node.h"

#include "engine/Engine.h"
#include "engine/render/DrawList.h"

#include <algorithm>

namespace engine {

namespace {

void stopAll(auto& jobs) {
    for (const auto& job : jobs)
        job.sequence->stop();
}

} // namespace

Node::~Node() {
    // A child that is referenced elsewhere lives on.
    for (const Ref<Node>& child : childList)
        child->parentNode = nullptr;
}

void Node::adopt(Ref<Node> child, int z, int childTag) {
    // Leaving an old parent runs leaveTree(), so a child that is moved loses its running actions
    // and schedules; one without a parent keeps them.
    child->removeFromParent();
    child->parentNode = this;
    child->depth = z;
    if (childTag != noTag)
        child->tagNumber = childTag;
    if (onStage)
        child->enterStage();
    // Among equal depths the newcomer goes last and is drawn on top: depth 0 added to 0, 0, 1
    // lands before the 1.
    const auto behindHigher = std::ranges::upper_bound(childList, z, {}, &Node::depth);
    childList.insert(behindHigher, std::move(child));
}

Node* Node::findChild(int wanted) const {
    const auto found = std::ranges::find(childList, wanted, &Node::tagNumber);
    return found == childList.end() ? nullptr : found->get();
}

void Node::removeChildByTag(int wanted) {
    if (Node* child = findChild(wanted))
        child->removeFromParent();
}

void Node::removeAllChildren() {
    while (!childList.empty())
        childList.back()->removeFromParent();
}

void Node::removeFromParent() {
    if (!parentNode)
        return;
    // The parent's list may hold the last other reference, so this one keeps the node alive for
    // leaveTree().
    const Ref<Node> self = shared_from_this();
    std::erase(std::exchange(parentNode, nullptr)->childList, self);
    Engine::current().keepForNow(self);
    leaveTree();
}

void Node::enterStage() {
    onStage = true;
    for (const Ref<Node>& child : childList)
        child->enterStage();
}

void Node::leaveTree() {
    // Cleared first, because advance() checks it to end its walk when a callback removes the node.
    onStage = false;
    stopActions();
    unscheduleAll();
    onRemoved();
    for (const Ref<Node>& child : childList)
        child->leaveTree();
}

Transform Node::toParent() const {
    const Vec2 pivot{anchorShare.x * extent.width, anchorShare.y * extent.height};
    // Placed by its corner at (10, 10), a 100 by 40 node with its anchor in the middle has its
    // pivot at (60, 30).
    return Transform::place(pivot, scaling, turn, byCorner ? place + pivot : place);
}

Transform Node::toView() const {
    return parentNode ? parentNode->toView() * toParent() : toParent();
}

void Node::run(std::vector<Action> actions) {
    start(running, std::move(actions), false);
}

void Node::repeat(std::vector<Action> actions) {
    start(running, std::move(actions), true);
}

void Node::stopActions() {
    stopAll(running);
}

void Node::everyStep(std::function<void()> callback) {
    every(1.0f / stepsPerSecond, std::move(callback));
}

void Node::every(float seconds, std::function<void()> callback) {
    // The delay comes first, so the callback is not run at once but after each wait.
    start(schedules, {delay(seconds), call(std::move(callback))}, true);
}

void Node::after(float seconds, std::function<void()> callback) {
    start(schedules, {delay(seconds), call(std::move(callback))}, false);
}

void Node::unscheduleAll() {
    stopAll(schedules);
}

void Node::start(std::vector<Job>& jobs, std::vector<Action> actions, bool forEver) {
    // The step number lets advance() pass over a job in the step that started it, so its first
    // move comes in a later one.
    jobs.push_back({std::make_shared<Sequence>(std::move(actions), forEver), Engine::current().stepCount()});
}

// Stopping only marks a job, and callbacks only append, so the list can be walked by index whatever they do.
void Node::advance(std::vector<Job>& jobs) {
    const std::uint64_t thisStep = Engine::current().stepCount();
    for (std::size_t i = 0; i < jobs.size() && onStage; ++i) {
        // Indexed anew each time, since a callback that appends may move the list's storage; the
        // sequence itself stays put behind its pointer.
        if (jobs[i].startedInStep != thisStep)
            jobs[i].sequence->advance(*this);
    }
    std::erase_if(jobs, [](const Job& job) { return job.sequence->isOver(); });
}

void Node::collectBusy(std::vector<Node*>& busy) {
    if (!running.empty() || !schedules.empty() || isAnimating())
        busy.push_back(this);
    for (const Ref<Node>& child : childList)
        child->collectBusy(busy);
}

void Node::step() {
    advance(running);
    advance(schedules);
    // Checked again, because the jobs above may have taken the node off the stage.
    if (onStage && isAnimating())
        animate();
}

void Node::drawTree(DrawList& list, const Transform& parentToView, float parentAlpha) const {
    if (!visible)
        return;
    const Transform transform = parentToView * toParent();
    // A node at half of opaque under a parent alpha of 0.5 draws at 0.25. Unless it fades its
    // children, they get the parent's 0.5 instead.
    const float alpha = parentAlpha * solidity / opaque;
    const float childAlpha = fadesChildren ? alpha : parentAlpha;
    const std::optional<Rect> clip = clipBox();
    if (clip)
        list.pushClip(transform.apply(*clip));

    // Children of negative depth are drawn before the node itself, so they lie behind it. The walk
    // relies on the depth order that adopt() keeps.
    auto child = childList.begin();
    for (; child != childList.end() && (*child)->depth < 0; ++child)
        (*child)->drawTree(list, transform, childAlpha);
    draw(list, transform, alpha);
    for (; child != childList.end(); ++child)
        (*child)->drawTree(list, transform, childAlpha);

    if (clip)
        list.popClip();
}

} // namespace engine
