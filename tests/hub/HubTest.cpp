// The hub itself: header, team, timed rewards and the way to a battle.
#include "game/HostResults.h"
#include "hub/OpenDialog.h"
#include "hub/WorldView.h"
#include "hub/WorldViewGo.h"
#include "hub/city.h"
#include "support/GameTest.h"

namespace {

// Drives the hub as a player would and checks what it draws, what it pays and where its buttons
// lead. Most tests change the player's records directly and then call revisit, since the hub takes
// them in while it is being built; startAtHub instead begins again from the saved files. Rewards
// run on the game's clock, which the tests move on by hand, and on reports from the host, which
// they send themselves.
class Hub : public GameTest {
protected:
    Label& headerLabel(int tag) const { return *the<city>().childByTag<Label>(tag); }
    // Builds the hub anew from the records as they are.
    void revisit() {
        // Leaves for the title and comes in again, which builds a new hub from the records in
        // memory; pointers into the old one must not be kept.
        back();
        settle();
        click("btplaygo.png");
    }
    std::vector<std::string> companions() const {
        std::vector<std::string> names;
        for (const Armature* figure : all<Armature>(the<city>().childByTag(221)))
            names.emplace_back(figure->name());
        return names;
    }

    // These two are pressed by their place on the screen and not by a picture's name.
    static constexpr Vec2 shareButton{50, 350};
    static constexpr Vec2 inviteButton{150, 350};
};

TEST_F(Hub, ShowsTheProfileAndItsTeam) {
    startAtHub();
    EXPECT_EQ(headerLabel(67).text(), std::to_string(profile().lc));
    EXPECT_EQ(headerLabel(68).text(), text(Text::DefaultName));
    EXPECT_EQ(headerLabel(70).text(), "200");
    EXPECT_EQ(headerLabel(71).text(), "10000");
    EXPECT_THAT(companions(), testing::UnorderedElementsAre("herbalist", "archer", "ceshi"));
    tap({270, 155});
    EXPECT_EQ(toast(), player().heroes.find(2)->des);

    profile().exp = 349;
    // A hero with a slot but no card left in battle: the rebuilt hub leaves the figure out and
    // also clears the slot number.
    player().heroes.find(3)->countwar = 0;
    revisit();
    EXPECT_TRUE(shows("99%"));
    EXPECT_EQ(companions().size(), 2u);
    EXPECT_EQ(player().heroes.find(3)->status, 0);

    // The level's label shrinks with its digits: full size for one, 0.8 for two, 0.5 for three.
    for (const auto& [level, scale] : {std::pair{9, 1.0f}, {10, 0.8f}, {99, 0.8f}, {100, 0.5f}}) {
        profile().lv = level;
        revisit();
        EXPECT_EQ(headerLabel(69).scale().x, scale) << level;
    }
}

// Between the gold line along the top of the header's beam and the experience bar below the name.
TEST_F(Hub, TheNameFitsBetweenTheGoldLineAndTheBarWhateverItsMarks) {
    constexpr float goldLine = 476.2f;
    constexpr float barTop = 447;
    chooseLanguage(language::vietnamese);
    startAtHub();
    // The drawn corners are in pixels of the view, while the header is laid out on a height of
    // 480.
    const float pointsPerUnit = view.height / 480;
    int shot = 0;
    // The names stack marks above a capital or hang one below the line, the two ways a name can
    // outgrow its place.
    for (const std::string_view name : {"Ẩn Sĩ", "Ỷ Lan", "Hào Kiệt", "Ngụy"}) {
        profile().name = name;
        revisit();
        screenshot(fmt::format("header-{}", ++shot));
        std::vector<float> heights;
        for (const auto& corner : drawnBy(headerLabel(68)))
            heights.push_back(corner.position.y / pointsPerUnit);
        // The largest and smallest of an empty list are undefined, so a label that draws nothing
        // has to stop the test here.
        ASSERT_FALSE(heights.empty()) << name;
        EXPECT_LT(std::ranges::max(heights), goldLine - 1) << name;
        EXPECT_GT(std::ranges::min(heights), barTop + 1) << name;
    }
}

TEST_F(Hub, OfTwoHeroesInOneSlotTheLaterInTheTableIsShown) {
    startAtHub();
    HeroObjectOpen& first = *player().heroes.find(2);
    HeroObjectOpen& later = *player().heroes.find(4);
    // The test means something only if hero 4 really comes after hero 2 in the table.
    ASSERT_LT(std::ranges::find(player().heroes.inOrder(), &first, &Ref<HeroObjectOpen>::get),
              std::ranges::find(player().heroes.inOrder(), &later, &Ref<HeroObjectOpen>::get));
    ASSERT_GT(first.status, 0);
    later.status = first.status;
    // Without a card in battle the rebuilt hub would take the slot away again, and there would be
    // no clash.
    later.countwar = 1;
    revisit();
    const auto slotOf = [&](const Node* slots) {
        for (const ControlObject* slot : all<ControlObject>(slots)) {
            // The index counts from 0 and status from 1. The first match is returned, or -1, which
            // is no hero's id, if the slot is empty.
            if (slot->index == first.status - 1)
                return slot->recordId;
        }
        return -1;
    };
    EXPECT_EQ(slotOf(the<city>().childByTag(221)), 4);

    // The stage view shows the team too and must settle the clash in the same way.
    click("btoption1.png");
    click("star_5.png");
    EXPECT_EQ(slotOf(the<WorldViewGo>().childByTag(Popup::formTag)->childByTag(220)), 4);
}

TEST_F(Hub, EveryButtonFreezesItUntilWhatItOpenedHasClosed) {
    for (const int language : {language::english, language::vietnamese}) {
        chooseLanguage(language);
        startAtHub();
        screenshot(fmt::format("hub-{}", language));
        int number = 0;
        for (const Button* opener : all<Button>(the<city>().childByTag(6))) {
            click(*opener);
            wait(1);
            screenshot(fmt::format("hub-{}-button{}", language, ++number));
            // With a popup open the back key must neither leave the hub nor wake its buttons; it
            // is the popup's own closing that does so.
            back();
            ASSERT_EQ(screen(), Screen::Hub);
            EXPECT_FALSE(canPress(*opener));
            the<Popup>().menuCloseCallback();
            settle();
            EXPECT_FALSE(find<Popup>());
        }
        EXPECT_EQ(number, 19);
        audio.effects.clear();
        // Now that nothing is open, the same key leads to the title.
        back();
        EXPECT_EQ(screen(), Screen::Title);
        EXPECT_THAT(audio.effects, ElementsAre("sound/click.ogg", "sound/click.ogg"));
    }
}

TEST_F(Hub, AMessageKeepsWhatItHidesFromBeingPressed) {
    startAtHub();
    the<city>().viewDialog(DialogType::Message, 0, "news", false);
    settle();
    // The place where the first test finds hero 2; a tap that got through the message would bring
    // up the description.
    tap({270, 155});
    EXPECT_EQ(toast(), "");
    click(Text::Confirm);
    tap({270, 155});
    EXPECT_NE(toast(), "");
}

TEST_F(Hub, TheVideoPaysAtOnceAndComesBackAfterAnHour) {
    startAtHub();
    click("btoption17.png");
    click(Text::Cancel);
    EXPECT_EQ(profile().money, 200);

    click("btoption17.png");
    // Drops the calls made while the offer was opened and cancelled, so that the list below holds
    // what the confirmation alone caused.
    host.calls.clear();
    const engine::Timestamp confirmedAt = now();
    click(Text::Confirm);
    EXPECT_THAT(host.calls, ElementsAre("removeAds()", "showVideoAd()"));
    // The host has reported nothing yet, and the 10 are already on file.
    EXPECT_EQ(savedNumber(saveFile::profiles, 1, "money"), 210);
    EXPECT_EQ(profile().timevideo, confirmedAt + 3600);

    startAtHub();
    EXPECT_THAT(frames(), Not(Contains("btoption17.png")));
    // Stops two seconds short of the hour: after one more second the button is still away, after
    // another two it is back.
    jumpClock(std::int64_t{profile().timevideo} - now() - 2);
    wait(1);
    EXPECT_THAT(frames(), Not(Contains("btoption17.png")));
    wait(2);
    click("btoption17.png");
}

TEST_F(Hub, SharingAndInvitingPayWhenTheHostReportsAndMostTheFirstTime) {
    startAtHub();
    for (const Vec2 position : {shareButton, inviteButton}) {
        tap(position);
        settle();
        click(Text::Confirm);
    }
    EXPECT_THAT(host.calls, testing::IsSupersetOf({"openDialogShare(0, 0, 1, 0)", "openDialogInvite()"}));
    // Asking pays nothing; the money waits for the host's report.
    EXPECT_EQ(profile().money, 200);

    forceDraws({0.5}); // for the share's wait, to the second
    for (const int kind : {shareDone, inviteDone, inviteDone, 3})
        reportShare(kind);
    step();
    EXPECT_EQ(headerLabel(70).text(), "310");
    EXPECT_EQ(profile().timeinvite, now() + 900);
    // The share waits 900 seconds and a drawn part of another 900, here half of it, so 1350 in
    // all. The jump of 2000 below outlasts both waits.
    EXPECT_EQ(profile().timeshare, now() + 900 + 450);

    startAtHub();
    EXPECT_THAT(frames(), Not(Contains("btoptiontab1.png")));
    jumpClock(2000);
    revisit();
    EXPECT_THAT(texts(), Contains("+10").Times(2));
}

TEST_F(Hub, TheMapOpensWorldsAndStagesUpToTheFrontier) {
    struct Case {
        int frontier;
        int cleared; // worlds
        int locked;
        std::size_t world; // the one to open, from 0
        int openStages;
        bool glows;
    };
    startAtHub();
    // The frontier is the stage to be beaten next, with five stages to each of six worlds. So 6
    // means that world 0 is cleared and the first stage of world 1 is open, and 31 that all 30 are
    // beaten. The glow marks the frontier, so a cleared world has none.
    for (const Case& c : {Case{1, 0, 5, 0, 1, true},
                          {5, 0, 5, 0, 5, true},
                          {6, 1, 4, 0, 5, false},
                          {6, 1, 4, 1, 1, true},
                          {31, 6, 0, 5, 5, false}}) {
        SCOPED_TRACE(c.frontier);
        profile().vuotaiid = c.frontier;
        click("btoption1.png");
        EXPECT_THAT(frames(), Contains("star_1.png").Times(c.cleared));
        EXPECT_THAT(frames(), Contains("star_0.png").Times(c.locked));
        click(*all<ControlObject>(&the<WorldView>()).at(c.world));

        const Node& form = *the<WorldViewGo>().childByTag(Popup::formTag);
        EXPECT_EQ(std::ranges::count_if(all<Button>(form.childByTag(221)), &Button::isEnabled), c.openStages);
        EXPECT_EQ(find<Armature>(&form) != nullptr, c.glows);
        screenshot(fmt::format("stages-{}", c.frontier));
        click("close.png");
        EXPECT_TRUE(the<city>().isEnabled());
    }
}

TEST_F(Hub, ChoosingAStageLeavesForItsBattle) {
    startAtHub();
    // Stage 8 is the third of the second world, which is index 1 in the table.
    profile().vuotaiid = 8;
    click("btoption1.png");
    click("star_5.png");
    click(*find<Slot>(the<WorldViewGo>().childByTag(Popup::formTag)->childByTag(219)));
    EXPECT_EQ(toast(), player().heroes.find(player().worlds[1]->it[4])->des);
    click("mvitemvong5.png");
    EXPECT_EQ(screen(), Screen::BattleLoading);
    screenshot("battle-loading");
    // The stage's running number over all worlds, not its place within its own.
    EXPECT_EQ(player().selectedId, 8);
    EXPECT_FALSE(find<city>());
}

} // namespace
