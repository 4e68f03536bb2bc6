/*
 * Shows the player's heroes in reserve and team slots, beside a panel on one of them with
 * equipment that can be upgraded. shownHero links the parts: viewHero sets it, updateHeroInfo
 * reads it, and the equipment buttons act on it. An upgrade goes from menuItemCallback to the
 * child form and comes back through OkNap, or through CancelNap if nothing is bought. The form is
 * frozen in between.
 */
#include "heroes/ListHero.h"

#include "heroes/Equipment.h"
#include "heroes/ListHeroGo.h"
#include "shell/state/Rules.h"

#include <algorithm>

namespace {

constexpr int figureTag = 49;

constexpr LabelStyle statLine(int tag) {
    return {.edge = Edge::Left, .color = colors::magenta, .z = 600, .tag = tag, .room = {160, 0}};
}

} // namespace

int teamCapacity(int barracksLevel) {
    // Level 3 gives (3 + 5) * 2 = 16 places, and from level 40 on the cap of 90 holds.
    return std::min((barracksLevel + 5) * 2, 90);
}

ListHero::ListHero()
    : LoadoutPopup(Command::Roster, {},
                   {.iconStem = "heroicon",
                    .reserveStyle = {.emptyIcon = "mvitemunlock.png", .cover = "mvitem0lock.png"},
                    .reserveSlotCount = 24,
                    .reserveColumns = 4,
                    .firstReserveSlot = {50, 370},
                    .battleStyle = {.emptyGrade = 1},
                    .firstBattleSlot = {340, 50},
                    .tally = {310, 110}}) {}

void ListHero::setPlayer(PlayerClass* state) {
    player = state;
    addTitle(Text::RosterTitle);
    addGuideButton({660, 50}, building::barracks);
    addCloseButton();
    // Makes the panel's labels and bars, which iniHero needs, as it shows a first hero at once.
    iniViewHero();
    iniHero();
    open();
}

void ListHero::iniHero() {
    addSlots({player->heroes, teamCapacity(player->buildingLevel(building::barracks))});
    // addSlots must have filled reserveSlots by now. If the first slot's id finds no hero,
    // viewHero returns at once and the panel stays blank.
    viewHero(player->heroes.find(reserveSlots.front()->recordId));
}

void ListHero::iniViewHero() {
    addPicture(*form, "mvhalo.png", {370, 288});
    badge = addPicture(*form, "donghanh0.png", {320, 380}, {.z = 15, .tag = 10});
    name = addLabel(*form, {}, {350, 385}, {.edge = Edge::Left, .tag = 11, .room = {270, 0}});
    addPicture(*form, "mvitemvong0.png", {470, 320});
    level = addLabel(*form, {}, {470, 320}, {.font = fonts::numbers, .scale = 1, .z = 600, .tag = 12, .room = {40, 0}});
    experience = form->addChild(RuneClass::create(bars::experience, {590, 335}), 500, 13);
    experience->setEmpty();
    attack = addLabel(*form, {}, {520, 310}, statLine(15));
    health = addLabel(*form, {}, {520, 280}, statLine(16));
    addPicture(*form, "mvbgtip.png", {391, 170}, {.z = 1000})->setScale({0.73f, 1.2f});
    description =
        addLabel(*form, {}, {391, 172}, {.scale = 0.72f, .z = 1600, .tag = 17, .lineWidth = 260, .room = {0, 68}});

    Menu* equipment = addMenu(equipmentMenuTag);
    for (int type = 1; type <= equipmentTypeCount; ++type)
        addEquipmentSlot(*equipment, type);
}

void ListHero::addEquipmentSlot(Menu& slots, int type) {
    // Types count from 1, but rows and tags from 0: type 3 stands at y 240 - 45 * 2 = 150 and has
    // tag 2.
    const Vec2 place{665, 240 - 45 * (type - 1)};
    Button* slot =
        slots.addChild(Button::create("btadd.png", place, [this, type] { menuItemCallback(type); }), 0, type - 1);
    addPicture(*slot, numbered("itemtype", type, "_0"), {-115, 20}, {.z = 100});
    RuneClass* bar = slot->addChild(RuneClass::create(bars::slim, {-50, 20}), 100, 13);
    bar->setEmpty();
    bar->label = addLabel(*slot, {}, {-50, 20}, {.font = fonts::numbers, .scale = 0.4f, .tag = 1});
    // The bars are kept in the order of their types, and updateHeroInfo relies on that when it
    // counts the type along with them.
    equipmentBars.push_back(bar);
}

void ListHero::viewHero(HeroObjectOpen* hero) {
    if (!hero)
        return;
    // Set before updateHeroInfo runs, which reads it without a check. It points at the player's
    // own record, so an upgrade made through it changes the roster itself.
    shownHero = hero;
    // Old and new figure use the same tag, so the old one must go first, or a later removal could
    // not tell them apart.
    form->removeChildByTag(figureTag);
    form->addChild(delegate->getAnimationDelegate(Figure::Hero, hero->id, {370, 230}), 90, figureTag);
    description->setText(hero->des);
    badge->setFrame(numbered("donghanh", hero->star));
    name->setText(hero->name);
    name->setColor(qualityColor(hero->star));
    level->setText(std::to_string(hero->lv));
    experience->setMax(delegate->getExp(hero->lv));
    experience->setValue(hero->exp);
    updateHeroInfo();
}

void ListHero::updateHeroInfo() {
    int type = 1;
    for (RuneClass* bar : equipmentBars) {
        const int reached = equipmentLevel(*shownHero, type++);
        // A piece can at most reach its hero's level, so that level is the full bar: a piece of
        // level 7 on a hero of level 12 shows 7/12.
        bar->setMax(shownHero->lv);
        bar->setValue(reached);
        bar->label->setText(fmt::format("{}/{}", reached, shownHero->lv));
    }
    attack->setText(fmt::format("{}: {}", text(Text::Attack), attackOf(*shownHero)));
    health->setText(fmt::format("{}: {}", text(Text::Health), healthOf(*shownHero)));
}

void ListHero::updateHero(const Slot& slot, bool intoTeam) {
    // A slot whose id finds no hero moves nothing and leaves the panel as it was, though the team
    // is still refreshed. No save is sent here; closing the popup does that.
    if (HeroObjectOpen* hero = player->heroes.find(slot.recordId)) {
        viewHero(hero);
        moveCard(*hero, intoTeam);
    }
    send(Command::RefreshTeam);
}

void ListHero::menuItemCallback(int type) {
    if (!shownHero)
        return;
    // Keeps the slots and buttons still while the offer is open, so shownHero remains the hero
    // that the offer was made for. OkNap and CancelNap both undo it.
    setEnable(false);
    ListHeroGo* offer = addChild(ListHeroGo::create(), 1500, ChildForm::childTag);
    offer->setDelegate(delegate);
    offer->setNaptheDelegate(this);
    offer->setPlayer(player);
    // Last, once the form has its delegates and its player.
    offer->openWorld(*shownHero, type);
}

void ListHero::OkNap(int type, int) {
    removeChildByTag(ChildForm::childTag);
    // One confirmation buys one level, so the second number of the interface has no name here.
    // upgradeEquipment checks neither gold nor level, so the confirmation must come only when
    // canUpgradeEquipment holds.
    upgradeEquipment(*player->profile, *shownHero, type);
    // For a hero with status 0 the upgrade raises the power of the hero's cards, but the total is
    // not recomputed and the header keeps its figure.
    if (shownHero->status > 0) {
        recomputeCombatPower(*player);
        refreshHeader(HeaderPart::Power);
    }
    refreshHeader(HeaderPart::Balances);
    // The upgrade takes gold from the profile and raises a level in the hero, so both records need
    // saving.
    send(Command::SaveProfiles);
    send(Command::SaveHeroes);
    updateHeroInfo();
    send(Command::RefreshTeam);
    setEnable(true);
}

void ListHero::CancelNap() {
    removeChildByTag(ChildForm::childTag);
    setEnable(true);
}

void ListHero::menuCloseCallback() {
    // Saves the moves between reserve and team, for which updateHero sends no save of its own.
    send(Command::SaveHeroes);
    Popup::menuCloseCallback();
}
