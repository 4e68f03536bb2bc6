#include "support/BattleBot.h"

#include "battle/OpenOver.h"
#include "hub/WorldView.h"
#include "hub/WorldViewGo.h"
#include "shell/state/Rules.h"
#include "shell/ui/Slot.h"

#include <algorithm>

namespace {

constexpr float enemyPace = 36;       // units a second
constexpr float fieldEdge = 850;      // no shot flies further
constexpr float usualLaneLoad = 300;  // the hit points that even an empty lane must be ready for
constexpr float dangerousLoad = 0.7f; // from here on a lane is worth an item or a bomb
constexpr int lastSeconds = 25;       // when nothing is worth keeping any more

float damagePerSecond(const MapObject& hero) {
    // Of a fan, one bolt stays in the lane.
    const auto shots = std::ranges::count(volleyOf(hero.unitId), 0, &Shot::spread);
    return static_cast<float>(hero.attack * shots * engine::stepsPerSecond) / static_cast<float>(hero.cooldown + 1);
}

// What a player takes in of a lane at a glance.
struct Lane {
    Lane(const play& battle, int lane) {
        for (const MapObject* enemy : battle.field().enemies) {
            if (enemy->lane != lane)
                continue;
            enemyHp += static_cast<float>(enemy->hp);
            nearestEnemy = std::min(nearestEnemy, enemy->position().x);
            frozen |= enemy->frozen;
        }
        for (const MapObject* hero : battle.field().units) {
            if (hero->lane != lane || hero->isTower())
                continue;
            firepower += damagePerSecond(*hero);
            front = std::max(front, hero->position().x);
            hurt |= 3 * hero->hp < 2 * hero->maxHp;
            guarded |= volleyOf(hero->unitId).empty() && !hero->isBomb();
            bombed |= hero->isBomb();
        }
        for (int index = lane * standsPerLane; index < (lane + 1) * standsPerLane; ++index) {
            if (const FieldObject* stand = battle.hand().getField(index); stand->occupant == 0)
                freeStands.push_back(stand->position());
        }
        middle = {screenCentre.x, laneY(lane)};
    }

    bool underFire() const { return nearestEnemy < fieldEdge && firepower > 0; }
    // Above 1, the enemies will reach the heroes before they fall.
    float load() const {
        const float secondsLeft = std::max((nearestEnemy - front) / enemyPace, 4.0f);
        return enemyHp / ((firepower + 1) * secondsLeft);
    }
    // How badly it wants one more hero.
    float need() const { return (enemyHp + usualLaneLoad) / (firepower + 2); }
    // The foremost free stand that no enemy has passed.
    std::optional<Vec2> frontStand() const {
        std::optional<Vec2> found;
        for (const Vec2 stand : freeStands) {
            if (stand.x < nearestEnemy)
                found = stand;
        }
        return found;
    }

    Vec2 middle;
    std::vector<Vec2> freeStands; // from the back
    float enemyHp = 0;
    float nearestEnemy = 1000;
    float firepower = 0;
    float front = 0;
    bool hurt = false;
    bool guarded = false;
    bool bombed = false;
    bool frozen = false;
};

bool isBomb(int heroId) {
    return heroId == role::radiusBomb || heroId == role::laneBomb;
}

// There are rice and room for heroes who wait behind the bombs in the hand.
bool holdsUpCards(const play& battle) {
    return battle.mp() == highestMp && std::ssize(battle.field().units) < standCount &&
           !std::ranges::all_of(battle.reserves().heroReserve, isBomb, &ControlHeroUse::useId);
}

struct Drop {
    Vec2 point;
    float merit;
};

// A bomb is kept for a lane in danger, unless the bot is in a hurry.
std::optional<Drop> dropOfBomb(const HeroObjectOpen& bomb, const Lane& lane, bool hurried) {
    if (lane.bombed || lane.enemyHp == 0 || (lane.load() < 2 * dangerousLoad && !hurried))
        return {};
    if (bomb.id == role::laneBomb)
        return Drop{lane.freeStands.front(), lane.load()};
    const float walk = enemyPace * static_cast<float>(bomb.upc6) / engine::stepsPerSecond;
    const Vec2 stand = lane.frontStand().value_or(lane.freeStands.front());
    const float gap = std::abs(std::max(lane.nearestEnemy - walk / 2, lane.front) - stand.x);
    return gap < static_cast<float>(bomb.upc5) ? std::optional(Drop{stand, lane.load()}) : std::nullopt;
}

// Shooters fill a lane from the back, and the others shield them.
std::optional<Drop> dropOfHero(const HeroObjectOpen& hero, const Lane& lane, bool hurried) {
    if (lane.freeStands.empty())
        return {};
    if (isBomb(hero.id))
        return dropOfBomb(hero, lane, hurried);
    if (!lane.frontStand())
        return Drop{lane.freeStands.front(), 0};
    if (!volleyOf(hero.id).empty())
        return Drop{lane.freeStands.front(), lane.need()};
    return Drop{*lane.frontStand(), lane.guarded ? 0 : lane.firepower + lane.need() / 100};
}

std::optional<Drop> dropOfItem(const ItemObjectOpen& item, const Lane& lane) {
    bool helps = lane.underFire() && lane.load() > dangerousLoad;
    if (item.type == itemType::heal)
        helps = lane.hurt;
    else if (item.type == itemType::freeze)
        helps = helps && !lane.frozen && lane.nearestEnemy < lane.front + 200;
    return helps ? std::optional(Drop{lane.middle, lane.load() * lane.firepower}) : std::nullopt;
}

void clickRecord(GameDriver& game, const Node& popup, int id) {
    // The heroes on a world's form have ids too.
    for (const ControlObject* button : game.all<ControlObject>(&popup)) {
        if (button->recordId == id && !dynamic_cast<const Slot*>(button))
            return game.click(*button);
    }
    throw std::runtime_error(fmt::format("no button leads to {}", id));
}

} // namespace

bool BattleBot::playStage(int stage) {
    enter(stage);
    const bool won = fight();
    leave();
    return won;
}

void BattleBot::enter(int stage) {
    game.click("btoption1.png");
    clickRecord(game, game.the<WorldView>(), worldOfStage(stage));
    clickRecord(game, game.the<WorldViewGo>(), stage);
    game.waitFor(Screen::Battle);
}

bool BattleBot::fight() {
    const play& battle = game.the<play>();
    while (!battle.isOver())
        playTurn();
    return game.player().playWin;
}

void BattleBot::playTurn() {
    if (const play& battle = game.the<play>(); !battle.isOver())
        makeMove(battle);
    game.wait(hands.secondsPerMove);
}

void BattleBot::leave() {
    game.settle();
    game.click(game.button(Text::Close, &game.the<OpenOver>()));
    game.waitFor(Screen::Hub);
}

void BattleBot::makeMove(const play& battle) {
    for (const Card* card : battle.hand().heroCards) {
        if (tryCard(battle, *card))
            return;
    }
    // Heroes have first call on the rice.
    if (!std::ranges::all_of(battle.hand().heroCards, &Card::cardEnabled))
        return;
    for (const Card* card : battle.hand().itemCards) {
        if (tryCard(battle, *card))
            return;
    }
}

bool BattleBot::tryCard(const play& battle, const Card& card) {
    if (!card.cardEnabled)
        return false;
    const bool hurried = holdsUpCards(battle) || game.player().playTime < lastSeconds;
    std::optional<Drop> best;
    for (int index = 0; index < laneCount; ++index) {
        const Lane lane(battle, index);
        const auto drop = card.isHero ? dropOfHero(*game.player().heroes.find(card.cardId), lane, hurried)
                                      : dropOfItem(*game.player().items.find(card.cardId), lane);
        if (drop && (!best || drop->merit > best->merit))
            best = drop;
    }
    if (!best)
        return false;
    if (std::bernoulli_distribution(hands.slipChance)(slips))
        best->point = battle.hand().getField(static_cast<int>(slips() % standCount))->position();
    game.drag(card.position(), best->point);
    return true;
}
