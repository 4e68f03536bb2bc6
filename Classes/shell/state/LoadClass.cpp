#include "shell/state/LoadClass.h"

#include "engine/io/Log.h"
#include "shell/state/Rules.h"
#include "shell/state/SaveFiles.h"

#include <algorithm>
#include <set>

namespace {

// More than any team has room for, and few enough for their cost and their combat power to fit into an int.
constexpr int mostCardsInSlot = 5'000;

// Cards set aside without a slot of their own could be neither played nor taken back, so they return to the reserve.
template <class T>
void settleCards(const engine::IdMap<T>& table) {
    std::set<int> takenSlots;
    for (const auto& cards : table) {
        const bool hasSlot = cards->status > 0 && cards->countwar > 0 && takenSlots.insert(cards->status).second;
        const int kept = hasSlot ? std::min(cards->countwar, mostCardsInSlot) : 0;
        addTo(cards->count, cards->countwar - kept);
        cards->countwar = kept;
        cards->lcUnit = cardPower(*cards);
    }
}

// The profile's name too, while it is blank.
void readTexts(PlayerClass& player) {
    saves::readTexts(player);
    if (isBlankName(player.profile->name))
        player.profile->name = player.text(Text::DefaultName);
}

} // namespace

void LoadClass::setPlayer(PlayerClass* player) {
    readTexts(*player);
    saves::readRecords(*player);
    settleCards(player->heroes);
    settleCards(player->items);
    recomputeCombatPower(*player);

    std::erase_if(player->heroReceives, [player](const auto& entry) {
        const bool unknown = !player->heroes.find(entry->id);
        if (unknown)
            engine::logError("training queue: skipped an entry of the missing hero {}", entry->id);
        return unknown;
    });
}

void LoadClass::setLanguage(PlayerClass* player) {
    readTexts(*player);
    saves::readTranslations(*player);
}
