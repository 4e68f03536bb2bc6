/*
 * Lays out the hub's buttons, header and row of companions, and turns presses into popups.
 * setPlayer runs the build in a fixed order, since each part uses pointers that an earlier one has
 * set. An opener freezes the hub, plays the click and adds its popup. The popup later reports
 * through actionDelegate, which frees the hub or leads on to the next popup. Leaving for the title
 * or a battle goes through handOver.
 */
#include "hub/city.h"

#include "economy/HouseView.h"
#include "economy/OpenCave.h"
#include "economy/OpenGold.h"
#include "economy/OpenGoldPurchace.h"
#include "economy/OpenHouseGo.h"
#include "economy/ShopView.h"
#include "heroes/BagView.h"
#include "heroes/ListCollect.h"
#include "heroes/ListHero.h"
#include "heroes/OpenHero.h"
#include "heroes/ReceiveHero.h"
#include "hub/ArchiView.h"
#include "hub/OpenGiftcode.h"
#include "hub/OpenName.h"
#include "hub/RankView.h"
#include "hub/SettingView.h"
#include "hub/WorldView.h"
#include "shell/state/Rules.h"
#include "shell/ui/Figures.h"

namespace {
// Marks the figure among a slot's children, so that updateHero can find and replace it.
constexpr int companionFigureTag = 49;
}

city::city() {
    addLandscape(*this, screenCentre, {.tag = 30});
    setKeyEnabled(true);
}

city::~city() {
    logLine("remove city 1");
}

// The header and the rewards are only constructed here, so nothing that uses them may run earlier.
// addButtons makes the main menu and the rewards, and iniHero makes the slots that updateHero
// fills. The timer comes last because it dereferences the rewards.
void city::setPlayer(PlayerClass* state) {
    player = state;
    header.emplace(*this, *player->profile);
    logLine("city 4a");
    addButtons();
    logLine("city 4e");
    iniHero();
    updateHero();
    logLine("city 4f");
    every(1, [this] { rewards->updateSecond(); });
}

void city::addButtons() {
    mainMenu = addChild(Menu::create(), 200, 6);
    // Takes a member function pointer, so each row below needs only a picture, a place and an
    // opener.
    const auto add = [this](std::string_view frame, Vec2 position, void (city::*opener)()) {
        return mainMenu->addChild(Button::create(frame, position, [this, opener] { (this->*opener)(); }));
    };

    add("btadd.png", {465, 455}, &city::menuNaptheCallback);
    add("btadd.png", {635, 455}, &city::menuSilverCallback);
    add("btadd.png", {295, 455}, &city::cityHeroCallback);
    add("btoption10.png", {50, 180}, &city::cityCollectCallback);
    add("btoption9.png", {50, 250}, &city::cityArchiCallback);
    add("btoption3.png", {50, 50}, &city::cityHeroCallback);
    add("btoption4.png", {140, 50}, &city::cityBagCallback);
    add("btoption16.png", {300, 380}, &city::cityHouseCallback);
    add("btoption6.png", {390, 380}, &city::cityRecuitCallback);
    add("btoption8.png", {480, 380}, &city::cityShopCallback);
    add("btoption13.png", {570, 380}, &city::cityReceiveCallback);
    add("btoption11.png", {660, 380}, &city::cityRankCallback);
    add("btoption1.png", {725, 55}, &city::cityVuotaiCallback)->repeat({scaleTo(0.5f, 1.2f), scaleTo(0.5f, 0.9f)});
    addButtonGlow(*add("btoption0.png", {750, 380}, &city::menuNaptheCallback));

    Button* video = add("btoption17.png", {750, 290}, &city::cityVideoCallback);
    logLine("city 4d");
    logLine("isgiftcode = {:d}", player->profile->isgiftcode);
    // Once the code has been redeemed the button is not built and giftButton stays null, so users
    // of the pointer must check it.
    if (!player->profile->isgiftcode) {
        giftButton = add("btoption12.png", {750, 200}, &city::cityGiftcodeCallback);
        addButtonGlow(*giftButton);
    }
    Button* share = add("btoptiontab1.png", {50, 350}, &city::menuFacebookShareCallback);
    Button* invite = add("btoptiontab1.png", {150, 350}, &city::menuFacebookInviteCallback);
    add("close.png", {754, 454}, &city::citySoundCallback);

    // Needs the three buttons whose rewards it handles, so it has to follow them.
    rewards.emplace(*player, *this, *video, *share, *invite);
}

void city::iniHero() {
    companionMenu = addChild(Menu::create(), 250, 221);
    for (int i = 0; i < teamSlotCount; ++i) {
        // Slots alternate between heights 120 and 155. Their z of 300 - y gives 180 and 145, so
        // the lower ones are drawn in front of the higher.
        const int y = 120 + 35 * (i % 2);
        ControlObject* slot = companionMenu->addChild(ControlObject::create(), 300 - y);
        slot->index = i;
        slot->setPro(i, "mvattack.png", {}, [this](ControlObject& pressed) { menuPlaceItemCallback(pressed); },
                     {160 + 110 * i, y});
        slot->setDisabledFrame("mvattack_dis.png");
        slot->icon = addPicture(*slot, "donghanh0.png", {50, 0}, {.scale = 0.7f, .z = 15, .tag = 10});
        companionSlots.push_back(slot);
    }
}

// Can be run again at any time after iniHero, and is on every RefreshTeam command. It reuses the
// slots and replaces only what they show.
void city::updateHero() {
    freeEmptySlots(*player);
    for (ControlObject* slot : companionSlots) {
        const HeroObjectOpen* hero = heroInSlot(*player, slot->index + 1);
        // Id 0 and star 0 stand for an empty slot, which is also disabled.
        slot->recordId = hero ? hero->id : 0;
        slot->setIcon(numbered("donghanh", hero ? hero->star : 0));
        slot->setEnabled(hero != nullptr);
        // Without this, each refresh would stack another figure on the last one.
        slot->removeChildByTag(companionFigureTag);
        if (hero)
            slot->addChild(getAnimation(Figure::Hero, hero->id, {50, 30}), 90, companionFigureTag);
    }
}

void city::menuPlaceItemCallback(const ControlObject& slot) {
    playClick();
    if (const HeroObjectOpen* hero = player->heroes.find(slot.recordId))
        openMessage(hero->des);
}

// Covers the Back key as well as both menus, so a frozen hub cannot be left by the key. Must not
// be called before setPlayer has built the menus.
void city::setEnable(bool on) {
    setKeyEnabled(on);
    mainMenu->setEnabled(on);
    companionMenu->setEnabled(on);
}

void city::cityHeroCallback() {
    openPopup<ListHero>(500);
}

void city::cityCollectCallback() {
    openPopup<ListCollect>(500);
}

void city::cityBagCallback() {
    openPopup<BagView>(500);
}

void city::cityRecuitCallback() {
    openPopup<OpenHero>(500);
}

void city::cityReceiveCallback() {
    openPopup<ReceiveHero>(500);
}

void city::cityShopCallback() {
    openPopup<ShopView>(500);
}

void city::menuSilverCallback() {
    openPopup<OpenCave>(800);
}

void city::cityHouseCallback() {
    openPopup<HouseView>(1000);
}

// Follows a building list or training popup that closed with a value. That leaves the hub frozen,
// so when the player has no such building it has to be freed here.
void city::menuPlaceCallback(int buildingId) {
    player->selectedId = buildingId;
    if (HouseObjectOpen* house = player->houses.find(buildingId))
        openPopup<OpenHouseGo>(500)->openHouse(*house);
    else
        setEnable(true);
}

void city::menuNaptheCallback() {
    openPopup<OpenGoldPurchace>(800);
}

// No button leads here. It follows the Store popup when that closes with a value.
void city::menuNapthe2Callback() {
    openPopup<OpenGold>(800);
}

void city::cityArchiCallback() {
    openPopup<ArchiView>(500);
}

void city::cityRankCallback() {
    openPopup<RankView>(500);
}

// Serves the map button and also the follow-up of the Collection popup.
void city::cityVuotaiCallback() {
    openPopup<WorldView>(500);
}

void city::cityGiftcodeCallback() {
    openPopup<OpenGiftcode>(500);
}

void city::citySoundCallback() {
    openPopup<SettingView>(800);
}

// Reached from the settings popup, not from a button of the hub.
void city::menuPutnameCallback() {
    openPopup<OpenName>(1000);
}

void city::cityVideoCallback() {
    askForReward(DialogType::Video, Text::VideoQuestion);
}

void city::menuFacebookShareCallback() {
    askForReward(DialogType::Share, Text::ShareQuestion);
}

void city::menuFacebookInviteCallback() {
    askForReward(DialogType::Invite, Text::InviteQuestion);
}

// The hub stays frozen until dismissDialog sees one of the reward types, whichever way the player
// answers.
void city::askForReward(DialogType type, Text question) {
    setEnable(false);
    playClick();
    viewDialog(type, 1, getText(question), true);
}

void city::onKeyReleased(engine::Key key) {
    if (key == engine::Key::Back) {
        playClick();
        cityCloseCallback();
    }
}

// Called for the Back key and for the settings popup's exit to the title.
void city::cityCloseCallback() {
    setEnable(false);
    playClick();
    // Or the dialog would take the title screen's banner with it.
    remove(Command::Dialog);
    handOver(Screen::Title);
}

void city::beginPlay(int stage) {
    logLine("begin play  = {}", stage);
    // Set before the handover, so that the chosen stage is in the shared state when the next
    // screen is added. The same field holds a building's id in menuPlaceCallback.
    player->selectedId = stage;
    handOver(Screen::BattleLoading, loadBattle);
}
