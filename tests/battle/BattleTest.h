#pragma once

#include "battle/play.h"
#include "support/GameTest.h"

// A test that starts at the hub with an empty battle team, and with heroes and items that are all alike.
class BattleTest : public GameTest {
protected:
    static constexpr int blocker = 9;
    static constexpr int cost = 2;
    static constexpr Vec2 pauseButton{754, 454};

    void SetUp() override {
        startAtHub();
        for (const auto& record : player().heroes) {
            record->status = record->countwar = record->count = record->upc4 = 0;
            record->upc1 = 10;
            record->upc2 = 200;
            record->upc5 = 300;
            record->upc6 = 100;
            record->upc7 = 5;
            record->upc8 = cost;
        }
        for (const auto& record : player().items)
            record->mana = cost;
    }

    HeroObjectOpen& hero(int id) const { return *player().heroes.find(id); }
    ItemObjectOpen& item(int id) const { return *player().items.find(id); }
    static void enlist(CardStock& cards, int count) {
        cards.status = 1;
        cards.countwar = count;
    }

    // All five bonus cards are of one hero.
    void begin(int stage = 1, int bonusHero = blocker) {
        const auto& heroes = player().heroes.inOrder();
        const auto place = std::ranges::find(heroes, bonusHero, &HeroObjectOpen::id) - heroes.begin();
        const double pick = (static_cast<double>(place) + 0.5) / static_cast<double>(heroes.size());
        // The first two draws are the timers of the hero slots.
        forceDraws({0, 0, pick, pick, pick, pick, pick});
        battle = &enterBattle(stage);
    }

    MapClass& field() const { return battle->field(); }
    const ControlHeroPlay& hand() const { return battle->hand(); }
    Vec2 standAt(int index) const { return hand().getField(index)->position(); }

    // A hero that is ready to act, at no cost of a card.
    MapObject& place(int heroId, int stand) {
        field().addHeroEp(hero(heroId), stand / standsPerLane, hand().getField(stand));
        field().units.back()->waiting = false;
        return *field().units.back();
    }

    // An enemy that stands where it is, until it is released.
    MapObject& spawn(int lane, float x, int hp = 1000) {
        battle->actionPlayDelegate(BattleOp::Spawn, lane, 1, 0);
        MapObject& enemy = *field().enemies.back();
        enemy.setPosition({x, laneY(lane)});
        enemy.hp = enemy.maxHp = hp;
        enemy.attack = 20;
        enemy.range = 50;
        enemy.cooldown = 30;
        enemy.wait = 100'000;
        return enemy;
    }
    static MapObject& unleash(MapObject& enemy) {
        enemy.wait = 0;
        enemy.waiting = false;
        return enemy;
    }

    // Makes item 1 one of this kind and uses it.
    void useItem(int type, int value, int lane, int seconds = 2) {
        item(1).type = type;
        item(1).effectValue = value;
        item(1).timeref = seconds;
        battle->updateMP(cost);
        battle->actionPlayDelegate(BattleOp::UseItem, lane, 1, 0);
    }

    // Lets time pass while every enemy is held where it came in.
    void holdEnemiesUntil(auto done) {
        for (int steps = 0; !done(); ++steps) {
            ASSERT_LT(steps, 250 * engine::stepsPerSecond);
            step();
            for (MapObject* enemy : field().enemies)
                enemy->frozen = true;
        }
    }
    void bringInAllEnemies() {
        holdEnemiesUntil([this] { return battle->reserves().enemyReserve.empty(); });
    }

    // Drags the first hero card to a stand as soon as there is one that can be paid for.
    void playHero(int stand) {
        holdEnemiesUntil([this] { return !hand().heroCards.empty() && battle->mp() >= cost; });
        wait(0.3f);
        drag(hand().heroCards.front()->position(), standAt(stand));
    }

    play* battle = nullptr;
};
