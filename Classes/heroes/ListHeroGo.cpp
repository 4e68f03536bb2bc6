/*
 * Builds the form that compares the bonus of a piece of equipment at its present level with that
 * of the level above, next to the player's gold and the cost. setPlayer has to come before
 * openWorld, which reads the profile. A press on the upgrade button goes to the owner's OkNap with
 * the type and the hero's id.
 */
#include "heroes/ListHeroGo.h"

#include "heroes/Equipment.h"

void ListHeroGo::setPlayer(PlayerClass* state) {
    player = state;
    addTitle(Text::Upgrade);
}

void ListHeroGo::openWorld(const HeroObjectOpen& hero, int type) {
    const int level = equipmentLevel(hero, type);
    addHeading(hero, type);
    addBonus(type, level, 310);
    addLabel(*form, text(Text::NextLevel), {20, 250}, formLine(2, {0, 126, 255}));
    addBonus(type, level + 1, 220);

    addPicture(*form, "mvline.png", {207.5f, 150}, {.z = 5});
    AmountLine(*form, fmt::format("{}: {}", text(Text::Available), player->profile->gold), icons::gold, {40, 130},
               formLine(2));
    AmountLine(*form, fmt::format("{}: {}", text(Text::UpgradeCost), equipmentUpgradeCost(level)), icons::gold,
               {40, 100}, formLine(78, colors::magenta), {.tag = 79});

    // The id is copied into the callback, so a later press does not depend on the hero reference.
    Button* upgrade = addButton(Text::Upgrade, {145, 40}, [this, type, id = hero.id] { owner->OkNap(type, id); });
    upgrade->setEnabled(canUpgradeEquipment(*player->profile, hero, type));
    addButton(Text::Cancel, {280, 40}, &Popup::menuCloseCallback);
    addCloseButton();
    open();
}

void ListHeroGo::addHeading(const HeroObjectOpen& hero, int type) {
    const int level = equipmentLevel(hero, type);
    const std::string name =
        level == 0 ? text(Text::PlainEquipment) : fmt::format("{} {}", text(Text::EquipmentGrade), level);
    addPicture(*form, numbered("itemtype", type, "_0"), {70, 360}, {.z = 20, .tag = 5});
    addLabel(*form, name, {130, 385}, formLine(1, qualityColor(getItemType(level))));
    // The hero's own level is the cap: 4/5 is green, 5/5 is not.
    addLabel(*form, fmt::format("{}: {}/{}", text(Text::LevelOfCap), level, hero.lv), {130, 355},
             formLine(1, greenIf(level < hero.lv)));
}

void ListHeroGo::addBonus(int type, int level, int y) {
    const EquipmentBonus bonus = equipmentBonus(type, level);
    addLabel(*form, fmt::format("{}: +{}", text(Text::Attack), bonus.attack), {50, y}, formLine(2));
    // Health sits 30 below attack, so the two blocks take 310 and 280, then 220 and 190.
    addLabel(*form, fmt::format("{}: +{}", text(Text::Health), bonus.health), {50, y - 30}, formLine(2));
}
