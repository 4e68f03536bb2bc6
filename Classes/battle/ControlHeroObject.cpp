/*
 * Builds the cards of the deploy bar from hero or item records, and enables or disables them as
 * the MP changes.
 */
#include "battle/ControlHeroObject.h"

#include "shell/ui/Layout.h"

Ref<ControlHeroObjectView> ControlHeroObjectView::create(const HeroObjectOpen& hero) {
    auto card =
        std::make_shared<ControlHeroObjectView>(hero.id, numbered("heroiconvong", hero.id), hero.star, hero.upc8);
    card->isHero = true;
    return card;
}

// isHero stays false, which sends the card to the item hand and its drop to a lane.
Ref<ControlHeroObjectView> ControlHeroObjectView::create(const ItemObjectOpen& item) {
    return std::make_shared<ControlHeroObjectView>(item.id, numbered("itemicon", item.id), item.star, item.mana);
}

ControlHeroObjectView::ControlHeroObjectView(int id, std::string_view icon, int grade, int mpCost)
    : cardId(id), cost(mpCost), star(grade) {
    setSize({60, 60});
    addPicture(*this, icon, {30, 30}, {.z = -5});
    addPicture(*this, "mvplayeat.png", {10, 50}, {.z = 5});
    addLabel(*this, std::to_string(cost), {10, 50}, {.font = fonts::numbers, .scale = 0.5f, .z = 10});
}

// Must run before a new card is seen, since the constructor sets no frame. A cost equal to the MP
// is still covered; a card too dear gets frame 0 in place of its star's.
void ControlHeroObjectView::checkMp(int mp) {
    cardEnabled = mp >= cost;
    setFrame(numbered("mvitemvong", cardEnabled ? star : 0));
}
