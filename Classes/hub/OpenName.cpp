/*
 * Takes a typed name through a check, a question and the payment. menuNap1Callback keeps the
 * checked name in checkedName and asks through the delegate's dialog; nothing in the profile
 * changes until dialogConfirmed leads to sendChangeName. That order matters, because
 * sendChangeName does not check the name or the balance again.
 */
#include "hub/OpenName.h"

#include <algorithm>

namespace {
// Both limits count bytes, not letters. In UTF-8 an accented letter takes two or more, so "Ẩn" has
// 4 bytes and is just long enough.
constexpr std::size_t fewestBytes = 4;
constexpr std::size_t mostBytes = 8;
constexpr int renamePrice = 200;
} // namespace

void OpenName::setPlayer(PlayerClass* state) {
    player = state;
    showBanner();
    addTitle(Text::ChangeName, 245);
    makeCompact(*addButton(Text::ChangeName, {212.5f, 40}, &OpenName::menuNap1Callback));
    addCloseButton();
    logLine("dat ten 1");
    openList();
    logLine("dat ten 2");
}

void OpenName::openList() {
    nameBox = addEditBox(Text::NamePrompt, {212.5f, 140}, 71);
    nameBox->setText(player->profile->name);
    message = addLabel(*form, text(Text::NamePrompt), {212.5f, 195},
                       {.color = colors::red, .z = 300, .tag = 72, .room = {370, 0}});
    if (price() > 0) {
        addLabel(*form, text(Text::Fee), {175, 100}, {.tag = 1, .room = {90, 0}});
        addLabel(*form, std::to_string(price()), {242, 100}, {.tag = 1});
        addPicture(*form, icons::money, {280, 95}, {.scale = 0.5f, .z = 15, .tag = 0});
    }
    open();
}

// The default name is too long to be chosen, so it can only mean that the profile has never been named.
int OpenName::price() const {
    return player->profile->name == text(Text::DefaultName) ? 0 : renamePrice;
}

void OpenName::menuNap1Callback() {
    // Freezing first also ends the typing, so that the box has its final text.
    setEnable(false);
    checkedName = nameBox->text();
    if (!checkName(checkedName))
        return setEnable(true);
    // With 150 money and a price of 200 the dialog says so instead of asking. A first naming costs
    // 0.
    const bool affordable = player->profile->money >= price();
    delegate->viewDialog(DialogType::PlayerName, 0, text(affordable ? Text::NameQuestion : Text::CannotAfford),
                         affordable);
}

bool OpenName::checkName(const std::string& name) {
    const bool fits = name.size() >= fewestBytes && name.size() <= mostBytes;
    const bool taken = std::ranges::find(player->playerNames, name) != player->playerNames.end();
    if (fits && !taken)
        return true;
    nameBox->setText({});
    // A name of the wrong length gets the length message, even if it is also taken.
    message->setText(text(fits ? Text::NameTaken : Text::NameLength));
    return false;
}

void OpenName::sendChangeName() {
    // The price depends on the current name, so it is charged before the name is replaced. The
    // other way round, a first naming would cost 200.
    if (price() > 0) {
        player->profile->money -= price();
        refreshHeader(HeaderPart::Balances);
    }
    player->profile->name = checkedName;
    send(Command::PlayerName, 1);
}
