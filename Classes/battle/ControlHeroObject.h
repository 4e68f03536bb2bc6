// The pieces of the deploy bar.
#pragma once

#include "shell/state/Records.h"
#include "shell/ui/Prelude.h"

// The place of one card in the hand.
struct ControlHeroObject : Sprite {
    bool filled = false;
    int refillTimer = 0; // seconds until it is dealt a card, while it is empty
};

// A card in the hand.
class ControlHeroObjectView : public Sprite {
public:
    static Ref<ControlHeroObjectView> create(const HeroObjectOpen& hero);
    static Ref<ControlHeroObjectView> create(const ItemObjectOpen& item);

    ControlHeroObjectView(int id, std::string_view icon, int grade, int mpCost);

    // It shows its colour, and can be grabbed, while the MP covers its cost.
    void checkMp(int mp);

    int cardId = 0;
    int cost = 0;
    bool isHero = false;
    bool cardEnabled = false;
    ControlHeroObject* slot = nullptr;

private:
    int star = 0;
};
