#include "hub/RankView.h"

#include "hub/WideRow.h"
#include "shell/ui/Slot.h"

#include <algorithm>

namespace {
constexpr int ownRowId = 0;
constexpr int medalCount = 3;
} // namespace

void RankView::setPlayer(PlayerClass* state) {
    player = state;
    logLine("---hd 1--");
    addTitle(Text::RankTitle);
    levelTab = addTab(byLevel, {440, 383});
    powerTab = addTab(byPower, {563, 383});
    addCloseButton();
    list = addList(delegate, {660, 332}, {20, 20}, wideRowCell);
    logLine("---hd 2--");
    loadData();
    openlistmap(byLevel);
    logLine("---hd 3--");
    open();
}

// The chosen tab is the one that cannot be pressed, so the two pictures swap their roles.
Button* RankView::addTab(const Order& order, Vec2 position) {
    Button* tab = addButton(order.name, position, [this, &order] { openlistmap(order); });
    tab->setNormalFrame("btsmall_dis.png");
    tab->setDisabledFrame("btsmall.png");
    return tab;
}

// The player's own row stays among the others until the game ends, and is never saved.
void RankView::loadData() {
    std::erase_if(player->ranks, [](const Ref<RankObject>& rank) { return rank->id == ownRowId; });
    RankObject& own = *player->ranks.emplace_back(RankObject::create());
    own.name = player->profile->name;
    own.lc = player->profile->lc;
    own.lv = player->profile->lv;
    auto slot = own.hero.begin();
    for (const Ref<HeroObjectOpen>& hero : player->heroes) {
        if (hero->status > 0 && slot != own.hero.end())
            *slot++ = hero->id;
    }
}

void RankView::openlistmap(const Order& order) {
    levelTab->setEnabled(&order != &byLevel);
    powerTab->setEnabled(&order != &byPower);
    std::ranges::stable_sort(player->ranks, std::greater{}, order.value);
    refillList(*list, *player, [this, &order] {
        // The board is as long as the computer's rows: whoever comes last is not on it.
        for (std::size_t i = 0; i + 1 < player->ranks.size(); ++i)
            addShopItem(static_cast<int>(i + 1), order, *player->ranks[i]);
    });
}

void RankView::addShopItem(int place, const Order& order, const RankObject& rank) {
    AppObject& row = list->addRow("mvlistbig.png", rank.id);
    if (place <= medalCount)
        addPicture(row, numbered("mvstep", place), {35, 35}, {.z = 15});
    else
        addLabel(row, std::to_string(place), {35, 35}, {.font = fonts::numbers, .scale = 1});
    row.addHeadline(rank.name, rank.id == ownRowId ? colors::magenta : Color{255, 150, 0}, 240);
    row.addDetail(fmt::format("{} {}", text(order.name), rank.*order.value), order.color, 240);
    int x = 350;
    for (const int heroId : rank.hero) {
        addHeroPortrait(row, player->heroes.find(heroId), {x, 35}, 0.7f);
        x += 50;
    }
}
