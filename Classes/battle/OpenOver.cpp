/*
 * Settles a finished battle and then shows the outcome. setPlayer first has grantRewards change
 * the player's state, then sends the saves and the quests, and only after that builds the panels,
 * which read the new levels and experience from that state. The Rewards value carries what the
 * state no longer tells: which cards and piece were given, and who levelled up. Closing the popup
 * sends Leave to the battle.
 */
#include "battle/OpenOver.h"

#include "shell/state/Rules.h"
#include "shell/ui/RuneClass.h"
#include "shell/ui/Slot.h"

#include <ranges>

namespace {

constexpr int lastLevelWithoutInterstitial = 5;
constexpr int veteransShown = 5;
constexpr SlotStyle heroCell{.scale = 0.8f,
                             .count = {.font = fonts::numbers,
                                       .scale = 0.55f,
                                       .edge = Edge::Right,
                                       .color = colors::magenta,
                                       .z = 15,
                                       .room = {50, 0}}};

// The text lines on the left share this style and differ only in their tag.
constexpr LabelStyle line(int tag) {
    return {.edge = Edge::Left, .z = 600, .tag = tag, .room = {240, 0}};
}

} // namespace

OpenOver::~OpenOver() {
    for (const char* trace : {"RMOV1", "RMOV2", "RMOV3"})
        logLine("{}", trace);
}

void OpenOver::setPlayer(PlayerClass* state) {
    player = state;
    showBanner();
    // The level is read before the rewards can raise it, so a player who reaches level 6 in this
    // battle sees no advertisement yet.
    if (player->adsFlag && player->profile->lv > lastLevelWithoutInterstitial)
        InterfaceJNI::showInterstitialAd();

    // Changes the player's records in place, so it must run once per battle, and before the saves
    // below, which would otherwise store the old values.
    const Rewards rewards = grantRewards(*player);
    for (const BattleOp save :
         {BattleOp::SaveProfile, BattleOp::SaveHeroes, BattleOp::SaveItems, BattleOp::SaveCollection})
        send(save);
    // The level is the one after the rewards, so a battle that lifts the player to level 5 already
    // counts for the quest of that level.
    for (const int quest : questsFulfilled(player->selectedId, player->playWin, player->profile->lv))
        send(BattleOp::Achieve, quest);
    // Heroes may just have gained levels, so this has to follow grantRewards.
    recomputeCombatPower(*player);

    addBacking();
    addPicture(*this, "mvline.png", {400, 280}, {.scale = 0.8f, .tag = 0})->setRotation(90);
    addVerdict();
    addSpoils(rewards);
    if (rewards.piece != 0)
        addPiece(rewards.piece);
    addLevel(rewards.levelledUp);
    addVeterans(rewards);
    addButtons();
    open();
}

// "Chiến thắng" is victory, and "thất bại" defeat.
void OpenOver::addVerdict() {
    const bool won = player->playWin;
    spin(*addPicture(*this, won ? "js_shengli.png" : "js_shibai.png", {400, 420}, {.tag = 15}));
    // A victory gives "gochienthang.png" in Vietnamese and "gochienthang_en.png" in any other
    // language. The title lies at the same point as the spinning picture, and is added after it.
    const std::string title = fmt::format("{}{}.png", won ? "gochienthang" : "gothatbai",
                                          player->languge == language::vietnamese ? "" : "_en");
    addPicture(*this, title, {400, 420}, {.tag = 15});
    addPicture(*this, numbered("donghanh", player->starGrade), {68, 322}, {.scale = 1.5f, .tag = 15});
}

void OpenOver::addSpoils(const Rewards& rewards) {
    AmountLine(*this, fmt::format("{}: +{}", text(Text::Experience), player->rewardExp), "mvexpicon.png", {120, 340},
               line(11), {.tag = 13});
    AmountLine(*this, fmt::format("{}: +{}", text(Text::Gold), player->rewardGold), icons::gold, {120, 310}, line(12),
               {.tag = 13});
    addLabel(*this, text(Text::Receive) + ":", {40, 270}, line(12));

    Menu* row = addMenu(221, 600);
    int index = 0;
    for (const auto& [hero, count] : rewards.cards) {
        // The cell is made even when the entry has no hero, and then stays empty, so the others
        // keep their places at x 70, 127, 184 and so on.
        Slot* cell = Slot::addTo(*row, index, {70 + 57 * index, 210}, heroCell);
        cell->amount = count;
        if (hero)
            cell->show(*hero, fmt::format("+{}", count));
        ++index;
    }
    logLine("---hd 21--");
}

void OpenOver::addPiece(int piece) {
    // Starts at a tenth of its size, swells to 1.5 and settles at 0.8.
    addPicture(*this, numbered("collecticon", piece), {530, 212}, {.scale = 0.1f, .z = 5, .tag = 0})
        ->run({scaleTo(0.2f, 1.5f), scaleTo(0.25f, 0.8f)});
    addLabel(*this, "+1", {580, 212}, {.font = fonts::numbers, .scale = 0.7f, .z = 10});
}

void OpenOver::addLevel(bool levelledUp) {
    // Level and experience already include this battle's gain, so the bar shows the new standing
    // against what the new level needs.
    const CharObject& profile = *player->profile;
    addPicture(*this, "mvitemvong0.png", {470, 355}, {.tag = 15});
    addLabel(*this, std::to_string(profile.lv), {470, 355},
             {.font = fonts::numbers, .scale = 1, .z = 600, .tag = 11, .room = {40, 0}});
    if (levelledUp)
        addPicture(*this, "mvlencap.png", {485, 370}, {.z = 10, .tag = 15});

    const int need = delegate->getExp(profile.lv);
    RuneClass* bar = addChild(RuneClass::create(bars::experience, {650, 370}), 500, 0);
    bar->setScale(1.4f);
    bar->setMax(need);
    bar->setValue(profile.exp);
    addLabel(*this, fmt::format("{}: {}/{}", text(Text::Experience), profile.exp, need), {650, 340},
             {.z = 600, .tag = 11, .room = {270, 0}});
}

void OpenOver::addVeterans(const Rewards& rewards) {
    Menu* row = addMenu(220, 600);
    int index = 0;
    // Shows the first five in the order in which grantRewards met them. Those left out have gained
    // their experience all the same.
    for (const auto& [hero, levelledUp] : rewards.veterans | std::views::take(veteransShown)) {
        Slot* cell = Slot::addTo(*row, index, {490 + 57 * index, 275}, heroCell);
        // The level is already the new one; the flag only adds the mark for having risen.
        cell->show(*hero, fmt::format("Lv.{}", hero->lv));
        if (levelledUp)
            addPicture(*cell, "mvlencap.png", {45, 45}, {.tag = 15});
        ++index;
    }
    logLine("---hd 21--");
}

void OpenOver::addButtons() {
    // Sharing a result is not offered yet, so this button does nothing.
    Button* share = addButton(Text::Share, {530, 150}, [] {});
    // The dark frame and the caption's colour set it apart from the two buttons that act.
    share->setNormalFrame("btsmalldark.png");
    captionOf(*share).setColor(colors::magenta);
    addButton(Text::Rate, {400, 150}, &InterfaceJNI::starGame);
    addButton(Text::Close, {270, 150}, &Popup::menuCloseCallback);
    addCloseButton();
}
