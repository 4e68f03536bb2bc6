// The records of the game state, one for each element of a data or save file. They are shared by pointer through
// PlayerClass: a screen changes one in place and then asks for its file to be saved. Members carry the names of
// their file attributes, some of them Vietnamese; docs/glossary.md has the whole list.
#pragma once

#include "engine/base/Ref.h"

#include <array>
#include <cstdint>
#include <string>

// Whole seconds since the epoch. A stored time has passed once it is no later than the clock.
using StoredTime = std::uint32_t;

inline constexpr int teamSlotCount = 5; // of the battle team, and of the battle items
inline constexpr int stagesPerWorld = 5;
inline constexpr int topUpPackageCount = 6;
inline constexpr int trainingQueueLength = 5;
inline constexpr int leaderboardRowCount = 30;
inline constexpr int highestGrade = 6;
inline constexpr int highestVip = 9;

template <class T>
struct Record {
    static engine::Ref<T> create() { return std::make_shared<T>(); }

    int id = 0;
};

// A player profile.
struct CharObject : Record<CharObject> {
    int lc = 0; // "lực chiến": combat power
    std::string name;
    int lv = 0;
    int exp = 0;
    int money = 0; // the premium currency, jade to the player
    int gold = 0;
    int vip = 0;                                   // VIP gifts taken
    int countnap = 0;                              // "nạp" is to top up: the total topped up
    StoredTime shoptime = 0;                       // the next free restock
    StoredTime timesummond1 = 0;                   // the next free draw of recruiting pool 1
    StoredTime timesummond2 = 0;                   // and of pool 2
    int vuotaiid = 0;                              // "vượt ải", to force a pass: the highest stage unlocked
    StoredTime timebuysilver = 0;                  // the next free cave draw
    std::array<bool, topUpPackageCount> isnap{};   // isnap1..6: the card package's next top-up is doubled
    std::array<bool, topUpPackageCount> isnappc{}; // isnappc1..6: so is the store package's next purchase
    bool isgiftcode = false;                       // the gift code has been redeemed
    StoredTime timevideo = 0;                      // the next rewarded video
    StoredTime timereceive = 0;                    // when the card now in training began
    StoredTime timeinvite = 0;
    StoredTime timeshare = 0;
    bool isinvitefirst = false;
    bool issharefirst = false;
};

// What heroes and items have in common: they come as cards, some of which are set aside for battle.
struct CardStock {
    int status = 0; // battle slot 1..5, or 0
    int type = 0;
    std::string name;
    std::string des;
    int star = 0;     // quality grade
    int count = 0;    // cards in reserve
    int countwar = 0; // cards set aside for battle
    int lcUnit = 0;   // combat power of one card; not saved
};

struct HeroObjectOpen : Record<HeroObjectOpen>, CardStock {
    int lv = 0;
    int exp = 0;
    int upc1 = 0; // attack
    int upc2 = 0; // hit points
    int upc3 = 0; // unused
    int upc4 = 0; // critical value
    int upc5 = 0; // range
    int upc6 = 0; // cooldown, in frames
    int upc7 = 0; // knock-back, in frames
    int upc8 = 0; // MP cost, kill bonus and training cost
    int it1 = 0;  // it1..it4: the levels of its equipment
    int it2 = 0;
    int it3 = 0;
    int it4 = 0;
    int warExp = 0; // experience earned in the current battle; not saved
};

struct ItemObjectOpen : Record<ItemObjectOpen>, CardStock {
    int countshop = 0;   // units on offer
    bool isshop = false; // it is on offer
    int effectValue = 0; // strength of its effect: the attribute "value"
    int pricem = 0;
    bool ism = false; // the price is in money, not gold
    int timeref = 0;  // seconds its effect lasts
    int mana = 0;     // MP cost
};

// A quest, or "achievement".
struct ArchiObjectOpen : Record<ArchiObjectOpen> {
    std::string name;
    int star = 0;
    int it1 = 0; // it1, it2: the reward heroes
    int it2 = 0;
    int itc1 = 0; // itc1, itc2: how many cards of each
    int itc2 = 0;
    bool isok = false;  // achieved
    bool isget = false; // reward taken
};

// A building.
struct HouseObjectOpen : Record<HouseObjectOpen> {
    std::string name;
    std::string des;
    int lv = 0;
    StoredTime timeup = 0; // when the running upgrade ends
    bool isup = false;     // an upgrade is running
};

// A piece of the collection album.
struct CollectObjectOpen : Record<CollectObjectOpen> {
    int count = 0;
};

// An entry of the training queue; its id is a hero's.
struct HeroObjectOpenReceive : Record<HeroObjectOpenReceive> {
    int count = 0;
};

// A campaign world of five stages.
struct WorldObject : Record<WorldObject> {
    std::array<int, 5> it{}; // it1..it5: the reward heroes
    int x = 0;               // __x, __y: its button on the campaign map, with y turned to point up
    int y = 0;
};

// A row of the leaderboard.
struct RankObject : Record<RankObject> {
    std::string name;
    int lc = 0;
    int lv = 0;
    int cup = 0;
    std::array<int, teamSlotCount> hero{}; // hero1..hero5; 0 is an empty slot
    StoredTime timeupdate = 0;             // when the row next moves on
};
