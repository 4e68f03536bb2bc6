// What the root layer does for every screen, and with what the host reports.
#include "game/HostResults.h"
#include "shell/screens/DialogSuccess.h"
#include "shell/state/Rules.h"
#include "support/GameTest.h"

#include <thread>

namespace {

using Services = GameTest;

// Starting one point short of the next level, the 771 points pay 1 to finish level 1 and 750 to
// finish level 2, and the last 20 stay as progress on level 3. The result is true only when a
// level was gained.
TEST(Rules, ExperienceCarriesOverSeveralLevelsAndNeverOverflows) {
    int level = 1;
    int exp = 349;
    EXPECT_FALSE(gainExperience(level, exp, 0));
    EXPECT_TRUE(gainExperience(level, exp, 1 + 750 + 20));
    EXPECT_EQ(level, 3);
    EXPECT_EQ(exp, 20);

    // At the top level nothing more can be gained, and experience that is already at largestAmount
    // has to stay there.
    level = highestLevel;
    exp = largestAmount;
    EXPECT_FALSE(gainExperience(level, exp, largestAmount));
    EXPECT_EQ(exp, largestAmount);
}

TEST_F(Services, AToastReplacesTheLastAndStaysFourSecondsAcrossScreens) {
    startAtTitle();
    root().openMessage("first");
    // Waiting before the second message shows that it gets a full four seconds of its own, not the
    // one second the first had left.
    wait(3);
    const std::string longText = text(Text::Help1) + " " + text(Text::Help2) + " " + text(Text::Help3);
    root().openMessage(longText);
    click("btplaygo.png");
    screenshot("toast");
    const Node& shown = *root().childByTag(GameControl::toastTag);
    EXPECT_LE(the<Label>(&shown).boundingBox().width(), 570);
    EXPECT_LE(the<Label>(&shown).boundingBox().height(), shown.size().height);

    // The waits here add up to 3.5 seconds; the rest of the four went by since the toast was
    // opened.
    wait(3.4f);
    EXPECT_EQ(toast(), longText);
    wait(0.1f);
    EXPECT_EQ(toast(), "");
}

TEST_F(Services, AQuestIsAchievedOnceSavedAndAnnouncedWithoutBlockingTheScreen) {
    startAtTitle();
    EXPECT_EQ(root().checkArchi(2), 0);
    EXPECT_FALSE(find<DialogSuccess>());

    EXPECT_EQ(root().checkArchi(4), 4);
    EXPECT_EQ(saved(saveFile::quests, 4, "isok"), "true");
    // The click still reaches the title's button while the banner is up.
    click("btplaygo.png");
    // Its name is all that the banner says.
    EXPECT_THAT(texts(&the<DialogSuccess>()), ElementsAre(player().quests.find(4)->name));
    screenshot("quest-banner");
    wait(4.65f);
    EXPECT_FALSE(find<DialogSuccess>());
    // The quest is already marked as achieved, so a second check returns 0 and raises no banner.
    EXPECT_EQ(root().checkArchi(4), 0);
    EXPECT_FALSE(find<DialogSuccess>());
}

TEST_F(Services, AFigureFallsBackToTheLastOfItsKindAndReturnsToIdle) {
    startAtTitle();
    EXPECT_EQ(GameLayer::getAnimation(Figure::Soldier, 0, {})->name(), "shibing");
    // There is no figure for hero 42, so it gets the same one as hero 11.
    Armature* figure = root().addChild(GameLayer::getAnimation(Figure::Hero, 42, {}));
    EXPECT_EQ(figure->name(), GameLayer::getAnimation(Figure::Hero, 11, {})->name());
    figure->play("pugong");
    wait(2);
    EXPECT_EQ(figure->movementName(), "daiji");
    EXPECT_TRUE(figure->isLooping());
}

using HostResults = GameTest;

TEST_F(HostResults, APurchaseIsCreditedOnTheMainThreadAndDoubledTheFirstTime) {
    startAtHub();
    // The join guarantees that the report has been made, yet the money is still 200: the credit
    // waits for the next step.
    std::thread(reportPurchase, 3).join();
    EXPECT_EQ(profile().money, 200);
    step();
    EXPECT_EQ(toast(), text(Text::PurchaseBefore) + " 1000 " + text(Text::PurchaseAfter));
    EXPECT_TRUE(shows("1200"));

    // Code 3 is worth 500 now that its first, doubled purchase is spent, and the other three codes
    // add nothing: 200 + 1000 + 500 = 1700.
    for (const int code : {3, 0, 8, -1})
        reportPurchase(code);
    step();
    EXPECT_TRUE(player().adsFlag);
    startAtTitle();
    EXPECT_EQ(profile().money, 1700);
    EXPECT_EQ(profile().countnap, 1500);
    EXPECT_THAT(profile().isnappc, ElementsAre(true, true, false, true, true, true));
    EXPECT_FALSE(player().adsFlag);
}

TEST_F(HostResults, APurchaseIsAnnouncedWholeHoweverLongItsTexts) {
    startAtTitle();
    const std::string longText(500, 'x');
    for (const Text index : {Text::PurchaseBefore, Text::PurchaseAfter})
        player().texts.at(static_cast<std::size_t>(index)) = longText;
    reportPurchase(6);
    step();
    EXPECT_EQ(toast(), longText + " 10000 " + longText);
}

TEST_F(HostResults, TurningAdvertisementsOffOutlastsARestart) {
    startAtTitle();
    reportPurchase(7);
    step();
    EXPECT_EQ(toast(), text(Text::AdsTurnedOff));
    // Forget the calls of the first start, so that only the restart is judged.
    host.calls.clear();
    startAtTitle();
    EXPECT_THAT(host.calls, Not(Contains("addAds()")));
    EXPECT_EQ(profile().money, 200);
}

// Code 1 arrives before launch, and code 2 and the share arrive during loading. Both purchases are
// first ones and so count double, 200 and 400, on top of the 200 a new game starts with.
TEST_F(HostResults, PurchasesReportedBeforeTheSavedGameIsLoadedAreHeld) {
    reportPurchase(1);
    launch();
    wait(1);
    reportPurchase(2);
    reportShare(shareDone);
    waitFor(Screen::Title);
    EXPECT_EQ(savedNumber(saveFile::profiles, 1, "money"), 200 + 200 + 400);
}

} // namespace
