/*
 * Checks the bar widget by what it draws and the timer helpers by what they return. The bar tests
 * clear the title screen and read the fill's edges back from the last vertices drawn, so nothing
 * may be added to the root after the bar. The timer test needs no game and compares plain results.
 */
#include "shell/state/Timers.h"
#include "shell/ui/RuneClass.h"
#include "support/GameTest.h"

#include <span>

namespace {

using Widgets = GameTest;

TEST_F(Widgets, ABarClampsGlidesAndUncoversItsFillFromTheRightEdge) {
    startAtTitle();
    root().removeAllChildren();
    RuneClass::Look look = bars::slim;
    look.direction = RuneClass::Fills::ToTheLeft;
    RuneClass& bar = *root().addChild(RuneClass::create(look, {600, 360}));
    // The fill is the last thing drawn.
    const auto fillEdges = [this] {
        const auto& corners = draw().vertices();
        const auto [least, most] =
            std::ranges::minmax(std::span(corners).last(4), {}, [](const auto& corner) { return corner.position.x; });
        return std::pair{least.position.x, most.position.x};
    };
    const auto [fullLeft, fullRight] = fillEdges();

    // Lowering the maximum leaves the stored value alone; only the next setValue clamps it, as 15
    // becomes 8 in the loop.
    bar.setValue(15);
    bar.setMax(8);
    settle();
    EXPECT_EQ(bar.value, 15);
    for (const auto& [asked, stored] : {std::pair{15, 8}, {-5, 0}, {2, 2}}) {
        bar.setValue(asked);
        settle();
        EXPECT_EQ(bar.value, stored);
        EXPECT_FLOAT_EQ(bar.shownShare(), static_cast<float>(stored) / 8);
    }
    // The loop ended on 2 of 8, so a quarter of the full width is left, still against the right
    // edge.
    const auto [left, right] = fillEdges();
    EXPECT_NEAR(right, fullRight, 0.01);
    EXPECT_NEAR(right - left, (fullRight - fullLeft) / 4, 0.01);

    // The fill is centred on the whole unit at or left of the bar's middle: 256 units in from the left of 513.
    bar.removeFromParent();
    engine::assets().loadSheet("logo/logo.plist");
    root().addChild(RuneClass::create({"logoload1.png", "logoload2.png", "logoload3.png", {513, 20}}, {600, 360}));
    const auto [barLeft, barRight] = fillEdges();
    EXPECT_FLOAT_EQ(root().getPointScale({(barLeft + barRight) / 2, 0}).x, 400 - 256.5f + 256);
}

TEST(Timers, RoundCostsUpAndWordCountdowns) {
    // One unit buys up to twenty seconds and a part counts as whole, so 21 seconds cost 2; nothing
    // left to wait costs nothing.
    for (const auto& [seconds, cost] : {std::pair{-5, 0}, {0, 0}, {1, 1}, {20, 1}, {21, 2}, {72000, 3600}})
        EXPECT_EQ(finishNowCost(seconds), cost) << seconds;
    EXPECT_EQ(hoursMinutesSeconds(7198), "01:59:58");
    // Minutes do not roll over into hours: 7145 is 119 times 60 and 5.
    EXPECT_EQ(minutesSeconds(7145), "119:05");
}

} // namespace
