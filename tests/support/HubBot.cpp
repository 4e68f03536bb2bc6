/*
 * Does the chores between battles: it reads the player's state directly to decide, then acts
 * through GameDriver's clicks. Errands start from the hub, open a popup, tap slots or rows in it
 * and close it, so that the next errand finds its button within reach. worthOf() is the common
 * measure behind the choice of team, training and equipment. prepare() depends on its order, since
 * packing needs the items bought and equipping needs the team picked.
 */
#include "support/HubBot.h"

#include "battle/BattleRules.h"
#include "economy/Offers.h"
#include "economy/ShopViewGo.h"
#include "heroes/Equipment.h"
#include "heroes/ListHero.h"
#include "heroes/ReceiveHero.h"
#include "heroes/Recruiting.h"
#include "shell/state/Rules.h"

#include <algorithm>
#include <map>

namespace {

// In design units, because it is tapped by place and not found by its picture.
constexpr Vec2 caveButton{635, 455};
constexpr int levelOfGift = 5;
constexpr int tallestBuilding = 3;
constexpr int itemsForHardStage = 2;

// A hero with an empty volley counts as a guard when the team is picked.
bool shoots(const HeroObjectOpen& hero) {
    return !volleyOf(hero.id).empty();
}

// Cards in reserve and cards in the team together, as pickTeam() can move them either way.
int cardsOf(const HeroObjectOpen& hero) {
    return hero.count + hero.countwar;
}

// A rough guess at what one card adds to a lane, such as a player makes from the roster.
float worthOf(const HeroObjectOpen& hero) {
    // An attack is taken to come every upc6 + 1 steps, so 29 means one in 30 steps and 0 still
    // divides by one.
    const auto perSecond = [&hero](std::size_t times) {
        return static_cast<float>(attackOf(hero) * engine::stepsPerSecond) * static_cast<float>(times) /
               static_cast<float>(hero.upc6 + 1);
    };
    // A hundred points of health weigh as much as one point of damage per second. For a hero with
    // no volley, other than the healer, this is the whole worth, since its attack is multiplied by
    // zero.
    const float sturdiness = static_cast<float>(healthOf(hero)) / 100;
    if (hero.id == role::healer)
        return sturdiness + perSecond(1);
    const bool hinders = hero.id == role::netCaster || hero.id == role::drummer || hero.id == role::rainCaller;
    // Makes a upc5 of 500 neutral: it gives 1, while 125 gives 0.5.
    const float reach = static_cast<float>(hero.upc5 + 250) / 750;
    return sturdiness + perSecond(volleyOf(hero.id).size()) * reach * (hinders ? 1.2f : 1);
}

// Cards by hero id: a quarter guards, then the best shooters that come in numbers enough to fill the room.
std::map<int, int> bestTeam(const PlayerClass& player) {
    // Heroes are ranked by worth times the cards they can give, counted only up to a fair share.
    // With a share of 10, a hero worth 1 with 10 cards beats one worth 3 with 2 cards, by 10 to 6.
    // The winner may then bring more than the share, up to the given most. Heroes already chosen
    // or of the wrong kind score zero, and nobody joins when no cards are available. The player
    // must have at least one hero.
    std::map<int, int> team;
    int room = teamCapacity(player.buildingLevel(building::barracks));
    const auto enlistBest = [&](bool shooter, int fairShare, int most) {
        const auto available = [&](const HeroObjectOpen& hero, int limit) {
            return team.contains(hero.id) || shoots(hero) != shooter ? 0 : std::min(cardsOf(hero), limit);
        };
        const HeroObjectOpen& best = **std::ranges::max_element(player.heroes, {}, [&](const auto& hero) {
            return worthOf(*hero) * static_cast<float>(available(*hero, fairShare));
        });
        if (const int cards = available(best, most); cards > 0) {
            team[best.id] = cards;
            room -= cards;
        }
    };
    enlistBest(false, laneCount, room / 4);
    // The share is the room left over the slots left, rounded up: 20 places and 3 slots give 7.
    // Once the room is used up the share is 0 and the remaining rounds add nobody.
    for (int slotsLeft = teamSlotCount - 1; slotsLeft > 0; --slotsLeft)
        enlistBest(true, (room + slotsLeft - 1) / slotsLeft, room);
    return team;
}

int shooterCards(const PlayerClass& player) {
    int cards = 0;
    for (const auto& hero : player.heroes)
        cards += shoots(*hero) ? cardsOf(*hero) : 0;
    return cards;
}

// A null hero means that no upgrade brings any gain.
struct Upgrade {
    const HeroObjectOpen* hero = nullptr;
    int type = 0;
    float gainPerGold = 0;
};

// Whether the gold is there yet or not.
Upgrade bestUpgrade(const PlayerClass& player) {
    // Tries one more level of each equipment type on a copy of the hero. The gain counts once for
    // each card in the team, so heroes left at home score zero: 0.5 a card for 20 cards at 1000
    // gold is 0.01. A type whose level has reached the hero's own is passed over.
    Upgrade best;
    for (const auto& hero : player.heroes) {
        for (int type = 1; type <= equipmentTypeCount; ++type) {
            const int level = equipmentLevel(*hero, type);
            HeroObjectOpen better = *hero;
            better.upc1 += equipmentBonus(type, 1).attack;
            better.upc2 += equipmentBonus(type, 1).health;
            const float gain = (worthOf(better) - worthOf(*hero)) * static_cast<float>(hero->countwar) /
                               static_cast<float>(equipmentUpgradeCost(level));
            if (level < hero->lv && gain > best.gainPerGold)
                best = {hero.get(), type, gain};
        }
    }
    return best;
}

} // namespace

void HubBot::doDailyRound() {
    redeemGift();
    dig();
    if (habits.recruits)
        recruit();
    if (habits.builds) {
        // Buildings keep up with the world of the highest stage, and the drill yard stays one
        // level behind. In world 2 that is 2, 2 and 1; from world 3 on it is 3, 3 and 2.
        const int level = std::min(worldOfStage(game.profile().vuotaiid), tallestBuilding);
        build(building::citadel, level);
        build(building::barracks, level);
        build(building::drillYard, level - 1);
    }
    train();
}

void HubBot::prepare(bool withItems) {
    claimQuests();
    if (withItems) {
        shop(itemsForHardStage);
        packItems();
    }
    game.click("btoption3.png");
    // The team comes first, because the gain of an upgrade depends on the cards in it. Both steps
    // work in the same open popup.
    pickTeam();
    if (habits.equips)
        equip();
    closePopup();
}

void HubBot::claimQuests() {
    for (const auto& quest : game.player().quests) {
        if (!quest->isok || quest->isget)
            continue;
        game.click("btoption9.png");
        clickRow(quest->id);
        closePopup();
    }
}

// From that level on the form comes with the code filled in.
void HubBot::redeemGift() {
    if (game.profile().isgiftcode || game.profile().lv < levelOfGift)
        return;
    game.click("btoption12.png");
    game.click(Text::Confirm);
    game.click(Text::Confirm);
}

void HubBot::dig() {
    // A bare tap does not wait, so the time for the popup to open is added by hand.
    game.tap(caveButton);
    game.wait(1.5f);
    if (game.shows(game.text(Text::Free)))
        game.click(Text::Free);
    closePopup();
}

// The free draws, ten for any jade that the game has given, and ten for gold when shooters run short.
void HubBot::recruit() {
    // One draw a round, with the popup opened afresh and the prices checked again, until nothing
    // is free or affordable.
    for (;;) {
        game.click("btoption6.png");
        game.wait(1);
        const bool jadeTen = game.profile().money >= priceOf(DrawKind::PremiumTen);
        const bool goldTen =
            game.profile().gold >= priceOf(DrawKind::GoldTen) && shooterCards(game.player()) < standCount;
        // Both paid draws have the same caption, so order tells them apart: the jade one is the
        // first such button, while a click by caption takes the frontmost one, for gold.
        if (game.shows(game.text(Text::Free)))
            game.click(Text::Free);
        else if (goldTen)
            game.click(Text::RecruitTen);
        else if (jadeTen)
            game.click(*game.buttonsCaptioned(Text::RecruitTen).front());
        else
            return closePopup();
        game.settle();
        game.click(Text::RevealAll);
        game.click(Text::RevealDone);
    }
}

// The visit also completes an upgrade whose time is up.
void HubBot::build(int buildingId, int wantedLevel) {
    // A reference to the live record, so the second look at the level notices an upgrade that the
    // visit itself has completed.
    const HouseObjectOpen& house = *game.player().houses.find(buildingId);
    if (house.lv >= wantedLevel)
        return;
    game.click("btoption16.png");
    clickRow(buildingId);
    if (house.lv < wantedLevel && game.canPress(game.button(Text::Upgrade)))
        game.click(Text::Upgrade);
    closePopup();
}

void HubBot::train() {
    game.click("btoption13.png");
    const TrainingQueue queue(game.player());
    const auto board = std::span(game.player().heroes.inOrder()).first(static_cast<std::size_t>(queue.boardSize()));
    const HeroObjectOpen& hero = **std::ranges::max_element(board, {}, [](const auto& each) { return worthOf(*each); });
    // Fills the free room with whole cards of upc8 places each: 14 places at 4 a card make 3
    // cards.
    for (int cards = (queue.capacity() - queue.used()) / hero.upc8; cards > 0; --cards)
        clickSlot(ReceiveHero::boardMenuTag, hero.id);
    closePopup();
}

// For gold only, since jade does more good at recruiting.
void HubBot::shop(int mostUnits) {
    game.click("btoption8.png");
    game.wait(1);
    // Counts packed units as well as those in reserve, so with one owned and a limit of two, at
    // most one is bought. Each item is bought at most once a visit.
    int units = 0;
    for (const auto& item : game.player().items)
        units += item->count + item->countwar;
    for (const auto& item : game.player().items) {
        if (units >= mostUnits || item->ism || !canBuy(game.profile(), *item, 1))
            continue;
        clickRow(item->id);
        game.click(game.button(Text::Buy, &game.the<ShopViewGo>()));
        game.click(Text::Confirm);
        ++units;
    }
    closePopup();
}

void HubBot::packItems() {
    game.click("btoption4.png");
    for (const auto& item : game.player().items) {
        // The number of taps is fixed beforehand, so it does not matter if the count changes as
        // units move.
        for (int units = item->count; units > 0; --units) {
            clickSlot(LoadoutPopup::reserveMenuTag, item->id);
            game.click(Text::TakeToBattle);
        }
    }
    closePopup();
}

void HubBot::pickTeam() {
    // Surplus cards leave before new ones come in, so that there is room for them. Going from 12
    // to 8 takes four taps in the team's menu. A hero not in the map reads as 0 and goes home
    // entirely.
    std::map<int, int> team = bestTeam(game.player());
    for (const auto& hero : game.player().heroes) {
        for (int cards = hero->countwar; cards > team[hero->id]; --cards)
            clickSlot(LoadoutPopup::battleMenuTag, hero->id);
    }
    for (const auto& hero : game.player().heroes) {
        for (int cards = hero->countwar; cards < team[hero->id]; ++cards)
            clickSlot(LoadoutPopup::reserveMenuTag, hero->id);
    }
}

void HubBot::equip() {
    for (;;) {
        // Chosen anew after each upgrade, as costs and gains have changed. When the best one
        // cannot be had the loop ends, instead of spending the gold on a lesser one.
        const Upgrade next = bestUpgrade(game.player());
        if (!next.hero || !canUpgradeEquipment(game.profile(), *next.hero, next.type))
            return;
        // The roster shows the hero whose card was last moved.
        clickSlot(LoadoutPopup::battleMenuTag, next.hero->id);
        // Puts the card back, so the team stays as picked. There is a card to move, since a gain
        // above zero needs one in the team.
        clickSlot(LoadoutPopup::reserveMenuTag, next.hero->id);
        const Node& form = *game.the<ListHero>().childByTag(Popup::formTag);
        // Types count from 1 but the menu's tags from 0, so type 1 is the child with tag 0.
        game.click(*form.childByTag(ListHero::equipmentMenuTag)->childByTag(next.type - 1));
        game.click(Text::Upgrade);
    }
}

// One record can have a slot in more than one menu, so the parent's tag has to match too.
void HubBot::clickSlot(int menuTag, int recordId) {
    for (const Slot* slot : game.all<Slot>()) {
        if (slot->recordId == recordId && slot->parent()->tag() == menuTag)
            return game.click(*slot);
    }
    throw std::runtime_error(fmt::format("no slot shows {}", recordId));
}

// Drags the list along until the row's button can be reached.
void HubBot::clickRow(int rowId) {
    const Vec2 middle = game.centreOf(game.the<engine::TableView>());
    for (const AppObject* row : game.all<AppObject>()) {
        if (row->rowId != rowId || !row->button)
            continue;
        // Each drag pulls the row 100 units towards the middle of the list. The finger rests
        // before it lifts and the list rests after, so the next check sees it at a standstill. If
        // 20 drags are not enough, the click below throws.
        for (int drags = 0; drags < 20 && !game.canPress(*row->button); ++drags) {
            const Vec2 end = middle + Vec2{0, game.centreOf(*row->button).y < middle.y ? 100 : -100};
            game.press(middle);
            game.moveFinger(end);
            game.settle();
            game.release(end);
            game.settle();
        }
        return game.click(*row->button);
    }
    throw std::runtime_error(fmt::format("no row shows {}", rowId));
}
