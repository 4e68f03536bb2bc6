#pragma once

#include "shell/ui/HubPopup.h"

// Offers the next level of one piece of a hero's equipment. It changes nothing itself: the roster carries it out.
class ListHeroGo : public ChildForm {
public:
    static Ref<ListHeroGo> create() { return std::make_shared<ListHeroGo>(); }

    ListHeroGo() : ChildForm(forms::tall, {}, usualMenuTag, 0) {}

    void setPlayer(PlayerClass* state);
    void openWorld(const HeroObjectOpen& hero, int type);

private:
    void addHeading(const HeroObjectOpen& hero, int type);
    void addBonus(int type, int level, int y);
};
