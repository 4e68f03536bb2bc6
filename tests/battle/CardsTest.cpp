// The reserves, the hand and the dragging of cards.
#include "BattleTest.h"
#include "battle/ControlViewPlayGo.h"
#include "battle/DialogItemGet.h"

namespace {

using Reserves = BattleTest;

// The archer brings 3 cards of his own and 5 lent ones, hence the "+5" and the 8. The healer is
// enlisted with no cards and loses that status, while the gunner has cards but is not enlisted, so
// his stay with the player.
TEST_F(Reserves, TakeTheTeamsCardsAndDealOneASecondAtMostLentOnesFirst) {
    enlist(hero(role::archer), 3);
    enlist(hero(role::healer), 0);
    hero(role::gunner).countwar = 4;
    hero(role::archer).upc8 = 3;
    begin(1, role::archer);
    EXPECT_EQ(hero(role::archer).countwar, 0);
    EXPECT_EQ(hero(role::healer).status, 0);
    EXPECT_EQ(hero(role::gunner).countwar, 4);
    EXPECT_EQ(the<DialogItemGet>().position(), Vec2(400, 350));
    EXPECT_TRUE(shows("+5") && shows("8"));

    wait(2);
    ASSERT_EQ(hand().heroCards.size(), 1u);
    EXPECT_FALSE(find<DialogItemGet>());
    // After 2.95 seconds there are still 2 MP for a card that costs 3. The last 0.05 seconds bring
    // both the third MP and the second card.
    wait(0.95f);
    drag(hand().heroCards[0]->position(), standAt(0));
    EXPECT_EQ(hand().getField(0)->occupant, 0) << "2 MP do not pay for it";
    wait(0.05f);
    ASSERT_EQ(hand().heroCards.size(), 2u);
    // Both cards dealt so far were lent ones: of 5 there are 3 left, and the team's own 3 are
    // untouched.
    EXPECT_EQ(battle->reserves().heroReserve.at(0).useCount, 3);
    EXPECT_EQ(battle->reserves().heroReserve.at(0).bonusCount, 3);

    drag(hand().heroCards[0]->position(), standAt(0));
    EXPECT_EQ(battle->mp(), 0);
    EXPECT_EQ(hand().heroCards.at(0)->frameName(), "mvitemvong0.png");
    wait(2);
    EXPECT_EQ(hand().heroCards.size(), 1u);
    wait(1);
    EXPECT_EQ(hand().heroCards.size(), 2u);
}

TEST_F(Reserves, SendTheFirstEnemyAfterFiveSecondsAndSurviveDrawsOfExactlyOne) {
    begin();
    wait(4.9f);
    EXPECT_THAT(field().enemies, IsEmpty());
    // Read before the enemy comes in, since that takes it out of the reserve.
    const int lastId = battle->reserves().enemyReserve.back().useId;
    // A draw of exactly 1 must pick the last enemy of the reserve, not an index past its end.
    forceDraws({0, 1, 1});
    wait(0.1f);
    ASSERT_EQ(field().enemies.size(), 1u);
    EXPECT_EQ(field().enemies[0]->unitId, lastId);
    EXPECT_EQ(field().enemies[0]->position(), Vec2(900, laneY(0)));
    wait(4.9f);
    EXPECT_EQ(field().enemies.size(), 1u);
    wait(0.1f);
    EXPECT_EQ(field().enemies.size(), 2u);
}

TEST_F(Reserves, TheListFollowsOneReserveWhileTheBattleGoesOn) {
    begin();
    click("btcontrolview1.png");
    const ControlViewPlayGo& list = the<ControlViewPlayGo>();
    EXPECT_THAT(texts(&list), Contains("5"));
    // With the heroes' list open, the enemies' button must do nothing: the list goes on showing
    // heroes.
    click("btcontrolview2.png");
    wait(5);
    // The hand has taken two of the five lent cards while the list was open.
    EXPECT_THAT(texts(&list), Contains("3"));
    EXPECT_THAT(frames(&list), Contains("heroicon9.png"));
    EXPECT_THAT(frames(&list), Not(Contains(HasSubstr("montericon"))));

    click("close.png");
    click("btcontrolview2.png");
    // Looked up again, because `list` refers to the one that was closed.
    EXPECT_THAT(frames(&the<ControlViewPlayGo>()), Contains(HasSubstr("montericon")));
    bringInAllEnemies();
    EXPECT_THAT(frames(&the<ControlViewPlayGo>()), Not(Contains(HasSubstr("montericon"))));
}

// Two heroes and an item are in the hand, and all can be paid for.
class Dragging : public BattleTest {
protected:
    static constexpr Vec2 heroSlot{150, 45};
    static constexpr Vec2 otherHeroSlot{240, 45};

    void SetUp() override {
        BattleTest::SetUp();
        item(1).type = itemType::attack;
        enlist(item(1), 1);
        begin();
        // Long enough for 6 MP and a full hand, at 2 MP for each card.
        wait(6);
        itemSlot = hand().itemCards.at(0)->position();
    }

    // Holds a hero card over stand 5, off its centre, and makes sure that the drag is showing.
    // Otherwise a later expectNoDrag would pass without anything having been lifted.
    void liftHero() {
        press(heroSlot);
        moveFinger(standAt(5) + Vec2{30, 32});
        ASSERT_TRUE(shows(hero(blocker).des));
        ASSERT_THAT(frames(), testing::IsSupersetOf({"mvherostand_select.png", "mvbgtip.png"}));
    }

    // Neither the description nor the marks of a drag are left, and each hero card is back on its
    // slot.
    void expectNoDrag() {
        EXPECT_FALSE(shows(hero(blocker).des));
        EXPECT_THAT(frames(), Not(Contains(testing::AnyOf("mvherostand_select.png", "mvmapline.png", "mvbgtip.png"))));
        for (const auto* card : hand().heroCards)
            EXPECT_EQ(card->position(), card->slot->position());
    }

    Vec2 itemSlot;
};

TEST_F(Dragging, AHeroNeedsAFreeStandAndAnItemALane) {
    liftHero();
    release(standAt(5) + Vec2{30, 32});
    expectNoDrag();
    EXPECT_EQ(field().units.back()->position(), Vec2(244, 192));

    // Three drops that are refused and cost nothing: a hero on the stand just taken, a hero away
    // from the stands, and an item outside the lanes. Only the first hero has been paid for, so 6
    // - 2 = 4 MP remain.
    drag(otherHeroSlot, standAt(5));
    drag(otherHeroSlot, {600, 192});
    drag(itemSlot, {600, 400});
    expectNoDrag();
    EXPECT_EQ(hand().heroCards.size(), 1u);
    EXPECT_EQ(battle->mp(), 6 - cost);

    drag(itemSlot, {600, 224});
    EXPECT_EQ(field().units.back()->effects.size(), 1u) << "between two lanes, the lower one gets it";
    EXPECT_THAT(hand().itemCards, IsEmpty());
    EXPECT_EQ(battle->mp(), 6 - 2 * cost);
}

TEST_F(Dragging, AnUnfinishedDragPutsItsCardBackAndLeavesNothingForTheNext) {
    liftHero();
    cancelTouch();
    expectNoDrag();

    liftHero();
    // A second finger pauses the game during the drag. The first is still down, and when it is
    // lifted over a free stand after the second tap, it must not place the hero.
    press(pauseButton, 1);
    release(pauseButton, 1);
    expectNoDrag();
    press({467, 150}, 1);
    release({467, 150}, 1);
    release(standAt(5));
    expectNoDrag();

    liftHero();
    // Taking the item with a second finger sends the hero card back, and from then on only that
    // finger can drop anything.
    press(itemSlot, 1);
    release(standAt(5));
    expectNoDrag();
    EXPECT_EQ(battle->mp(), 6) << "the first finger does not drop the second one's card";
    release(standAt(5), 1);
    tap(standAt(6));
    EXPECT_THAT(hand().itemCards, IsEmpty());
    // Both heroes are still in the hand after the tap on stand 6, so no earlier choice of a card
    // was left over for it. Only the item was paid for: 6 - 2 = 4 MP.
    EXPECT_EQ(hand().heroCards.size(), 2u);
    EXPECT_EQ(field().units.size(), 4u);
    EXPECT_EQ(battle->mp(), 6 - cost);
}

} // namespace
