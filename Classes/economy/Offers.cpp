#include "economy/Offers.h"

#include "engine/Engine.h"

#include <algorithm>

using engine::dice;

namespace {

constexpr int extraDraws = 3;
constexpr int mostDraws = 40;

struct PriceRange {
    int lowest;
    int steps;
};
constexpr PriceRange moneyPrices{10, 10};
constexpr PriceRange goldPrices{500, 1000};

void drawPrice(ItemObjectOpen& item) {
    item.ism = dice().fractionBelowOne() < 0.5;
    const PriceRange range = item.ism ? moneyPrices : goldPrices;
    item.pricem = range.lowest + dice().below(range.steps);
}

} // namespace

int drawsPerRestock(const PlayerClass& player) {
    return std::min(player.buildingLevel(building::market) + extraDraws, mostDraws);
}

void drawOffers(PlayerClass& player, int draws) {
    for (const engine::Ref<ItemObjectOpen>& item : player.items) {
        item->countshop = 0;
        item->isshop = false;
    }
    for (int draw = 0; draw < draws && !player.items.empty(); ++draw) {
        ItemObjectOpen& item = *dice().pick(player.items.inOrder());
        ++item.countshop;
        if (!std::exchange(item.isshop, true))
            drawPrice(item);
    }
}

int& purseFor(CharObject& profile, const ItemObjectOpen& item) {
    return item.ism ? profile.money : profile.gold;
}

bool canBuy(CharObject& profile, const ItemObjectOpen& item, int quantity) {
    return quantity >= 1 && quantity <= item.countshop && quantity * item.pricem <= purseFor(profile, item);
}
