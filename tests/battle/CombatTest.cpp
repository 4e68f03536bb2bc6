// The formulas, and what units, projectiles and items do to each other.
#include "BattleTest.h"

namespace {

// Each pair of cases sits on a border. Stages 4 and 5, 29 and 30, 49 and 50, 64 and 65 lie on
// either side of a change. At stage 5 the draw r is read as a part of 35: 29.5 still gives 25 and
// 265, while 30.5 already gives 30 and 330.
TEST(BattleRules, LaterStagesOpenStrongerBandsOfEnemies) {
    struct Case {
        int stage;
        float r;
        EnemyStrength strength;
    };
    const Case cases[] = {
        {1, 0.999f, {21, 253}},        {1, 1, {26, 306}},
        {4, 0.999f, {24, 262}},        {5, 29.5f / 35, {25, 265}},
        {5, 30.5f / 35, {30, 330}},    {29, 0.999f, {54, 474}},
        {30, 55.5f / 60, {90, 620}},   {49, 0.999f, {128, 791}},
        {50, 75.5f / 80, {135, 1000}}, {64, 0.999f, {163, 1168}},
        {65, 90.5f / 95, {235, 1425}}, {200, 89.5f / 95, {435, 2800}},
    };
    for (const auto& [stage, r, strength] : cases)
        EXPECT_EQ(enemyStrength(stage, r), strength) << "stage " << stage << ", r " << r;
}

TEST(BattleRules, CountsGradesAndKillRewards) {
    // The counts grow by five with every fifth stage and stop at 90: stage 84 gives 5 * (84 / 5 +
    // 1) = 85 in whole numbers, stage 85 gives 90, and so does 999.
    for (const auto& [stage, count] : {std::pair{1, 5}, {4, 5}, {5, 10}, {84, 85}, {85, 90}, {999, 90}})
        EXPECT_EQ(enemyCount(stage), count) << stage;
    // The upper end of a band belongs to the lower grade: 40 is still grade 0 and 41 is 1, 90 is
    // still 5 and 91 is 6.
    for (const auto& [percentage, grade] :
         {std::pair{0, 0}, {40, 0}, {41, 1}, {60, 2}, {80, 4}, {90, 5}, {91, 6}, {100, 6}})
        EXPECT_EQ(gradeOf(percentage), grade) << percentage;
    EXPECT_EQ(killReward(10, 3, 0, 1), (KillReward{.mp = 1, .exp = 75, .gold = 40, .heroExp = 85}));
    EXPECT_EQ(killReward(1, 4, 0.99f, 0), (KillReward{.mp = 2, .exp = 63, .gold = 25, .heroExp = 45}));
}

class Combat : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        begin(10);
    }

    // The next few attacks are no critical hits.
    void noLuck() { forceDraws({0.5, 0.5, 0.5, 0.5}); }
    // The projectile starts on top of the enemy, so a single step is enough to land it. The
    // shooter's id decides what the hit does besides damage, such as the drummer's push or the
    // net.
    void hitWith(int shooterId, const MapObject& enemy, int damage = 10) {
        field().addFire(shooterId, damage, {}, enemy.position());
        step();
    }
};

TEST_F(Combat, ANewHeroCountsItsEquipmentAndFirstWaitsItsCooldown) {
    hero(role::archer).it1 = 1;
    hero(role::archer).it2 = 2;
    hero(role::archer).it3 = 3;
    spawn(1, 500);
    // One point short of the price, the order must change nothing, so only the four towers stand
    // on the field. The missing point makes the same order succeed and leaves exactly 0.
    battle->updateMP(cost - 1);
    battle->actionPlayDelegate(BattleOp::Deploy, 1, role::archer, 6);
    ASSERT_EQ(field().units.size(), 4u) << "it cannot be paid for";
    battle->updateMP(1);
    battle->actionPlayDelegate(BattleOp::Deploy, 1, role::archer, 6);
    EXPECT_EQ(battle->mp(), 0);
    EXPECT_EQ(field().units[0]->hp, 350);
    EXPECT_EQ(field().units.at(4)->hp, 235);

    // A deployed hero does not fire at once: 101 steps pass without a shot and the 102nd brings
    // it. The draws are forced just before that step, so that the shot itself uses them and keeps
    // its plain damage of 15.
    step(101);
    EXPECT_THAT(field().fires, IsEmpty());
    noLuck();
    step();
    EXPECT_EQ(field().fires.at(0)->position(), Vec2(311, 212));
    EXPECT_EQ(field().fires[0]->damage, 15);
}

TEST_F(Combat, AShooterNeedsAnEnemyAheadInItsLaneAndStrictlyWithinRange) {
    place(role::archer, 4).crit = 50;
    // None of these may draw a shot: the first is in another lane, the second is behind the
    // archer, and the third is in its lane but exactly at the limit of its range.
    spawn(0, 300);
    spawn(1, 130);
    MapObject& far = spawn(1, 480);
    step(5);
    EXPECT_THAT(field().fires, IsEmpty());

    // One unit nearer is within range. The roll equals the critical value of 50, so the usual 10
    // damage becomes 20 and 1000 falls to 980.
    far.setPosition({479, laneY(1)});
    forceDraws({0.505});
    step(90);
    EXPECT_EQ(far.hp, 980) << "a roll equal to the critical value doubles the damage";
    EXPECT_THAT(field().fires, IsEmpty());
}

TEST_F(Combat, VolleysDifferByHeroAndAFanReachesTheNeighbouringLanes) {
    spawn(0, 470);
    MapObject& middle = spawn(2, 470);
    MapObject& above = spawn(3, 600);
    MapObject& below = spawn(1, 600);
    place(blocker, 1);
    // A placed hero is ready to act in the next step, unlike a deployed one. The long cooldown
    // then holds it to a single volley for the rest of the test, so the field can run empty of
    // projectiles.
    place(role::twinShot, 0).cooldown = 1000;
    place(role::fanShot, 8).cooldown = 1000;
    noLuck();
    step();
    ASSERT_EQ(field().fires.size(), 5u);
    EXPECT_EQ(field().fires[0]->position().x, 183);
    EXPECT_EQ(field().fires[1]->position().x, 182);

    // The middle enemy moves away only after the volley has left, since the shooter needed it as a
    // target in its own lane. The fan's outer projectiles still cost each neighbour 10.
    middle.setPosition({900, laneY(2)});
    step(230);
    EXPECT_EQ(above.hp, 990);
    EXPECT_EQ(below.hp, 990);
    EXPECT_EQ(middle.hp, 1000) << "a projectile is gone before it gets that far";
    EXPECT_THAT(field().fires, IsEmpty());
}

TEST_F(Combat, TheHealerMendsHeroesInRangeByATenthAtMostButNoTower) {
    MapObject& healer = place(role::healer, 0);
    healer.range = 130;
    healer.attack = 25;
    MapObject& near = place(blocker, 4);
    MapObject& atTheEdge = place(blocker, 1);
    MapObject& outside = place(blocker, 3);
    atTheEdge.setPosition({310, laneY(0)});
    atTheEdge.maxHp = 1000;
    healer.hp = 195;
    // The healer gives its attack value, but no more than a tenth of the patient's full health and
    // never beyond that full health. So 195 stops at 200, 100 of 200 gains 20, and the one with
    // 1000 gains the whole 25.
    near.hp = atTheEdge.hp = outside.hp = field().units[0]->hp = 100;
    step();
    EXPECT_THAT((std::array{healer.hp, near.hp, atTheEdge.hp, outside.hp, field().units[0]->hp}),
                ElementsAre(200, 120, 125, 100, 100));
}

TEST_F(Combat, ABombKillsThreeAtMostAndIsGone) {
    MapObject& outside = spawn(0, 481, 10);
    MapObject& tough = spawn(0, 480, 11);
    // These join the field after the two above and in order of lane, so the three kills fall on
    // lanes 0 to 2 and lane 3 is left. The tough one is hit for 10 too, but a survivor does not
    // use up a kill.
    for (int lane = 0; lane < laneCount; ++lane)
        spawn(lane, 300, 10);
    place(role::radiusBomb, 0);
    noLuck();
    step();
    EXPECT_THAT(field().enemies, ElementsAre(&outside, &tough, testing::Field(&MapObject::lane, 3)));
    EXPECT_EQ(tough.hp, 1);
    EXPECT_EQ(field().units.size(), 4u);
    // Each kill pays half the price of a hero and 80 experience. Three kills out of fifteen
    // enemies make the 20 % shown.
    EXPECT_EQ(battle->mp(), 3 * cost / 2);
    EXPECT_EQ(hero(role::radiusBomb).warExp, 3 * 80);
    EXPECT_TRUE(shows("20 %"));

    // At 900 the enemy is far out of the first bomb's reach, yet the lane bomb still finds it.
    // Only the enemy in lane 3 remains.
    outside.setPosition({900, laneY(0)});
    place(role::laneBomb, 0);
    step();
    EXPECT_THAT(field().enemies, ElementsAre(testing::Field(&MapObject::lane, 3)));
}

TEST_F(Combat, AnEnemyFellsHeroAndTowerAndThenTakesALife) {
    playHero(0);
    MapObject& guard = *field().units.back();
    MapObject& tower = *field().units.front();
    guard.hp = 30;
    // The long wait keeps the guard from fighting back, and the critical value of -1 keeps the
    // enemy's blows at a plain 20. Two of them are needed for 30 health.
    guard.wait = 100'000;
    MapObject& enemy = unleash(spawn(0, 231));
    enemy.crit = -1;
    step(2);
    // An enemy walks 0.6 a step, so two steps take it from 231 to 229.8.
    EXPECT_FLOAT_EQ(enemy.position().x, 229.8f);
    step();
    EXPECT_EQ(guard.hp, 10);
    EXPECT_EQ(hand().getField(0)->occupant, blocker);
    step(32);
    EXPECT_EQ(field().units.size(), 4u);
    EXPECT_EQ(hand().getField(0)->occupant, 0);

    // The stand was freed by the fallen guard and can be used again. The enemy is put beyond the
    // new guard, so it strikes the tower, whose 20 health is exactly one blow.
    playHero(0);
    enemy.setPosition({60, laneY(0)});
    unleash(enemy).frozen = false;
    tower.hp = 20;
    step();
    EXPECT_NE(field().units.front()->lane, 0);
    EXPECT_EQ(hand().getField(0)->occupant, blocker) << "a tower has no stand to free";
    // This covers the pause after the blow and the 100 steps that 60 units take at 0.6 each. An
    // enemy that gets through costs a life and is not counted as a kill.
    step(135);
    EXPECT_EQ(battle->lives(), 2);
    EXPECT_THAT(field().enemies, Not(Contains(&enemy)));
    EXPECT_EQ(player().killCount, 0);
}

TEST_F(Combat, ADrumbeatPushesBackButNotFarBeyondTheLimit) {
    // A full push carries an enemy 12 to the right. From 696 it ends after 6, because the enemy
    // has then passed the limit.
    for (const auto& [from, to] : {std::pair{500.0f, 512.0f}, {696.0f, 702.0f}}) {
        MapObject& enemy = spawn(0, from);
        hitWith(role::drummer, enemy);
        while (enemy.knockedBack)
            step();
        EXPECT_EQ(enemy.position().x, to);
        EXPECT_FALSE(enemy.waiting);
    }
}

TEST_F(Combat, ANetHalvesPaceAndStrikesUntilTheThirdTickAfterTheLastHit) {
    MapObject& enemy = unleash(spawn(0, 500));
    hitWith(role::netCaster, enemy);
    step(99);
    // One hundred steps at half of 0.6 make 30.
    EXPECT_NEAR(enemy.position().x, 470, 0.01);

    // This hit adds no second effect but restarts the time of the net. Counted from the start of
    // the battle it lands in step 101, and the effect goes at the third full second after it, in
    // step 240. Without it the net would have gone in step 180.
    hitWith(role::rainCaller, enemy);
    EXPECT_EQ(enemy.effects.size(), 1u);
    place(blocker, 3);
    enemy.setPosition({400, laneY(0)});
    step();
    EXPECT_EQ(enemy.wait, 60);
    step(137);
    EXPECT_TRUE(enemy.slowed);
    step();
    EXPECT_FALSE(enemy.slowed);
    EXPECT_THAT(frames(&enemy), Not(Contains(HasSubstr("skillhieuung"))));
}

TEST_F(Combat, ItemsHelpHeroesAndHinderEnemiesOfTheirLaneForAWhile) {
    MapObject& guard = place(blocker, 0);
    const MapObject& elsewhere = place(blocker, 4);
    MapObject& enemy = spawn(0, 700);
    guard.attack = 100;
    enemy.attack = 7;
    // Equal items compound: 100 becomes 110 and then 121, while the enemy's 7 falls to 5 in whole
    // numbers. A unit holds three effects at most, so the defence item, used last, finds no room.
    useItem(itemType::attack, 10, 0, 1);
    useItem(itemType::attack, 10, 0);
    useItem(itemType::critical, 30, 0);
    useItem(itemType::defence, 50, 0);
    EXPECT_EQ(battle->mp(), 0) << "the fourth is paid for, though there is no room for it";
    EXPECT_EQ(getSatthuong(guard, Side::Player), 121);
    EXPECT_EQ(getSatthuong(enemy, Side::Enemy), 5);
    EXPECT_EQ(getChimang(guard, Side::Player), 30);
    EXPECT_EQ(getChimang(enemy, Side::Enemy), -30);
    EXPECT_EQ(getPhongthu(guard, 100, Side::Player), 0);
    EXPECT_THAT(elsewhere.effects, IsEmpty());
    EXPECT_THAT(field().units[0]->effects, IsEmpty());

    wait(1);
    screenshot("battle-effects");
    // The first item was given one second only. When it runs out, the remaining two effects move
    // up, so their pictures start at 25 again and stand 30 apart.
    EXPECT_EQ(getSatthuong(guard, Side::Player), 110);
    ASSERT_EQ(guard.effects.size(), 2u);
    EXPECT_EQ(guard.effects[0]->position(), Vec2(25, 120));
    EXPECT_EQ(guard.effects[1]->position(), Vec2(55, 120));
    wait(1);
    EXPECT_THAT(enemy.effects, IsEmpty());
}

TEST_F(Combat, ArmourSoftensBlowsButNeverTurnsThemIntoHealing) {
    MapObject& guard = place(blocker, 0);
    MapObject& enemy = spawn(0, 200);
    guard.hp = 100;
    enemy.crit = -1;
    // The same item works both ways in its lane: the guard takes 40 % of 20, which is 8, and the
    // enemy takes 160 % of 10, which is 16. A second item adds up to 120 %, and the blow then
    // counts as 0.
    useItem(itemType::defence, 60, 0);
    unleash(enemy);
    hitWith(role::archer, enemy);
    EXPECT_EQ(guard.hp, 92);
    EXPECT_EQ(enemy.hp, 984);

    useItem(itemType::defence, 60, 0);
    unleash(enemy);
    step();
    EXPECT_EQ(guard.hp, 92);
}

TEST_F(Combat, HealingIsAShareOfWhatIsLeftAndAFreezeIsOnlyRenewed) {
    MapObject& guard = place(blocker, 0);
    MapObject& tower = *field().units[0];
    MapObject& enemy = unleash(spawn(0, 700));
    guard.hp = enemy.hp = 7;
    tower.hp = 300;
    useItem(itemType::heal, 50, 0);
    // Half of 7 is added and rounded down to 10. The tower would reach 450 and stops at its full
    // 350, and the enemy gets nothing.
    EXPECT_THAT((std::array{guard.hp, tower.hp, enemy.hp}), ElementsAre(10, 350, 7));

    useItem(itemType::freeze, 0, 0);
    wait(1);
    useItem(itemType::freeze, 0, 0);
    EXPECT_EQ(enemy.effects.size(), 1u);
    EXPECT_THAT(guard.effects, IsEmpty());
    // A freeze lasts 120 steps. The second one, used after 60, starts the time again: the enemy
    // moves in the 120th step after it, not in the 60th and not in the 180th.
    step(119);
    EXPECT_EQ(enemy.position().x, 700);
    step();
    EXPECT_LT(enemy.position().x, 700);
}

} // namespace
