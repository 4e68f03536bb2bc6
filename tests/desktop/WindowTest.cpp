/*
 * Checks two pieces of arithmetic without opening a window: how many game steps are due at a given
 * time, and how a view of 1200 by 720 sits centred in a window of another shape. The tests pass
 * the time in, so an hour runs through at once.
 */
#include "desktop/Letterbox.h"
#include "desktop/StepClock.h"

#include <gmock/gmock.h>

#include <cmath>

namespace {

using namespace std::chrono_literals;
using desktop::Letterbox;
using desktop::StepClock;
using engine::Vec2;

const StepClock::Time launch(1234567ms);

TEST(StepClock, GivesSixtyStepsASecondOnAnyDisplay) {
    for (const int hertz : {24, 30, 59, 60, 75, 144, 240}) {
        StepClock clock(launch);
        int steps = 0;
        // Multiplies before it divides, so rounding does not add up over the hour.
        for (int frame = 1; frame <= hertz * 3600; ++frame)
            steps += clock.takeDue(launch + std::chrono::nanoseconds(1s) * frame / hertz);
        EXPECT_EQ(steps, 60 * 3600) << hertz;
    }
}

TEST(StepClock, SleepingUntilTheNextStepNeverWakesForNothing) {
    StepClock clock(launch);
    for (int step = 0; step < 100; ++step) {
        ASSERT_EQ(clock.takeDue(clock.nextDue() - 1ns), 0);
        ASSERT_EQ(clock.takeDue(clock.nextDue()), 1);
    }
}

TEST(StepClock, MakesUpForAShortStallAndForgetsALongOne) {
    StepClock clock(launch);
    EXPECT_EQ(clock.takeDue(launch + 100ms), 6);
    // The steps beyond mostAtOnce are dropped, so 17 ms later just one is due.
    EXPECT_EQ(clock.takeDue(launch + 1h), StepClock::mostAtOnce);
    EXPECT_EQ(clock.takeDue(launch + 1h + 17ms), 1);
}

// Being 500 ms late is 30 steps, made up by giving two at a time 30 times; 9000 ms would be 540
// and is cut to 60.
TEST(StepClock, CatchesUpWithALateStartAtDoublePaceAndByASecondAtMost) {
    for (const auto& [late, extra] : {std::pair(500ms, 30), std::pair(9000ms, 60)}) {
        StepClock clock(launch, launch - late);
        for (int frame = 0; frame < 100; ++frame)
            ASSERT_EQ(clock.takeDue(clock.nextDue()), frame < extra ? 2 : 1) << frame;
    }
}

TEST(Letterbox, KeepsTheAspectAndMapsTouchesIntoTheView) {
    struct Case {
        int width, height;
        Vec2 bottomLeft, topRight;
    };
    // In 1920 by 1080 the scale is 1080 / 720 = 1.5, so the view is 1800 wide and 60 stay free at
    // both sides. Window heights count downwards.
    for (const auto& [width, height, bottomLeft, topRight] :
         {Case{1200, 720, {0, 720}, {1200, 0}}, Case{1920, 1080, {60, 1080}, {1860, 0}},
          Case{600, 1000, {0, 680}, {600, 320}}}) {
        const Letterbox box = Letterbox::inside(width, height);
        EXPECT_EQ(box.toView(bottomLeft), Vec2(0, 0)) << width;
        EXPECT_EQ(box.toView(topRight), Vec2(1200, 720)) << width;
        EXPECT_EQ(box.toWindow({1200, 720}), topRight) << width;
    }
    EXPECT_TRUE(std::isfinite(Letterbox::inside(0, 0).toView({5, 5}).x));
}

} // namespace
