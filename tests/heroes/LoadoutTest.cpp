// The roster with its equipment, and the bag.
#include "HeroesTest.h"
#include "economy/ShopView.h"
#include "heroes/BagView.h"
#include "heroes/Equipment.h"
#include "heroes/ListHero.h"
#include "heroes/ListHeroGo.h"
#include "heroes/OpenHero.h"
#include "hub/ItemOpenView.h"

using testing::EndsWith;

namespace {

// Plays through the two popups that move cards between the reserves and the battle team: the
// roster for heroes and the bag for items. A test deals cards straight into the player's records,
// opens the popup from the hub, taps slots, and then compares the battle row, the tally and the
// records. In a record, count is what lies in reserve, countwar what goes to battle, and status
// the battle slot from 1, with 0 for none. A further startAtHub stands for a restart, so what is
// read after it has come through the save.
constexpr int reserves = LoadoutPopup::reserveMenuTag;
constexpr int battle = LoadoutPopup::battleMenuTag;

class LoadoutTest : public HeroesTest {
protected:
    // Leaves the player with so many reserve cards of each of the first kinds, and none in battle.
    void deal(const auto& table, int kinds, int cards) {
        // Serves heroes and items alike, as both tables hold records with these fields; with kinds
        // 0 no record gets a card.
        for (const auto& record : table) {
            record->count = record->id <= kinds ? cards : 0;
            record->countwar = record->status = 0;
        }
        // The fields were set directly, so the power has to be worked out again to match a team
        // that is now empty.
        recomputeCombatPower(player());
    }
    Label& tally() const { return part(LoadoutPopup::tallyTag); }
};

class Roster : public LoadoutTest {
protected:
    void openRoster() { click("btoption3.png"); }
    void enlist(std::initializer_list<int> ids) {
        for (const int id : ids)
            tap(slotOf(reserves, id));
    }
    // Types count from 1 and the menu's tags from 0: type 3, whose level is it3, is the child with
    // tag 2.
    void openEquipment(int type) { click(*part<Menu>(ListHero::equipmentMenuTag).childByTag(type - 1)); }
    std::string line(Text name, std::string_view value) const { return fmt::format("{}: {}", text(name), value); }
};

TEST_F(Roster, AHeroKeepsItsSlotAndANewOneTakesTheLowestFree) {
    deal(player().heroes, 6, 2);
    openRoster();
    enlist({1, 2, 3, 4, 5, 6});
    // All five slots are taken, so the sixth hero is turned away and keeps both cards in reserve.
    EXPECT_EQ(row(battle), "1x1 2x1 3x1 4x1 5x1");
    EXPECT_EQ(hero(6).count, 2);
    EXPECT_TRUE(shows(hero(6).name)) << "a hero who cannot move is still shown";

    // Each of these two has a single card in battle, so one tap empties the slot. Hero 6 then
    // takes slot 2, the lowest free, while hero 5 is already in and gets its second card where it
    // stands.
    tap(slotOf(battle, 2));
    tap(slotOf(battle, 4));
    EXPECT_FALSE(canPress(slotAt(battle, 1)));
    enlist({5, 6});
    EXPECT_EQ(row(battle), "1x1 6x1 3x1 - 5x2");
    EXPECT_EQ(all<Armature>(the<city>().childByTag(221)).size(), 4u) << "the hub's companions follow";

    // Both cards of hero 5 are in battle now, which leaves none to send until one comes back.
    EXPECT_FALSE(canPress(slotOf(reserves, 5)));
    EXPECT_TRUE(slotOf(reserves, 5).mark->isVisible());
    tap(slotOf(battle, 5));
    EXPECT_TRUE(canPress(slotOf(reserves, 5)));
    EXPECT_EQ(slotOf(reserves, 5).caption->text(), "1");
}

TEST_F(Roster, TheBarracksLimitTheTeam) {
    // Level 39 holds 10 + 2 * 39 = 88 cards. Level 41 holds 90 and not 92, so the limit has
    // stopped growing by then.
    for (const auto& [level, capacity] : {std::pair{0, 10}, {39, 88}, {41, 90}}) {
        deal(player().heroes, 1, 100);
        setLevel(building::barracks, level);
        openRoster();
        // Taps once more than the limit allows; the 100 cards dealt would suffice, so it is the
        // limit that refuses the last one.
        for (int i = 0; i <= capacity; ++i)
            enlist({1});
        EXPECT_EQ(hero(1).countwar, capacity);
        EXPECT_THAT(tally().text(), EndsWith(fmt::format(" {0}/{0}", capacity)));
        EXPECT_EQ(tally().color(), colors::red);
        tap(slotOf(battle, 1));
        EXPECT_EQ(tally().color(), colors::green);
        click("close.png");
    }
}

TEST_F(Roster, NoMoveMakesOrLosesACardAndARestartAgreesOnThePower) {
    deal(player().heroes, 8, 3);
    openRoster();
    // A fixed seed repeats the same 300 taps on each run, so a failure can be reproduced.
    engine::Random chance(engine::Random::seeded(7));
    for (int i = 0; i < 300; ++i) {
        tap(chance.below(5) < 3 ? slotAt(reserves, chance.below(9)) : slotAt(battle, chance.below(5)));
        for (int id = 1; id <= 8; ++id) {
            // A card is either in reserve or in battle, and a hero holds a slot exactly as long as
            // it has a card there.
            ASSERT_EQ(hero(id).count + hero(id).countwar, 3);
            ASSERT_EQ(hero(id).status > 0, hero(id).countwar > 0);
        }
    }
    const std::string team = row(battle);
    // This figure has followed 300 single moves; after the restart the same one must come from the
    // saved records.
    const std::string power = shownPower();
    click("close.png");
    EXPECT_TRUE(hubIsFree());

    startAtHub();
    openRoster();
    EXPECT_EQ(row(battle), team);
    EXPECT_EQ(shownPower(), power);
}

TEST_F(Roster, WithNoCardsAtAllTheEquipmentSlotsDoNothing) {
    deal(player().heroes, 0, 0);
    // A slot number with no card in battle behind it: the roster must show that slot as empty.
    hero(2).status = 2;
    openRoster();
    EXPECT_EQ(row(battle), "- - - - -");
    openEquipment(1);
    EXPECT_FALSE(find<ListHeroGo>());
    click("close.png");
    EXPECT_TRUE(hubIsFree());
}

TEST_F(Roster, AnUpgradeTakesItsGoldAndRaisesEveryCardOfTheHero) {
    deal(player().heroes, 1, 3);
    HeroObjectOpen& shown = hero(1);
    shown.lv = 5;
    shown.upc1 = 50;
    shown.upc2 = 400;
    shown.it1 = 3;
    shown.it2 = 2;
    shown.it3 = 4;
    // The power of one card has to fit the levels set by hand above before any card is enlisted,
    // as the rise is measured from there.
    shown.lcUnit = cardPower(shown);
    profile().gold = 5000;
    openRoster();
    enlist({1, 1, 1});
    const int power = profile().lc;

    openEquipment(3);
    EXPECT_FALSE(canPress(slotOf(battle, 1)));
    EXPECT_THAT(texts(&the<ListHeroGo>()),
                testing::IsSupersetOf({line(Text::Attack, "+4"), line(Text::Health, "+20"), line(Text::Attack, "+5"),
                                       line(Text::Health, "+25"), line(Text::UpgradeCost, "5000")}));
    click(Text::Upgrade);
    EXPECT_FALSE(find<ListHeroGo>());
    EXPECT_THAT(texts(),
                testing::IsSupersetOf({line(Text::Attack, "61"), line(Text::Health, "445"), std::string("5/5")}));
    EXPECT_EQ(shownGold(), "0");
    // Three cards of the hero are in battle, so the one level adds 20 to each.
    EXPECT_EQ(shownPower(), std::to_string(power + 60));
    EXPECT_TRUE(canPress(slotOf(battle, 1)));

    startAtHub();
    EXPECT_EQ(hero(1).it3, 5);
    EXPECT_EQ(profile().gold, 0);
    EXPECT_EQ(profile().lc, power + 60);
}

TEST_F(Roster, AnUpgradeNeedsTheGoldAndAHeroOfAHigherLevel) {
    struct Case {
        int heroLevel, level, gold;
        bool offered;
    };
    deal(player().heroes, 1, 1);
    openRoster();
    // The price must be met exactly, and the hero's level must be above the piece's: 10 over 9
    // will do, 9 over 9 will not. In the last case the hero is above the piece and the gold is the
    // largest amount, yet the last level is not offered.
    for (const Case& c :
         {Case{1, 0, 1000, true}, Case{1, 0, 999, false}, Case{10, 9, 19'000, true}, Case{10, 9, 18'999, false},
          Case{9, 9, largestAmount, false}, Case{highestLevel, highestLevel - 1, largestAmount, false}}) {
        hero(1).lv = c.heroLevel;
        hero(1).it2 = c.level;
        profile().gold = c.gold;
        openEquipment(2);
        EXPECT_EQ(canPress(button(Text::Upgrade)), c.offered) << c.level << " with " << c.gold;
        click(Text::Cancel);
        EXPECT_EQ(hero(1).it2, c.level);
        EXPECT_EQ(profile().gold, c.gold);
    }
}

TEST(Equipment, ItsTierRisesEveryFiveLevelsFromTheTenth) {
    // Level 0 has a tier of its own, 1 to 9 share the next, and from 10 on each five levels add
    // one: 29 is still 5, 30 is 6, and there it stays.
    for (const auto& [level, tier] : {std::pair{0, 0}, {1, 1}, {9, 1}, {10, 2}, {29, 5}, {30, 6}, {99, 6}})
        EXPECT_EQ(getItemType(level), tier) << level;
}

class Bag : public LoadoutTest {
protected:
    void openBag() { click("btoption4.png"); }
    void pack(int id) {
        click(slotOf(reserves, id));
        click(Text::TakeToBattle);
    }
};

TEST_F(Bag, MovesOneUnitAtATimeThroughTheInfoViewAndSavesOnClosing) {
    deal(player().items, 2, 5);
    setLevel(building::storehouse, 0);
    saveAll();
    startAtHub();
    const int power = profile().lc;
    openBag();

    click(slotOf(reserves, 2));
    EXPECT_TRUE(shows(item(2).des));
    // A tap beside the info view closes it and leaves the bag open.
    tap({400, 20});
    EXPECT_FALSE(find<ItemOpenView>());
    click(slotOf(reserves, 2));
    tap(button(Text::Recruit));
    EXPECT_FALSE(find<ItemOpenView>());
    ASSERT_TRUE(find<BagView>()) << "a button that the view hides cannot be pressed through it";
    EXPECT_EQ(item(2).countwar, 0);

    // Six units are sent, but a storehouse of level 0 lets five into battle, so the last one of
    // item 1 stays behind.
    for (const int id : {2, 1, 1, 1, 1, 1})
        pack(id);
    EXPECT_EQ(row(battle), "2x1 1x4 - - -");
    EXPECT_EQ(tally().color(), colors::red);
    click(slotOf(battle, 2));
    click(Text::ReturnToBag);
    // Item 1 does not move up into the slot that item 2 has left.
    EXPECT_EQ(row(battle), "- 1x4 - - -");
    EXPECT_EQ(item(2).count, 5);
    const std::string raised = std::to_string(power + 4 * 250 * item(1).star);
    EXPECT_EQ(shownPower(), raised);
    click("close.png");
    EXPECT_TRUE(hubIsFree());

    startAtHub();
    EXPECT_EQ(shownPower(), raised);
    setLevel(building::storehouse, 46);
    openBag();
    EXPECT_EQ(row(battle), "- 1x4 - - -");
    EXPECT_THAT(tally().text(), EndsWith(" 4/50"));
}

TEST_F(Bag, EveryWayOutSavesTheMovesAndTakesTheInfoViewAlong) {
    deal(player().items, 1, 5);
    saveAll();
    int packed = 0;
    for (const Text exit : {Text::Recruit, Text::Shop, Text::None}) {
        startAtHub();
        openBag();
        pack(1);
        if (exit != Text::Recruit) // which the view would hide
            click(slotOf(reserves, 1));
        if (exit == Text::None)
            click("close.png");
        else
            click(exit);
        EXPECT_FALSE(find<BagView>());
        EXPECT_FALSE(find<ItemOpenView>());
        EXPECT_EQ(find<OpenHero>() != nullptr, exit == Text::Recruit);
        EXPECT_EQ(find<ShopView>() != nullptr, exit == Text::Shop);
        // Each round starts from what the one before it saved, so the number on file goes 1, 2, 3.
        EXPECT_EQ(savedNumber(saveFile::items, 1, "countwar"), ++packed);
    }
}

TEST_F(Bag, AnAnswerWithNoSlotChosenOrAfterTheSaveMovesNothing) {
    deal(player().items, 1, 5);
    openBag();
    // The command that the info view's button stands for, sent while no slot is chosen.
    the<city>().actionDelegate(Command::ItemView, static_cast<int>(ItemMove::IntoBattle));
    click(slotOf(reserves, 1));
    // Closing has begun but has not been waited for, so the info view can still be answered.
    the<BagView>().menuCloseCallback();
    click(Text::TakeToBattle);
    EXPECT_EQ(item(1).count, 5);
    EXPECT_TRUE(hubIsFree());
}

} // namespace
