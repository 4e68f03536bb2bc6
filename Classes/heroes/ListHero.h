#pragma once

#include "heroes/LoadoutPopup.h"
#include "shell/ui/RuneClass.h"

// In cards.
int teamCapacity(int barracksLevel);

// The roster: the heroes that the player holds cards of, the battle team, and one hero in detail with the equipment.
class ListHero : public LoadoutPopup, public NaptheDelegate {
public:
    static constexpr int equipmentMenuTag = 219;

    static Ref<ListHero> create() { return std::make_shared<ListHero>(); }

    ListHero();

    void setPlayer(PlayerClass* state);
    void menuCloseCallback() override;

    // The answers of the equipment upgrade form, which is always about the hero that is shown.
    void OkNap(int type, int heroId) override;
    void OpenMess(std::string_view message) override { delegate->openMessage(message); }
    void CancelNap() override;

private:
    void iniHero();
    void iniViewHero();
    void addEquipmentSlot(Menu& slots, int type);
    void viewHero(HeroObjectOpen* hero);
    void updateHeroInfo();

    void menuHeroCallback(Slot& slot) override { updateHero(slot, true); }
    void menuPlaceCallback(Slot& slot) override { updateHero(slot, false); }
    void updateHero(const Slot& slot, bool intoTeam);
    void menuItemCallback(int type);

    HeroObjectOpen* shownHero = nullptr; // none only while the player has no cards at all
    Sprite* badge = nullptr;
    Label* name = nullptr;
    Label* level = nullptr;
    RuneClass* experience = nullptr;
    Label* attack = nullptr;
    Label* health = nullptr;
    Label* description = nullptr;
    std::vector<RuneClass*> equipmentBars;
};
