#pragma once

#include "hub/HubHeader.h"
#include "hub/TimedRewards.h"
#include "shell/screens/GameLayer.h"
#include "shell/ui/ControlObject.h"

// The hub, the screen between battles. city.cpp builds it and opens its popups; cityCommands.cpp answers them.
// It keeps nothing between visits.
class city : public GameLayer, public ActionDelegate, public DialogDelegate {
public:
    static Ref<city> create() { return std::make_shared<city>(); }

    city();
    ~city() override;

    void setPlayer(PlayerClass* state) override;
    // The hub is frozen while a popup is open.
    void setEnable(bool on);
    bool isEnabled() const { return mainMenu->isEnabled(); }

    // The host's results, passed on by the root layer.
    void updateRechage(int value);
    void updateFacebook(int kind) { rewards->credit(kind); }

    void actionDelegate(Command code, int value) override;
    const std::string& getText(Text index) const override { return delegate->getText(index); }
    void openMessage(std::string_view text) override { delegate->openMessage(text); }
    int getExp(int level) const override { return delegate->getExp(level); }
    Ref<Armature> getAnimationDelegate(Figure kind, int id, Vec2 position) override;
    void viewItemOpen(int itemId, ItemMove move) override;
    void closeItemOpen() override { remove(Command::ItemView); }
    void viewDialog(DialogType type, int value, std::string_view text, bool two) override;

    void buttonDelegate(DialogType type, int value) override;
    void closeDelegate(DialogType type) override;

private:
    void onKeyReleased(engine::Key key) override;

    void addButtons();
    void iniHero();
    void updateHero();
    void menuPlaceItemCallback(const ControlObject& slot);

    // Builds a popup and adds it under its tag.
    template <class Shown>
    Shown* show(int z) {
        const Ref<Shown> made = Shown::create();
        made->setDelegate(this);
        made->setPlayer(player);
        return addChild(made, z, tagOf(made->command()));
    }
    // The same in answer to a press, which also freezes the hub.
    template <class Shown>
    Shown* openPopup(int z) {
        setEnable(false);
        playClick();
        return show<Shown>(z);
    }
    template <class Shown>
    Shown* popup(Command code) const {
        return childByTag<Shown>(tagOf(code));
    }
    void remove(Command code) { removeChildByTag(tagOf(code)); }
    // Removes a popup that has reported. Gives true if its value asks for a follow-up; if not, the hub is free again.
    bool dismiss(Command code, int value);
    void dismissDialog(DialogType type);

    void cityHeroCallback();
    void cityCollectCallback();
    void cityBagCallback();
    void cityRecuitCallback();
    void cityReceiveCallback();
    void cityShopCallback();
    void menuSilverCallback();
    void cityHouseCallback();
    void menuPlaceCallback(int buildingId);
    void menuNaptheCallback();
    void menuNapthe2Callback();
    void cityArchiCallback();
    void cityRankCallback();
    void cityVuotaiCallback();
    void cityGiftcodeCallback();
    void citySoundCallback();
    void menuPutnameCallback();
    void cityVideoCallback();
    void menuFacebookShareCallback();
    void menuFacebookInviteCallback();
    void askForReward(DialogType type, Text question);

    void cityCloseCallback();
    void beginPlay(int stage);

    void playerNameClosed(bool renamed);
    void giftCodeClosed(bool redeemed);
    void claimQuest(int questId);
    void leaveBag(BagExit exit);

    Menu* mainMenu = nullptr;
    Menu* companionMenu = nullptr;
    std::vector<ControlObject*> companionSlots;
    Button* giftButton = nullptr; // only until the code has been redeemed
    std::optional<HubHeader> header;
    std::optional<TimedRewards> rewards;
};
