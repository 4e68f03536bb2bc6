/*
 * Checks when and in which order actions, schedules and posted work run as the engine is stepped
 * by hand. A case sets up nodes, calls step() and reads events(), which empties the list, so each
 * check sees only what is new. The numbers follow from 60 steps a second, so 9 steps are 0.15 s.
 */
#include "Stage.h"

#include "engine/base/MainThread.h"

#include <thread>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Timing = Stage;

TEST_F(Timing, ActionsFollowOneAnotherAndLandExactlyOnTime) {
    Node* node = show(Node::create());
    node->run({moveTo(0.3f, {90, 0}), moveTo(0.1f, {90, 60}), call(note("arrived"))});
    node->run({scaleTo(0.3f, 3), fadeTo(0, 0)});
    node->repeat({turnBy(0.2f, 360)});

    // The three lists run side by side. After 0.15 s the first move is half done and the turn
    // stands at 0.15 / 0.2 * 360 = 270. At step 23 the second move has had 5 of its 6 steps, which
    // is 50 of 60.
    step(9);
    EXPECT_NEAR(node->position().x, 45, 0.001f);
    EXPECT_NEAR(node->scale().y, 2, 0.001f);
    EXPECT_NEAR(node->rotation(), 270, 0.01f);
    step(14);
    EXPECT_NEAR(node->position().y, 50, 0.01f);
    EXPECT_EQ(node->opacity(), 0);
    EXPECT_THAT(events(), IsEmpty());
    step();
    EXPECT_EQ(node->position(), Vec2(90, 60));
    EXPECT_THAT(events(), ElementsAre("arrived"));
    step(3);
    EXPECT_NEAR(node->rotation(), 90, 0.01f);
}

TEST_F(Timing, SchedulesDoNotDrift) {
    Node* node = show(Node::create());
    int steps = 0, seconds = 0, eighths = 0;
    node->everyStep([&steps] { ++steps; });
    node->every(1, [&seconds] { ++seconds; });
    // An interval of 0.125 s is 7.5 steps. Rounding each wait up to 8 would give 1,800 calls in
    // 14,400 steps instead of 1,920, so the remainder has to carry over.
    node->every(0.125f, [&eighths] { ++eighths; });
    step(240 * stepsPerSecond);
    EXPECT_EQ(steps, 240 * stepsPerSecond);
    EXPECT_EQ(seconds, 240);
    EXPECT_EQ(eighths, 240 * 8);
}

TEST_F(Timing, WhatStartsOffStageWaitsForTheStage) {
    const auto screen = Node::create();
    Node* child = screen->addChild(Node::create());
    child->run({delay(0.5f), call(note("action"))});
    child->after(0.5f, note("schedule"));
    // These steps must not count: the half second, 30 steps, begins when the screen is shown.
    step(100);
    show(screen);
    step(29);
    EXPECT_THAT(events(), IsEmpty());
    step(100);
    EXPECT_THAT(events(), ElementsAre("action", "schedule"));
}

TEST_F(Timing, UnschedulingIsImmediateAndReschedulingInATickWorks) {
    Node* node = show(Node::create());
    node->every(1, [this, node] {
        // This drops the very schedule that is running, whose callback still has to finish with
        // its captures intact. The schedule added next first runs one step later.
        node->unscheduleAll();
        node->everyStep(note("new"));
        happened.push_back("old");
    });
    node->every(1, note("due in the same step"));
    step(60);
    EXPECT_THAT(events(), ElementsAre("old"));
    step(2);
    EXPECT_THAT(events(), ElementsAre("new", "new"));
}

TEST_F(Timing, StoppingActionsFromOneOfThemSparesLaterOnesAndSchedules) {
    Node* node = show(Node::create());
    node->run({call([this, node] {
                   node->stopActions();
                   node->run({call(note("started afterwards"))});
               }),
               call(note("rest of the list"))});
    node->run({call(note("other list"))});
    node->after(0, note("schedule"));
    step(5);
    // The list started inside the callback runs only after the schedule that was already due.
    EXPECT_THAT(events(), ElementsAre("schedule", "started afterwards"));
}

TEST_F(Timing, ANodeRemovedInItsOwnCallbackFinishesItAndHearsNoMore) {
    using Start = void (*)(Node&, std::function<void()>);
    const Start asAction = [](Node& node, std::function<void()> work) { node.repeat({call(work), call(work)}); };
    const Start asSchedule = [](Node& node, std::function<void()> work) { node.everyStep(work); };
    for (const Start start : {asAction, asSchedule}) {
        Node* popup = show(Node::create());
        Node* node = popup->addChild(Node::create(), 0, 7);
        const std::weak_ptr<Node> watched = node->weak_from_this();
        start(*node, [this, popup, node, word = std::string("finished as number ")] {
            // This lets go of the node and its callback, yet both node and word are used
            // afterwards. They must live until the callback returns and be gone after the step.
            popup->removeFromParent();
            happened.push_back(word + std::to_string(node->tag()));
        });
        node->everyStep(note("own schedule"));
        popup->addChild(Node::create())->everyStep(note("sibling"));

        step();
        EXPECT_THAT(events(), ElementsAre("finished as number 7"));
        EXPECT_TRUE(watched.expired());
    }
}

TEST_F(Timing, PostedWorkRunsInOrderAtTheNextStepOfARunningLoop) {
    show(Node::create())->after(0, note("scene"));
    // Joining the thread before any step makes the order of the posted work certain.
    std::thread([this] {
        postToMainThread([this] {
            happened.push_back("first");
            postToMainThread(note("posted by the first"));
        });
        postToMainThread(note("second"));
    }).join();

    core.stopLoop();
    step();
    EXPECT_THAT(events(), IsEmpty());
    core.startLoop();
    step(2);
    // Within a step posted work comes before the scene, and what it posts itself waits for the
    // next step.
    EXPECT_THAT(events(), ElementsAre("first", "second", "scene", "posted by the first"));
}

} // namespace
} // namespace engine
