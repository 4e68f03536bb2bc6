// From launch to the title screen, and what can be done there.
#include "shell/screens/OpenLanguge.h"
#include "shell/ui/RuneClass.h"
#include "support/GameTest.h"

namespace {

using Start = GameTest;

TEST_F(Start, LoadsInTwelveStepsAndThenShowsTheTitleWithMusic) {
    launch();
    EXPECT_EQ(the<RuneClass>().shownShare(), 0);
    wait(0.9f);
    // Twelve steps have eleven gaps between them, so the bar moves in elevenths.
    EXPECT_NEAR(the<RuneClass>().shownShare(), 3.0 / 11, 1e-5);
    screenshot("loading");

    // Stop one frame short of 3.8 seconds in all, so that the single step below pins the change of
    // screen to its exact frame.
    wait(2.9f - 1.0f / 60);
    EXPECT_EQ(screen(), Screen::Loading);
    EXPECT_FALSE(audio.musicPlaying);
    step();
    EXPECT_EQ(screen(), Screen::Title);
    // The loading screen must be gone by now, not merely covered.
    EXPECT_EQ(root().children().size(), 1u);
    EXPECT_TRUE(audio.musicPlaying);
    EXPECT_FLOAT_EQ(audio.musicVolume, 0.7f);
    EXPECT_FLOAT_EQ(audio.effectsVolume, 0.7f);
    EXPECT_THAT(host.calls, ElementsAre("addInterstitialAd()", "addAds()"));
    settle();
    screenshot("title");
}

TEST_F(Start, TheDesignSpaceFillsAViewOfAnyShape) {
    // The second view has other proportions than the 800 by 480 design: x is stretched by 2 and y
    // by 1.5, so the far corner still lands on the view's corner.
    for (const Size size : {Size{800, 480}, Size{1600, 720}}) {
        view = size;
        startAtTitle();
        const Node& title = *root().childByTag(static_cast<int>(Screen::Title));
        EXPECT_EQ(title.toView().apply(Vec2{0, 0}), Vec2(0, 0));
        EXPECT_EQ(title.toView().apply(Vec2{800, 480}), Vec2(size.width, size.height));
        tap({400, 190});
        EXPECT_EQ(screen(), Screen::Hub);
    }
}

TEST_F(Start, TheTitlesLandscapeScrollsByOneViewWidthEveryThirteenSeconds) {
    launch();
    waitFor(Screen::Title);
    const auto landscapeAt = [this] {
        std::vector<float> centres;
        for (const Sprite* picture : all<Sprite>(root().childByTag(static_cast<int>(Screen::Title)))) {
            if (picture->frameName() == "doorland.png")
                centres.push_back(centreOf(*picture).x);
        }
        return centres;
    };
    using testing::FloatNear;
    // Two copies of the land stand one view width apart. Half a pass, 6.5 of 13 seconds, moves
    // both by 400: 398 becomes -2 and 1198 becomes 798.
    EXPECT_THAT(landscapeAt(), ElementsAre(FloatNear(398, 0.01f), FloatNear(1198, 0.01f)));
    wait(6.5f);
    EXPECT_THAT(landscapeAt(), ElementsAre(FloatNear(-2, 0.01f), FloatNear(798, 0.01f)));
}

// The land repeats, but the sun and the herd boy are one of a kind: over two whole passes and the jumps after them,
// neither is ever on screen twice, and the herd boy comes and goes only at the edges, with the land.
TEST_F(Start, WhatThereIsOneOfIsNeverSeenTwiceOnTheTitle) {
    launch();
    waitFor(Screen::Title);
    const Node* title = root().childByTag(static_cast<int>(Screen::Title));
    constexpr float viewWidth = 800;
    const auto onScreen = [&](std::string_view frame) {
        std::vector<std::pair<float, float>> spans;
        for (const Sprite* picture : all<Sprite>(title)) {
            const float x = centreOf(*picture).x;
            const float halfWidth = picture->size().width / 2;
            // A picture counts as soon as any part of it lies inside the view; one that merely
            // touches an edge does not.
            if (picture->frameName() == frame && x + halfWidth > 0 && x - halfWidth < viewWidth)
                spans.emplace_back(x - halfWidth, x + halfWidth);
        }
        return spans;
    };
    using testing::FloatNear, testing::Pair;
    std::optional<std::pair<float, float>> herdWas;
    int stepsWithHerd = 0;
    // Two passes of 13 seconds and one second more, so that the jump after the second pass is
    // covered too.
    for (int steps = 0; steps < 2 * 13 * engine::stepsPerSecond + engine::stepsPerSecond; ++steps) {
        ASSERT_THAT(onScreen("doorsun.png"), ElementsAre(Pair(FloatNear(458, 0.01f), FloatNear(670, 0.01f))));
        const auto herd = onScreen("doorherd.png");
        ASSERT_LE(herd.size(), 1u) << steps;
        // The land moves 800 units in 13 seconds, about one unit a step, so a tolerance of 2
        // allows normal movement but catches a jump. A herd boy who was not there a step ago must
        // enter at the right edge, and one who has gone must have been leaving at the left. The
        // very first step has nothing to be compared with.
        if (!herd.empty() && herdWas) {
            EXPECT_NEAR(herd[0].first, herdWas->first, 2) << steps;
        } else if (!herd.empty() && steps > 0) {
            EXPECT_GT(herd[0].first, viewWidth - 2) << "came from nowhere at " << steps;
        } else if (herdWas) {
            EXPECT_LT(herdWas->second, 2) << "vanished at " << steps;
        }
        herdWas = herd.empty() ? std::nullopt : std::optional(herd[0]);
        stepsWithHerd += !herd.empty();
        step();
    }
    // Without this the checks above would also pass if the herd boy never appeared.
    EXPECT_GT(stepsWithHerd, 13 * engine::stepsPerSecond);
}

// The hub and the loading screens show the view whole, built of the title's layers, over the whole screen and where
// they have always kept it.
TEST_F(Start, TheHubAndTheLoadingScreensStandOnTheWholeView) {
    constexpr int viewTag = 30;
    // The ASSERT lines leave only this lambda, not the test, so the trace tells which screen a
    // failure belongs to.
    const auto expectWholeView = [this](Screen shown, const Node* under) {
        SCOPED_TRACE(static_cast<int>(shown));
        ASSERT_EQ(screen(), shown);
        const Node* view = under->childByTag(viewTag);
        ASSERT_TRUE(view);
        EXPECT_THAT(frames(view), ElementsAre("doorsky.png", "doorsun.png", "doorland.png", "doorherd.png"));
        EXPECT_EQ(view->toView().apply(Vec2{0, 0}), Vec2(0, 0));
        // The local view is the node; the fixture's view, which holds the size, needs the this.
        EXPECT_EQ(view->toView().apply(Vec2{800, 480}), Vec2(this->view.width, this->view.height));
    };
    const auto screenNode = [this](Screen shown) { return root().childByTag(static_cast<int>(shown)); };

    launch();
    step();
    // The loading screen fades its pictures out together, in a holder of their own.
    expectWholeView(Screen::Loading, screenNode(Screen::Loading)->childByTag(0));
    startAtHub();
    expectWholeView(Screen::Hub, screenNode(Screen::Hub));
    // The selection is made before loadBattle is handed over, and the hub is removed by hand so
    // that the battle's loading screen is the current one when it is checked.
    player().selectedId = 1;
    root().addModel(Screen::BattleLoading, loadBattle);
    root().removeModel(Screen::Hub);
    step();
    expectWholeView(Screen::BattleLoading, screenNode(Screen::BattleLoading));
    waitFor(Screen::Battle);
}

TEST_F(Start, TheMusicSwitchIsRememberedAndOutlastsTheBackground) {
    startAtTitle();
    app.enterBackground();
    EXPECT_FALSE(audio.musicPlaying);
    app.enterForeground();
    EXPECT_TRUE(audio.musicPlaying);

    // With the music switched off, coming back to the foreground must not start it again.
    click("sound1.png");
    app.enterBackground();
    app.enterForeground();
    EXPECT_FALSE(audio.musicPlaying);

    // Starting again reads the switch from the saved settings, so the music stays silent until the
    // other button turns it on at its usual volume.
    startAtTitle();
    EXPECT_FALSE(audio.musicPlaying);
    EXPECT_EQ(audio.musicVolume, 0);
    click("sound0.png");
    EXPECT_TRUE(audio.musicPlaying);
    EXPECT_FLOAT_EQ(audio.musicVolume, 0.7f);
    EXPECT_EQ(saved(saveFile::settings, 0, "sound"), "true");
}

TEST_F(Start, ChangingTheLanguageReloadsTextsAndNamesAndIsRemembered) {
    startAtTitle();
    const std::string english = text(Text::Shop);
    const std::string heroName = player().heroes.find(1)->name;
    // Heroes are loaded anew with the language, but only their names may differ; this number has
    // to come out the same.
    const int power = profile().lc;

    click("btlanguge0.png");
    screenshot("language");
    // With the dialog open, the back key neither asks the host to leave nor closes the dialog,
    // whose button is clicked next.
    back();
    EXPECT_THAT(host.calls, Not(Contains("addExit()")));
    click("btlanguge1_dis.png");
    EXPECT_FALSE(find<OpenLanguge>());
    EXPECT_NE(text(Text::Shop), english);
    EXPECT_NE(player().heroes.find(1)->name, heroName);
    EXPECT_EQ(profile().lc, power);

    startAtTitle();
    EXPECT_NE(text(Text::Shop), english);
    click("btlanguge1.png");
    click("btlanguge0_dis.png");
    EXPECT_EQ(text(Text::Shop), english);
}

TEST_F(Start, TheTitlePassesSharingAndLeavingToTheHost) {
    startAtTitle();
    // Drop the calls made while starting, so that the list below holds just one call for each of
    // the four actions, in their order. The close button and the back key both ask to leave.
    host.calls.clear();
    click("btfacebook.png");
    click("close.png");
    back();
    click("btplaygo.png");
    EXPECT_THAT(host.calls, ElementsAre("postMessageToFB()", "addExit()", "addExit()", "removeAds()"));
}

using PopupFamily = GameTest;

TEST_F(PopupFamily, RisesOvershootsSettlesAndReportsOnlyWhenItHasGone) {
    startAtTitle();
    tap({70, 430});
    const Node& form = *the<OpenLanguge>().childByTag(Popup::formTag);
    // The form is caught at its peak, 60 units above its resting place and at 1.3 times its size;
    // a tenth of a second later it has come down to the centre.
    wait(0.3f);
    EXPECT_EQ(form.position(), Vec2(400, 300));
    EXPECT_FLOAT_EQ(form.scale().x, 1.3f);
    wait(0.1f);
    EXPECT_EQ(form.position(), Vec2(400, 240));

    tap(*all<Button>(&form).back());
    // After 23 steps the popup is fully transparent but still exists; it takes the 24th to remove
    // it.
    step(23);
    EXPECT_EQ(the<OpenLanguge>().opacity(), 0);
    step();
    EXPECT_FALSE(find<OpenLanguge>());
}

TEST_F(PopupFamily, ClosingDuringTheOpeningStillFreesTheHost) {
    startAtTitle();
    tap({70, 430});
    // The opening needs 0.3 seconds, or 18 steps, to reach its peak, so after 17 the form is still
    // rising when it is told to close.
    step(17);
    tap(*all<Button>(&the<OpenLanguge>()).back());
    ASSERT_TRUE(the<OpenLanguge>().isClosing());
    settle();
    EXPECT_FALSE(find<OpenLanguge>());
    // The title must take clicks again once the popup has gone.
    click("btplaygo.png");
    EXPECT_EQ(screen(), Screen::Hub);
}

} // namespace
