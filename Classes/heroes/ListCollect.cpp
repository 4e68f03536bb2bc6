/*
 * Shows the collected pieces with their counts, and trades one of each for a random sum of money.
 * iniHero makes a slot for each piece, and updateCounts then writes the counts and decides whether
 * a claim is possible. A claim changes the records, saves them and calls updateCounts again, so
 * the button follows what is left.
 */
#include "heroes/ListCollect.h"

#include "shell/state/Rules.h"
#include "shell/ui/Slot.h"

#include <algorithm>

namespace {

constexpr int leastReward = 5;
constexpr int mostReward = 14;

bool holdsFullSet(const PlayerClass& player) {
    // all_of holds for an empty collection too, which would allow a claim with no pieces at all.
    return !player.collects.empty() &&
           std::ranges::all_of(player.collects, [](const auto& piece) { return piece->count > 0; });
}

void exchangeSet(PlayerClass& player) {
    // Takes one of each piece without looking at the counts, so holdsFullSet must be true
    // beforehand.
    for (const auto& piece : player.collects)
        addTo(piece->count, -1);
    // The range given to the dice is 14 - 5 + 1 = 10, the number of different rewards from 5 to
    // 14.
    addTo(player.profile->money, leastReward + dice().below(mostReward - leastReward + 1));
}

} // namespace

void ListCollect::setPlayer(PlayerClass* state) {
    player = state;
    logLine("---hd 1--");
    addTitle(Text::CollectionTitle);
    logLine("---hd 2c--");
    addButton(Text::GoToMap, {480, 40}, [this] { send(Command::Collection, 1); });
    claimButton = addButton(Text::ClaimSet, {610, 40}, &ListCollect::menuGetCallback);
    addCloseButton();
    logLine("---hd 3--");
    // Must follow the making of claimButton, which updateCounts switches on or off.
    iniHero();
    open();
}

void ListCollect::iniHero() {
    addLabel(*form, text(Text::CollectionHint), {25, 380},
             {.edge = Edge::Left, .color = colors::green, .room = {595, 0}});
    Menu* album = addMenu(pieceMenuTag);
    for (const auto& piece : player->collects)
        addPiece(*album, *piece);
    updateCounts();
}

void ListCollect::addPiece(Menu& album, const CollectObjectOpen& piece) {
    ControlObject* slot = album.addChild(ControlObject::create());
    // Taken before the slot is pushed, so indexes run from 0 in the order of the collection, and
    // the slot's place in the grid follows from them.
    slot->index = static_cast<int>(pieceSlots.size());
    slot->recordId = piece.id;
    const std::string picture = numbered("collecticon", piece.id);
    slot->setPro(slot->index, picture, picture, {}, gridPosition(slot->index, 6, {70, 310}, {110, 135}));
    slot->setDisabledFrame(numbered("collecticon", piece.id, "_dis"));
    slot->setEnabled(piece.count > 0);
    slot->icon = addPicture(*slot, "mvmoneyct.png", {40, -15}, {.scale = 0.5f, .z = 50});
    slot->caption = addLabel(*slot, {}, {40, -15}, {.font = fonts::numbers, .scale = 0.45f, .tag = 1, .room = {52, 0}});
    pieceSlots.push_back(slot);
}

// A piece that a claim uses up keeps its colours until the album is next opened.
void ListCollect::updateCounts() {
    for (ControlObject* slot : pieceSlots) {
        // Each slot's id came from this same collection, which is why the result is used without a
        // check.
        const int count = player->collects.find(slot->recordId)->count;
        slot->caption->setText(std::to_string(count));
        slot->caption->setColor(count > 0 ? colors::green : colors::white);
    }
    claimButton->setEnabled(holdsFullSet(*player));
}

void ListCollect::menuGetCallback() {
    // Nothing is checked here: the button, enabled only for a full set, is the guard. The exchange
    // changes both the profile and the pieces, so both are saved.
    exchangeSet(*player);
    send(Command::SaveProfiles);
    refreshHeader(HeaderPart::Balances);
    send(Command::SaveCollection);
    updateCounts();
}
