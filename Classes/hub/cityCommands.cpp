// The hub's side of the popup protocol: commands, the confirm dialog and the item info view.
#include "hub/city.h"

#include "economy/OpenGold.h"
#include "economy/OpenGoldPurchace.h"
#include "economy/ShopView.h"
#include "heroes/BagView.h"
#include "heroes/OpenHeroReceive.h"
#include "hub/ArchiView.h"
#include "hub/ItemOpenView.h"
#include "hub/OpenDialog.h"
#include "hub/WorldViewGo.h"

// What value means depends on the command: an id, an enum's number or a flag. For most popups zero
// means a plain close and anything else asks for a follow-up. Commands without a case are ignored.
void city::actionDelegate(Command code, int value) {
    switch (code) {
    case Command::RefreshHeader:
        return header->setModel(static_cast<HeaderPart>(value));
    case Command::RefreshTeam:
        return updateHero();
    case Command::AchieveQuest:
        delegate->checkArchi(value);
        return;

    case Command::SaveProfiles:
        return delegate->saveData();
    case Command::SaveHeroes:
        return delegate->saveHeroOpen();
    case Command::SaveItems:
        return delegate->saveItemOpen();
    case Command::SaveSettings:
        return delegate->saveConfig();
    case Command::SaveBuildings:
        return delegate->saveHouseOpen();
    case Command::SaveTraining:
        return delegate->saveHeroReceive();
    case Command::SaveCollection:
        return delegate->saveCollectOpen();

    // Popups that only ever close.
    case Command::Roster:
    case Command::Shop:
    case Command::Reveal:
    case Command::Quests:
    case Command::Leaderboard:
    case Command::Cave:
        dismiss(code, value);
        return;

    // The hub's own popups.
    case Command::PlayerName:
        return playerNameClosed(value > 0);
    case Command::GiftCode:
        return giftCodeClosed(value != 0);
    case Command::ClaimQuest:
        return claimQuest(value);
    case Command::CampaignMap:
        // The value is a world's id. For world 3, dismiss removes the map and gives true with the
        // hub still frozen, so show is enough here and openPopup's freeze and click are not
        // needed.
        if (dismiss(code, value))
            show<WorldViewGo>(500)->openWorld(value);
        return;
    case Command::Stages:
        // The value is the stage's number. The hub stays frozen while the battle screen takes
        // over.
        if (dismiss(code, value))
            beginPlay(value);
        return;
    case Command::Settings:
        // A plain close frees the hub. Either exit below freezes it again through its own
        // callback.
        dismiss(code, value);
        if (SettingsExit{value} == SettingsExit::ToPlayerName)
            menuPutnameCallback();
        if (SettingsExit{value} == SettingsExit::ToTitle)
            cityCloseCallback();
        return;

    // Heroes and items.
    case Command::Collection:
        if (dismiss(code, value))
            cityVuotaiCallback();
        return;
    case Command::Bag:
        // The item view is a child of the hub, not of the bag, so it would stay on screen if only
        // the bag were removed.
        closeItemOpen();
        dismiss(code, value);
        return;
    case Command::LeaveBag:
        return leaveBag(BagExit{value});
    case Command::ItemView:
        // Closed before the bag acts on the move. The bag is looked up by its tag and may be gone.
        closeItemOpen();
        if (auto* bag = popup<BagView>(Command::Bag))
            bag->actionItem(ItemMove{value});
        return;
    case Command::Recruit:
        if (dismiss(code, value)) {
            // Refreshes the balances in the header before the received hero is shown.
            header->setModel(HeaderPart::Balances);
            show<OpenHeroReceive>(500)->receiveOpenHero(DrawKind{value});
        }
        return;
    case Command::Training:
        if (dismiss(code, value))
            menuPlaceCallback(building::drillYard);
        return;

    // Economy.
    case Command::ShopBuy:
        // A purchase leaves the shop open, so nothing is dismissed.
        if (auto* shop = popup<ShopView>(Command::Shop))
            shop->checkBuyItem(value);
        return;
    case Command::BuildingList:
        if (dismiss(code, value))
            menuPlaceCallback(value);
        return;
    case Command::Building:
        // Only zero closes this popup. With any other value it stays and the hub remains frozen.
        if (value == 0)
            dismiss(code, value);
        return;
    case Command::Store:
    case Command::CardTopUp:
        logLine("---------------------------sss---");
        // dismiss stands first so that it runs for both commands. Only the store leads on to the
        // other top-up popup.
        if (dismiss(code, value) && code == Command::Store)
            menuNapthe2Callback();
        return;
    case Command::StorePackage:
        logLine("1");
        if (auto* store = popup<OpenGoldPurchace>(Command::Store))
            store->setOpenGoldPurchace(value);
        return;
    case Command::CardPackage:
        logLine("1");
        if (auto* cards = popup<OpenGold>(Command::CardTopUp))
            cards->setOpenGold(value);
        return;

    default:
        return;
    }
}

// With value 0 the hub is freed and the result is false. With value 4 it stays frozen and the
// result is true, so the caller must open the next popup or free the hub itself.
bool city::dismiss(Command code, int value) {
    remove(code);
    if (value == 0)
        setEnable(true);
    return value != 0;
}

void city::playerNameClosed(bool renamed) {
    // The zero frees the hub whether or not the name has changed.
    dismiss(Command::PlayerName, 0);
    if (!renamed)
        return;
    header->setModel(HeaderPart::Name);
    delegate->saveData();
    viewDialog(DialogType::Message, 0, fmt::format("{} {}", getText(Text::NameChanged), player->profile->name), false);
}

void city::giftCodeClosed(bool redeemed) {
    dismiss(Command::GiftCode, 0);
    if (!redeemed)
        return;
    // The pointer is null if the hub was built after the code had been redeemed.
    if (giftButton)
        offerButton(*giftButton, false);
    viewDialog(DialogType::Message, 0, getText(Text::GiftCodeRedeemed), false);
}

void city::claimQuest(int questId) {
    if (auto* quests = popup<ArchiView>(Command::Quests)) {
        // The popup applies the claim first, so that both saves below include it. Heroes are saved
        // along with the quests.
        quests->setUpdateArchi(questId);
        delegate->saveArchiOpen();
        delegate->saveHeroOpen();
    }
}

// Removes the bag without dismiss because another popup always follows, and its opener keeps the
// hub frozen.
void city::leaveBag(BagExit exit) {
    closeItemOpen();
    remove(Command::Bag);
    if (exit == BagExit::ToRecruiting)
        cityRecuitCallback();
    else
        cityShopCallback();
}

void city::updateRechage(int value) {
    header->setModel(HeaderPart::Balances);
    // A purchase counts toward the total that both top-up popups show, whichever of them is open.
    for (const Command topUp : {Command::Store, Command::CardTopUp}) {
        // A popup that is not open gives null and is skipped.
        if (auto* open = popup<VipPopup>(topUp))
            open->updateRechage(value);
    }
}

// Gives popups the screen's static figure builder through the delegate interface.
Ref<Armature> city::getAnimationDelegate(Figure kind, int id, Vec2 position) {
    return getAnimation(kind, id, position);
}

// At most one item view is open. The old one goes even if the new id is unknown, in which case
// none is shown. Its z of 1500 puts it above the popups, which use up to 1000, and below the
// dialog at 2000.
void city::viewItemOpen(int itemId, ItemMove move) {
    closeItemOpen();
    const ItemObjectOpen* item = player->items.find(itemId);
    if (!item)
        return;
    playClick();
    ItemOpenView* view = addChild(ItemOpenView::create(), 1500, tagOf(Command::ItemView));
    view->setDelegate(this);
    view->setItem(*item, move);
}

void city::viewDialog(DialogType type, int value, std::string_view text, bool two) {
    playClick();
    // A dialog that is already up is replaced, and its asker gets no answer.
    remove(Command::Dialog);
    OpenDialog* dialog = addChild(OpenDialog::create(), 2000, tagOf(Command::Dialog));
    dialog->setDialogDelegate(this);
    dialog->setPlayer(player);
    dialog->setItem(type, value, text, two);
}

void city::dismissDialog(DialogType type) {
    playClick();
    remove(Command::Dialog);
    logLine("type={}", static_cast<int>(type));
    // The reward questions come straight from the hub and are what froze it. Other types leave its
    // state alone, since a popup may still be open underneath.
    if (TimedRewards::asksWith(type))
        setEnable(true);
}

// The dialog is removed before the answer is passed on, so that an asker can open a new one
// without losing it. For popups the type's number doubles as the asker's tag, and an asker that
// has gone is skipped.
void city::buttonDelegate(DialogType type, int) {
    dismissDialog(type);
    if (TimedRewards::asksWith(type))
        rewards->confirm(type);
    else if (auto* asker = childByTag<HubPopup>(static_cast<int>(type)))
        asker->dialogConfirmed();
}

// A declined reward needs no more than the unfreezing in dismissDialog, while a popup is told so
// that it can react.
void city::closeDelegate(DialogType type) {
    dismissDialog(type);
    if (auto* asker = childByTag<HubPopup>(static_cast<int>(type)))
        asker->dialogDeclined();
}
