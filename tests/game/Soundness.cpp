/*
 * Watches a running game and throws as soon as a rule about its state is broken. check() notes the
 * screens that are up, then tests amounts, cards, battle and hub. Two facts pass from one check to
 * the next: the cards held outside a battle, and whether a battle left unsaved losses.
 * checkSaves() reads the files into a second player and compares both as lines of text. The rest
 * finds a way back to the hub, plays cards and edits save files.
 */
#include "Soundness.h"

#include "battle/DialogItemGet.h"
#include "battle/OpenOver.h"
#include "battle/play.h"
#include "hub/ItemOpenView.h"
#include "hub/OpenDialog.h"
#include "hub/SettingView.h"
#include "hub/city.h"
#include "shell/screens/DialogSuccess.h"
#include "shell/state/LoadClass.h"
#include "shell/state/Rules.h"
#include "shell/state/SaveFiles.h"

#include <fmt/ranges.h>
#include <pugixml.hpp>

#include <algorithm>
#include <ranges>
#include <sstream>

namespace {

// The fault text is built before the call even when the rule holds, so callers with a costly
// message test first and pass `false`.
void require(bool holds, std::string_view fault) {
    if (!holds)
        throw std::runtime_error(std::string(fault));
}

// The compiler's name for a class outside any namespace is its length and then the name.
std::string classOf(const Node& node) {
    // Node is polymorphic, so this names the object's own class. For a city that is "4city", and
    // the cut leaves "city".
    const std::string_view name = typeid(node).name();
    return std::string(name.substr(name.find_first_not_of("0123456789")));
}

bool isScreenOrPopup(const Node* node) {
    return dynamic_cast<const Popup*>(node) || dynamic_cast<const Layer*>(node) ||
           dynamic_cast<const DialogSuccess*>(node) || dynamic_cast<const DialogItemGet*>(node);
}

// Popups lie directly under their screen or their owner, so the rest of the tree need not be searched.
void noteScreens(const Node& parent, std::set<std::string>& seen) {
    // The search goes on only below a node that is itself a screen or popup. One that hangs under
    // a plain node is not noted.
    for (const Ref<Node>& child : parent.children()) {
        if (isScreenOrPopup(child.get())) {
            seen.insert(classOf(*child));
            noteScreens(*child, seen);
        }
    }
}

template <class T>
auto countChildren(const Node& parent) {
    return std::ranges::count_if(parent.children(), [](const Ref<Node>& child) { return dynamic_cast<T*>(&*child); });
}

std::vector<const CardStock*> stocksOf(const PlayerClass& player) {
    // checkCards() compares two lists made from this order place by place, so heroes before items
    // has to stay the same from one call to the next.
    std::vector<const CardStock*> stocks;
    for (const auto& hero : player.heroes)
        stocks.push_back(hero.get());
    for (const auto& item : player.items)
        stocks.push_back(item.get());
    return stocks;
}

// Gives the combat power of the table's battle cards, having checked that each kind has a slot to itself.
std::int64_t powerOfSlots(const auto& table) {
    // Slots are compared within one table only. A hero and an item may both have status 3, as
    // checkCards() makes a call for each table.
    std::set<int> taken;
    std::int64_t power = 0;
    for (const auto& cards : table) {
        require((cards->status > 0) == (cards->countwar > 0), "battle cards have no slot, or a slot has no cards");
        require(cards->status == 0 || taken.insert(cards->status).second, "two kinds of card share a slot");
        power += std::int64_t{cards->countwar} * cardPower(*cards);
    }
    return power;
}

// A line for each thing that a player expects to find again at the next start.
std::vector<std::string> progressOf(const PlayerClass& player, bool withBattleCards) {
    std::vector<std::string> lines;
    const auto note = [&lines](std::string_view what, const auto&... values) {
        lines.push_back(fmt::format("{} {}", what, std::tie(values...)));
    };
    const CharObject& p = *player.profile;
    note("settings", player.sound, player.soundeff, player.languge, player.adsOff);
    note("profile", p.name, p.lv, p.exp, p.money, p.gold, p.vip, p.countnap, p.vuotaiid);
    note("timers", p.shoptime, p.timesummond1, p.timesummond2, p.timebuysilver, p.timevideo, p.timereceive,
         p.timeinvite, p.timeshare);
    note("bonuses", p.isnap, p.isnappc, p.isgiftcode, p.isinvitefirst, p.issharefirst);
    for (const auto& hero : player.heroes)
        note("hero", hero->id, hero->count, hero->lv, hero->exp, hero->it1, hero->it2, hero->it3, hero->it4);
    for (const auto& item : player.items)
        note("item", item->id, item->count, item->countshop, item->isshop);
    for (const auto& quest : player.quests)
        note("quest", quest->id, quest->isok, quest->isget);
    for (const auto& house : player.houses)
        note("building", house->id, house->lv, house->isup, house->timeup);
    for (const auto& piece : player.collects)
        note("piece", piece->id, piece->count);
    if (withBattleCards) {
        for (const CardStock* cards : stocksOf(player))
            note("battle cards", cards->name, cards->status, cards->countwar);
        note("combat power", p.lc);
    }
    for (const auto& entry : player.heroReceives)
        note("training", entry->id, entry->count);
    // The closing line makes lists of different length differ at a place that both have. Without
    // it a shorter list from the files would pass as equal, and a shorter one from memory would be
    // read past its end.
    note("end");
    return lines;
}

} // namespace

std::set<std::string> WatchedGame::everyScreen() {
    return {"loading",     "menu",         "OpenLanguge",       "DialogSuccess",   "city",
            "OpenDialog",  "SettingView",  "OpenName",          "OpenGiftcode",    "ArchiView",
            "RankView",    "WorldView",    "WorldViewGo",       "ListHero",        "ListHeroGo",
            "BagView",     "ItemOpenView", "OpenHero",          "OpenHeroReceive", "ReceiveHero",
            "ListCollect", "ShopView",     "ShopViewGo",        "OpenCave",        "HouseView",
            "OpenHouseGo", "OpenGold",     "OpenGoldPurchace",  "OpenGoldNapthe",  "playload",
            "play",        "OpenPause",    "ControlViewPlayGo", "DialogItemGet",   "OpenOver"};
}

void WatchedGame::check() {
    noteScreens(root(), seen);
    require(countChildren<GameLayer>(root()) == 1, "there is not exactly one screen");
    // No amounts or cards are tested while loading. cardsHeld is kept, so the first check after a
    // restart from home still compares with the cards from before it.
    if (screen() == Screen::Loading) {
        hasUnsavedLosses = false;
        return;
    }
    checkAmounts();
    if (const auto* battle = root().childByTag<play>(static_cast<int>(Screen::Battle))) {
        require(battle->mp() >= 0 && battle->mp() <= highestMp, "the MP is out of range");
        require(player().killCount <= player().enemyTotal, "more enemies were killed than there are");
        // Losses count as unsaved until the battle shows its result. If it is left earlier, the
        // flag stays set at home and checkSaves() leaves the battle cards out, until the game
        // loads again or another battle reaches its result.
        hasUnsavedLosses = !battle->childByTag(play::resultTag);
        if (!hasUnsavedLosses)
            seen.insert(player().playWin ? "a victory" : "a defeat");
        // A battle may use cards up, so the old counts are dropped and the next check at home
        // starts the record afresh.
        cardsHeld.clear();
    } else {
        checkCards();
    }
    if (screen() == Screen::Hub)
        checkHub();
}

void WatchedGame::checkAmounts() const {
    const auto inRange = [](std::string_view what, auto... amounts) {
        if (((amounts < 0 || amounts > largestAmount) || ...))
            require(false, fmt::format("out of range: {} {}", what, std::tie(amounts...)));
    };
    inRange("profile", profile().money, profile().gold, profile().exp, profile().countnap, profile().lc);
    for (const CardStock* cards : stocksOf(player()))
        inRange(cards->name, cards->count, cards->countwar);
    for (const auto& item : player().items)
        inRange("offer", item->countshop);
    for (const auto& piece : player().collects)
        inRange("piece", piece->count);
    // Taking 1 off turns a count of 0 into -1, which is out of range: an entry in training must
    // hold at least one card.
    for (const auto& entry : player().heroReceives)
        inRange("training", entry->count - 1);
}

void WatchedGame::checkCards() {
    std::int64_t power = powerOfSlots(player().heroes) + powerOfSlots(player().items);
    for (const auto& house : player().houses)
        power += house->lv * powerPerBuildingLevel;
    require(profile().lc == bounded(power), "the combat power is stale");

    const std::vector<int> before = std::exchange(cardsHeld, {});
    // The sum does not change when a card moves between the two counts: 5 + 0 and 4 + 1 are both
    // 5.
    for (const CardStock* cards : stocksOf(player()))
        cardsHeld.push_back(bounded(cards->count + cards->countwar));
    // No count may fall, so {3, 5} followed by {3, 4} fails. Lists of different length are unequal
    // too, so the number of kinds has to stay the same between two checks at home.
    require(before.empty() || std::ranges::equal(before, cardsHeld, std::less_equal()), "a card was lost at home");
}

void WatchedGame::checkHub() const {
    const city& hub = *root().childByTag<city>(static_cast<int>(Screen::Hub));
    const auto popups = countChildren<HubPopup>(hub);
    require(popups <= 1, "two popups are open");
    require(popups == 0 || !hub.isEnabled(), "the hub is live under a popup");
    // A HubPopup needs the hub disabled, while a disabled hub needs a HubPopup or an OpenDialog.
    // An OpenDialog alone passes either way.
    require(popups + countChildren<OpenDialog>(hub) > 0 || hub.isEnabled(), "the hub is frozen for nothing");
    for (const auto& [tag, amount] : {std::pair{67, profile().lc}, {70, profile().money}, {71, profile().gold}})
        require(hub.childByTag<Label>(tag)->text() == std::to_string(amount), "the header is stale");
}

void WatchedGame::checkSaves() {
    PlayerClass restarted;
    saves::readSavedGame(restarted);
    LoadClass{}.setPlayer(&restarted);
    saves::readRanks(restarted);
    const auto kept = progressOf(restarted, !hasUnsavedLosses);
    const auto played = progressOf(player(), !hasUnsavedLosses);
    if (const auto [inFile, inPlay] = std::ranges::mismatch(kept, played); inFile != kept.end())
        require(false, fmt::format("a restart would turn {} into {}", *inPlay, *inFile));
}

void WatchedGame::returnToHub() {
    // playCard() leaves a finger down when `drops` is false, and that touch has to end before
    // buttons are tapped.
    engine::Engine::current().input().cancelAllTouches();
    // The result of pressWayOut() is not used: a pass that finds nothing to press still settles
    // and checks, and the next one tries again.
    for (int tries = 0; screen() != Screen::Hub || find<Popup>(); ++tries) {
        require(tries < 50, "there is no way back to the hub");
        if (!http.pending.empty())
            http.answer("");
        pressWayOut();
        settle();
        check();
    }
    // On the bare hub this button opens the settings, which shows that taps arrive. The second
    // click closes them.
    click("close.png");
    require(find<SettingView>(), "the hub does not answer");
    click("close.png");
    check();
}

bool WatchedGame::pressWayOut() {
    const auto pressIfLive = [this](const Button* way) { return way && canPress(*way) && (tap(*way), true); };
    const auto pictured = [this](std::string_view frame, const Node* under) -> const Button* {
        const std::vector<Button*> buttons = all<Button>(under);
        const auto found = std::ranges::find(buttons, frame, &Button::frameName);
        return found == buttons.end() ? nullptr : *found;
    };
    const Popup* top = find<Popup>();
    if (!top)
        return pressIfLive(pictured(screen() == Screen::Title ? "btplaygo.png" : "close.png", nullptr));
    // The recruiting board has both RevealAll and RevealDone, and RevealDone is dead until the
    // cards have been seen. One pass presses RevealAll, and once that is dead a later pass gets to
    // RevealDone. The caption is looked for first, so button() is asked only for one that is
    // there.
    for (const Text caption : {Text::Exit, Text::RevealAll, Text::RevealDone, Text::Cancel}) {
        if (std::ranges::count(texts(top), text(caption)) > 0 && pressIfLive(&button(caption, top)))
            return true;
    }
    if (dynamic_cast<const OpenDialog*>(top))
        return pressIfLive(&button(Text::Confirm, top));
    if (find<ItemOpenView>())
        tap(screenCentre);
    return pressIfLive(pictured("close.png", top));
}

void WatchedGame::playCard(engine::Random& choice, bool drops) {
    const ControlHeroPlay& hand = root().childByTag<play>(static_cast<int>(Screen::Battle))->hand();
    std::vector<ControlHeroPlay::Card*> cards = hand.heroCards;
    cards.insert(cards.end(), hand.itemCards.begin(), hand.itemCards.end());
    if (cards.empty())
        return;
    // Stand and card are drawn in separate statements, which fixes the order of the random draws,
    // so that the same seed can repeat a game.
    const Vec2 stand = centreOf(*hand.getField(choice.below(standCount)));
    press(centreOf(*choice.pick(cards)));
    moveFinger(stand);
    if (drops)
        release(stand);
}

void WatchedGame::makeSaves() {
    startAtTitle();
    quit();
    seen.clear();
}

void WatchedGame::setInAll(std::string_view file, const char* attribute, int value) const {
    // The lambda hands out a pointer into this string, so it has to live until withNumbers()
    // returns.
    const std::string number = std::to_string(value);
    writeFile(file,
              withNumbers(readFile(file), [&](auto name) { return name == attribute ? number.c_str() : nullptr; }));
}

void WatchedGame::makeRich() const {
    setInAll(saveFile::profiles, "money", 50'000);
    setInAll(saveFile::profiles, "gold", 2'000'000);
    setInAll(saveFile::profiles, "lv", 8);
    setInAll(saveFile::heroes, "lv", 4);
    editSave(saveFile::houses, building::citadel, "lv", "5");
    for (const std::string_view file : {saveFile::heroes, saveFile::items, saveFile::collects})
        setInAll(file, "count", 12);
}

std::string withNumbers(const std::string& content, const std::function<const char*(std::string_view)>& replacement) {
    pugi::xml_document document;
    document.load_buffer(content.data(), content.size());
    for (const pugi::xml_node record : document.child("at")) {
        for (pugi::xml_attribute attribute : record.attributes()) {
            const std::string_view name = attribute.name();
            if (name == "id" || name.starts_with("name") || name.starts_with("des"))
                continue;
            // The attribute is a handle into the document, so assigning to the loop's copy changes
            // the document itself.
            if (const char* number = replacement(name))
                attribute = number;
        }
    }
    std::ostringstream changed;
    document.save(changed);
    return changed.str();
}
