// What the hub's popups can ask of it. city::actionDelegate carries these out.
#pragma once

// A popup's own code is also its tag under the hub. Sent with 0 it reports that the popup has closed; sent with
// another value, where one is noted here, it has the hub remove the popup and open what comes next.
enum class Command {
    RefreshHeader = 1, // value: a HeaderPart
    CaveCell = 3,      // the cell reports of lists, which nothing asks for
    ListCell = 13,
    SaveProfiles = 20,
    SaveHeroes = 21,
    SaveItems = 22,
    SaveSettings = 23,
    SaveBuildings = 24,
    SaveTraining = 25,
    SaveCollection = 26,
    PlayerName = 100, // 1: the name was changed
    Roster = 200,
    RefreshTeam = 201,
    Collection = 250, // 1: on to the campaign map
    Shop = 300,
    ShopBuy = 301, // value: an item id
    Bag = 400,
    LeaveBag = 401, // value: a BagExit
    Recruit = 500,  // a kind of draw, 1..4
    Reveal = 501,
    Quests = 600,
    ClaimQuest = 601, // value: a quest id
    Leaderboard = 700,
    CampaignMap = 1000, // a world id
    Stages = 1001,      // a stage number
    Cave = 1700,
    Settings = 1800, // a SettingsExit
    CardTopUp = 2000,
    CardPackage = 2001,   // value: a card package's index
    GiftCode = 2002,      // 1: the code was redeemed
    Building = 2003,      // a building id, when its upgrade is done; the popup stays
    Training = 2004,      // 1: on to the drill yard
    BuildingList = 2014,  // a building id
    Store = 2100,         // 1: on to the card top-up
    StorePackage = 2101,  // value: a store package's id
    ItemView = 10000,     // an ItemMove
    Dialog = 30000,       // only ever a tag
    AchieveQuest = 50000, // value: a quest id
};

constexpr int tagOf(Command popup) {
    return static_cast<int>(popup);
}

enum class HeaderPart { Balances = 1, Level = 2, Name = 3, Vip = 4, Power = 5 };
enum class BagExit { ToRecruiting = 1, ToShop = 2 };
enum class SettingsExit { ToPlayerName = 1, ToTitle = 2 };
enum class ItemMove { None = 0, IntoBattle = 1, BackToBag = 2 };

// Who gets the confirm dialog's answer. A popup's dialogs go by the popup's tag.
enum class DialogType {
    Message = 0,
    PlayerName = tagOf(Command::PlayerName),
    Restock = tagOf(Command::Shop),
    FinishBuilding = tagOf(Command::Building),
    FinishTraining = tagOf(Command::Training),
    Share = 88886,
    Invite = 88887,
    Video = 88888,
};
