/*
 * Maps the XML attributes of each kind of save file to the fields of its record, with the limits
 * of the values and whether they are saved, fixed or translated. The reading and writing code
 * walks these tables in both directions, so an attribute is named here once. On a first run, the
 * start functions change the template's elements before any record is read from them. The formats
 * at the end tie a table to its file name, its highest accepted id and its start function.
 */
#include "shell/state/SaveFormat.h"

#include <algorithm>

namespace saves {

namespace {

using enum Use;

// There are pictures for this many of each, and for no more.
constexpr int heroCount = 11;
constexpr int itemCount = 12;
constexpr int houseCount = 5;
constexpr int pieceCount = 12;
constexpr int itemTypeCount = 5;

// Counts bytes, not letters. An accented Vietnamese letter takes two or three of them in UTF-8, so
// 39 bytes may hold as few as 13 letters.
constexpr Limits bytes(int most) {
    return {0, most};
}
// 0 is within the limits as well, for no choice at all: a hero with status 0 stands in no team
// slot.
constexpr Limits oneOf(int count) {
    return {0, count, true};
}

// Far beyond anything that play leads to, yet low enough for the products that the screens and the battle form to fit
// into an int: a price times a batch, a stat times three boosts and a percentage, five batches of training time.
constexpr Limits level{0, highestLevel};
constexpr Limits grade{0, highestGrade};
// Stages count from 1. The upper end also sets how many worlds worldFormat accepts, so the two
// grow together.
constexpr Limits stage{1, 9'999};
constexpr Limits stat{0, 99'999};
constexpr Limits percentage{0, 100};
constexpr Limits mpCost{0, 100};
// With the largest batch this makes 99,999 * 9,999 = 999,890,001, which is still below
// largestAmount.
constexpr Limits price{0, 99'999};
constexpr Limits batch{0, 9'999};
constexpr Limits seconds{0, 3'600};

constexpr bool perProfile = true;
// The settings and the profiles have to be shared: they are opened before player.profile is set,
// and the name of a per-profile file needs its id.
constexpr bool shared = false;

// The record is the player object itself. Each element of the file is read into it in turn, so
// with several elements a later one overrides an earlier one.
const Attribute<PlayerClass> settings[] = {
    {"auto", &PlayerClass::isAuto, Saved},       {"sound", &PlayerClass::sound, Saved},
    {"soundeff", &PlayerClass::soundeff, Saved}, {"languge", &PlayerClass::languge, Saved, oneOf(language::vietnamese)},
    {"adsoff", &PlayerClass::adsOff, Saved},
};

const Attribute<CharObject> profile[] = {
    {"lc", &CharObject::lc, Saved},
    {"name", &CharObject::name, Saved, bytes(39)},
    {"lv", &CharObject::lv, Saved, level},
    {"exp", &CharObject::exp, Saved},
    {"money", &CharObject::money, Saved},
    {"gold", &CharObject::gold, Saved},
    {"vip", &CharObject::vip, Saved, {0, highestVip}},
    {"shoptime", &CharObject::shoptime, Saved},
    {"timesummond1", &CharObject::timesummond1, Saved},
    {"timesummond2", &CharObject::timesummond2, Saved},
    {"timebuysilver", &CharObject::timebuysilver, Saved},
    {"vuotaiid", &CharObject::vuotaiid, Saved, stage},
    {"isnap", &CharObject::isnap, Saved},
    {"isnappc", &CharObject::isnappc, Saved},
    {"countnap", &CharObject::countnap, Saved},
    {"isgiftcode", &CharObject::isgiftcode, Saved},
    {"timevideo", &CharObject::timevideo, Saved},
    {"timereceive", &CharObject::timereceive, Saved},
    {"timeinvite", &CharObject::timeinvite, Saved},
    {"timeshare", &CharObject::timeshare, Saved},
    {"isinvitefirst", &CharObject::isinvitefirst, Saved},
    {"issharefirst", &CharObject::issharefirst, Saved},
};

// Fixed and translated values are read from the player's own file once there is one. A new value
// in the template therefore doesn't reach a game that has already been saved.
const Attribute<HeroObjectOpen> hero[] = {
    {"type", &HeroObjectOpen::type, Fixed},
    {"status", &HeroObjectOpen::status, Saved, oneOf(teamSlotCount)},
    {"name", &HeroObjectOpen::name, Translated, bytes(29)},
    {"des", &HeroObjectOpen::des, Translated, bytes(119)},
    {"star", &HeroObjectOpen::star, Fixed, grade},
    {"lv", &HeroObjectOpen::lv, Saved, level},
    {"exp", &HeroObjectOpen::exp, Saved},
    {"count", &HeroObjectOpen::count, Saved},
    {"countwar", &HeroObjectOpen::countwar, Saved},
    {"upc1", &HeroObjectOpen::upc1, Fixed, stat},
    {"upc2", &HeroObjectOpen::upc2, Fixed, {1, stat.most}},
    {"upc3", &HeroObjectOpen::upc3, Fixed, stat},
    {"upc4", &HeroObjectOpen::upc4, Fixed, percentage},
    {"upc5", &HeroObjectOpen::upc5, Fixed, stat},
    {"upc6", &HeroObjectOpen::upc6, Fixed, stat},
    {"upc7", &HeroObjectOpen::upc7, Fixed, stat},
    {"upc8", &HeroObjectOpen::upc8, Fixed, mpCost},
    {"it1", &HeroObjectOpen::it1, Saved, level},
    {"it2", &HeroObjectOpen::it2, Saved, level},
    {"it3", &HeroObjectOpen::it3, Saved, level},
    {"it4", &HeroObjectOpen::it4, Saved, level},
};

// The price is fixed, so the one that startItem works out for a new file stays in it through later
// saves.
const Attribute<ItemObjectOpen> item[] = {
    {"type", &ItemObjectOpen::type, Fixed, oneOf(itemTypeCount)},
    {"name", &ItemObjectOpen::name, Translated, bytes(44)},
    {"des", &ItemObjectOpen::des, Translated, bytes(199)},
    {"star", &ItemObjectOpen::star, Fixed, grade},
    {"pricem", &ItemObjectOpen::pricem, Fixed, price},
    {"ism", &ItemObjectOpen::ism, Fixed},
    {"status", &ItemObjectOpen::status, Saved, oneOf(teamSlotCount)},
    {"count", &ItemObjectOpen::count, Saved},
    {"countshop", &ItemObjectOpen::countshop, Saved, batch},
    {"isshop", &ItemObjectOpen::isshop, Saved},
    {"timeref", &ItemObjectOpen::timeref, Fixed, seconds},
    {"mana", &ItemObjectOpen::mana, Fixed, mpCost},
    {"countwar", &ItemObjectOpen::countwar, Saved},
    {"value", &ItemObjectOpen::effectValue, Fixed, percentage},
};

const Attribute<ArchiObjectOpen> quest[] = {
    {"name", &ArchiObjectOpen::name, Translated, bytes(44)},
    {"star", &ArchiObjectOpen::star, Fixed, grade},
    {"isok", &ArchiObjectOpen::isok, Saved},
    {"isget", &ArchiObjectOpen::isget, Saved},
    {"it1", &ArchiObjectOpen::it1, Fixed, oneOf(heroCount)},
    {"it2", &ArchiObjectOpen::it2, Fixed, oneOf(heroCount)},
    {"itc1", &ArchiObjectOpen::itc1, Fixed, batch},
    {"itc2", &ArchiObjectOpen::itc2, Fixed, batch},
};

const Attribute<HouseObjectOpen> house[] = {
    {"name", &HouseObjectOpen::name, Translated, bytes(44)},
    {"des", &HouseObjectOpen::des, Translated, bytes(199)},
    {"lv", &HouseObjectOpen::lv, Saved, level},
    {"timeup", &HouseObjectOpen::timeup, Saved},
    {"isup", &HouseObjectOpen::isup, Saved},
};

const Attribute<CollectObjectOpen> collect[] = {
    {"count", &CollectObjectOpen::count, Saved},
};

// The id is that of a hero and may occur in several entries. That is why this file is rebuilt at
// each save instead of being updated by id.
const Attribute<HeroObjectOpenReceive> queueEntry[] = {
    {"count", &HeroObjectOpenReceive::count, Saved, batch},
};

// The limits of y hold for the file's value, before readWorlds turns it over: -480 to 480 becomes
// 895 to -65. As y is fixed, the turned value must not be written back.
const Attribute<WorldObject> world[] = {
    {"it", &WorldObject::it, Fixed, oneOf(heroCount)},
    {"__x", &WorldObject::x, Fixed, {0, 800}},
    {"__y", &WorldObject::y, Fixed, {-480, 480}},
};

// The limit on the name is the length that loadPlayerName cuts to, so a bot's name fits when it is
// read back.
const Attribute<RankObject> rank[] = {
    {"name", &RankObject::name, Saved, bytes(longestBotName)},
    {"lc", &RankObject::lc, Saved},
    {"lv", &RankObject::lv, Saved, level},
    {"cup", &RankObject::cup, Saved},
    {"hero", &RankObject::hero, Saved, oneOf(heroCount)},
    {"timeupdate", &RankObject::timeupdate, Saved},
};

// A missing id gives 0, which no record can have.
int idOf(pugi::xml_node element) {
    return element.attribute("id").as_int();
}

// In pugixml, assigning to an attribute that the element lacks does nothing, so the template has
// to contain each one set here.
void startProfile(pugi::xml_node element) {
    element.attribute("upc1") = 10;
    element.attribute("upc2") = 200;
    element.attribute("upc3") = 0;
    element.attribute("upc4") = 0;
    element.attribute("money") = 200;
    element.attribute("gold") = 10'000;
    for (int package = 1; package <= topUpPackageCount; ++package) {
        element.attribute(("isnap" + std::to_string(package)).c_str()) = 1;
        element.attribute(("isnappc" + std::to_string(package)).c_str()) = 1;
    }
    element.attribute("isinvitefirst") = 1;
    element.attribute("issharefirst") = 1;
}

// Heroes 1 to 3 are the first battle team.
void startHero(pugi::xml_node element) {
    const int id = idOf(element);
    if (id < 1 || id > 3)
        return;
    // Hero 3 thus starts with count 0, countwar 2 and slot 3, hero 1 with 5, 2 and slot 1.
    element.attribute("count") = id == 3 ? 0 : 5;
    element.attribute("countwar") = 2;
    element.attribute("status") = id;
}

void startItem(pugi::xml_node element) {
    if (idOf(element) == 1)
        element.attribute("count") = 3;
    // Clamped here because the template's raw value has not been through the limits yet. A star of
    // 3 gives a price of 16 with ism set, and of 600 without.
    const int star = std::clamp(element.attribute("star").as_int(), grade.least, grade.most);
    element.attribute("pricem") = element.attribute("ism").as_bool() ? (star + 5) * 2 : star * 100 + 300;
}

void startHouse(pugi::xml_node element) {
    if (idOf(element) == building::citadel)
        element.attribute("lv") = 1;
}

void startCollect(pugi::xml_node element) {
    if (idOf(element) == 1 || idOf(element) == 2)
        element.attribute("count") = 5;
}

} // namespace

// The highest id of 0 would refuse every record, but the settings are read without a check of ids.
const Format<PlayerClass> settingsFormat{"cf", shared, 0, settings};
const Format<CharObject> profileFormat{"data", shared, largestAmount, profile, startProfile};
const Format<HeroObjectOpen> heroFormat{"hero", perProfile, heroCount, hero, startHero};
const Format<ItemObjectOpen> itemFormat{"item", perProfile, itemCount, item, startItem};
// Quests have no pictures to run out of, so any id from 1 up to largestAmount is kept.
const Format<ArchiObjectOpen> questFormat{"quest", perProfile, largestAmount, quest};
const Format<HouseObjectOpen> houseFormat{"house", perProfile, houseCount, house, startHouse};
const Format<CollectObjectOpen> collectFormat{"collect", perProfile, pieceCount, collect, startCollect};
const Format<HeroObjectOpenReceive> queueFormat{"heroreceive", perProfile, heroCount, queueEntry};
const Format<WorldObject> worldFormat{"world", perProfile, worldOfStage(stage.most), world};
// It needs no start function, as readRanks makes the blank rows itself. The player's own row has
// an id outside this range, which keeps it out of the file.
const Format<RankObject> rankFormat{"rank", shared, leaderboardRowCount, rank};

} // namespace saves
