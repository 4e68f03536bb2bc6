/*
 * Builds the quest list once and later pays out single quests in place. Each row carries its
 * quest's id, and its button sends ClaimQuest to the delegate. setUpdateArchi takes such an id,
 * pays the two hero-card rewards and restyles the existing row, so the list is not refilled after
 * a claim.
 */
#include "hub/ArchiView.h"

#include "hub/WideRow.h"
#include "shell/state/Rules.h"
#include "shell/ui/Slot.h"

#include <algorithm>

namespace {

constexpr Vec2 firstReward{420, 35};
constexpr Vec2 secondReward{500, 35};

// The two flags give three states: open (isok false), ready (isok only) and claimed (both set).
bool isReady(const ArchiObjectOpen& quest) {
    return quest.isok && !quest.isget;
}

} // namespace

void ArchiView::setPlayer(PlayerClass* state) {
    player = state;
    logLine("---hd 1--");
    addTitle(Text::QuestsTitle);
    addCloseButton();
    list = addList(delegate, {660, 352}, {20, 20}, wideRowCell);
    logLine("---hd 2--");
    openlistmap();
    logLine("---hd 3--");
    open();
}

void ArchiView::openlistmap() {
    refillList(*list, *player, [this] {
        for (const Ref<ArchiObjectOpen>& quest : player->quests)
            addShopItem(*quest);
    });
}

void ArchiView::addShopItem(const ArchiObjectOpen& quest) {
    AppObject& row = list->addRow("mvlistbig.png", quest.id);
    addPicture(row, numbered("donghanh", quest.star), {35, 35}, {.z = 15, .tag = 0});
    row.addHeadline(quest.name, qualityColor(quest.star), 300);
    row.addDetail(text(quest.isok ? Text::QuestReady : Text::QuestOpen), quest.isok ? colors::green : colors::grey,
                  300);
    addReward(row, quest.it1, quest.itc1, firstReward);
    addReward(row, quest.it2, quest.itc2, secondReward);

    row.buttonActive = isReady(quest);
    row.setDelegate(delegate, Command::ClaimQuest);
    row.addButton(Text::Receive, {600, 35});
    if (quest.isok && quest.isget)
        showClaimed(row);
}

// An id with no hero in the table still gets a portrait slot, drawn from a null hero, but no card
// count.
void ArchiView::addReward(AppObject& row, int heroId, int cards, Vec2 position) {
    const HeroObjectOpen* hero = player->heroes.find(heroId);
    addHeroPortrait(row, hero, position);
    if (hero)
        addCount(row, std::to_string(cards), position + Vec2{25, -18}, 12);
}

// Serves both a row being built and one already on show. It rewrites the detail label, found by
// its tag, so addDetail has to have run on the row before.
void ArchiView::showClaimed(AppObject& row) {
    row.setDisable();
    row.setFrame("mvlistbig_dis.png");
    Label* state = row.childByTag<Label>(AppObject::detailTag);
    state->setText(text(Text::QuestClaimed));
    state->setColor(colors::red);
    for (const Vec2 position : {firstReward, secondReward})
        addPicture(row, "mvitemempty.png", position, {.z = 14, .tag = 44});
}

// An unknown id, or a quest that is still open or already claimed, does nothing, so a repeated
// call for one quest pays once.
void ArchiView::setUpdateArchi(int questId) {
    if (ArchiObjectOpen* quest = player->quests.find(questId); quest && isReady(*quest))
        receiveUpdateArchi(*quest);
}

void ArchiView::receiveUpdateArchi(ArchiObjectOpen& quest) {
    logLine("---1---2---1---");
    quest.isget = true;
    // The cards are given even when no row has this id; the row only decides whether there is
    // something to restyle.
    if (const auto row = std::ranges::find(list->rows, quest.id, &AppObject::rowId); row != list->rows.end())
        showClaimed(**row);
    giveHeroCards(*player, quest.it1, quest.itc1);
    giveHeroCards(*player, quest.it2, quest.itc2);
    logLine("---1---3---1---");
}
