// The shop, the cave and the buildings.
#include "EconomyTest.h"
#include "economy/OpenHouseGo.h"
#include "economy/ShopView.h"
#include "economy/ShopViewGo.h"

namespace {

// Stages offers by writing to the player's items, which hold the stock, price and currency on
// sale, and steers restocks through the clock and forced random draws.
class Shop : public EconomyTest {
protected:
    // Leaves that as the only offer, with the next free restock so many seconds away.
    void offer(int id, int units, int price, bool inMoney, StoredTime secondsLeft = 545) {
        item(id).isshop = true;
        item(id).countshop = units;
        item(id).pricem = price;
        item(id).ism = inMoney;
        item(id).count = 0;
        // Opening the shop would draw over the offer if a restock were due. The default of 545 s
        // reads 09:05, and a jump of 600 s passes it.
        profile().shoptime = now() + secondsLeft;
    }
    // Aims at the middle of the item's slice of 0 to 1, away from rounding at the edges: with ten
    // items, id 3 gives 2.5 / 10 = 0.25. Holds while the ids run from 1 without gaps.
    double drawOf(int id) const { return (id - 0.5) / static_cast<double>(player().items.size()); }
    // Counts units, not offers: an item drawn twice is one offer of two units, so after a restock
    // the sum is the number of draws.
    int unitsOnOffer() const {
        int units = 0;
        for (const auto& each : player().items)
            units += each->countshop;
        return units;
    }
    void letRestockFallDue() {
        jumpClock(600);
        wait(1);
    }
    bool isFrozen() const { return !the<ShopView>().isEnabled() && !cells().front()->button->isEnabled(); }
};

TEST_F(Shop, ADueRestockDrawsOffersThatSurviveARestart) {
    setLevel(building::market, 2);
    item(9).isshop = true;
    item(9).countshop = 7;
    const int packagedPrice = item(3).pricem;
    const int money = profile().money;
    // An item drawn for the first time takes two more draws, for currency and price; a repeat just
    // adds a unit. Below 0.5 means money at 10 to 19, otherwise gold at 500 to 1499. So item 3
    // with 0.49 and 0.999 costs 19 money, item 1 with 0.5 and 0 costs 500 gold, two repeats bring
    // item 3 to three units, and item 2 with 0.9 and 0.9999 costs 1499 gold: five units for market
    // level 2.
    forceDraws({drawOf(3), 0.49, 0.999, drawOf(1), 0.5, 0, drawOf(3), drawOf(3), drawOf(2), 0.9, 0.9999});
    click("btoption8.png");
    EXPECT_FALSE(the<ShopView>().isEnabled());
    EXPECT_THAT(cells(), IsEmpty());

    wait(0.2f);
    EXPECT_NEAR(profile().shoptime, now() + 600, 1);
    EXPECT_EQ(profile().money, money);
    const auto terms = [this](int id) { return std::tuple(item(id).countshop, item(id).pricem, item(id).ism); };
    EXPECT_EQ(terms(1), std::tuple(1, 500, false));
    EXPECT_EQ(terms(2), std::tuple(1, 1499, false));
    EXPECT_EQ(terms(3), std::tuple(3, 19, true));
    EXPECT_EQ(part(33).text(), line(Text::Stock, "5/5"));
    EXPECT_EQ(part(33).color(), colors::red);
    EXPECT_TRUE(canPress(*cell(3).button));

    startAtHub();
    openShop();
    EXPECT_EQ(cells().size(), 3u);
    // The restart keeps the units, while the price is again the one from before the restock, not
    // 19.
    EXPECT_EQ(item(3).countshop, 3);
    EXPECT_EQ(item(3).pricem, packagedPrice);
}

// A level adds one draw to the basic three, up to 40: level 37 reaches that and 38 stays there.
TEST_F(Shop, TheMarketsLevelSetsTheDraws) {
    for (const auto& [level, draws] : {std::pair{0, 3}, {1, 4}, {37, 40}, {38, 40}}) {
        setLevel(building::market, level);
        profile().shoptime = 0;
        openShop();
        EXPECT_EQ(unitsOnOffer(), draws) << level;
        click("close.png");
    }
}

TEST_F(Shop, TheQuantityIsHeldToTheStockAndTheBalance) {
    offer(2, 4, 15, true);
    profile().money = 45;
    const int gold = profile().gold;
    openShop();
    pressCell(2);
    EXPECT_TRUE(isFrozen());
    EXPECT_THAT(frames(&the<ShopViewGo>()), Contains("btdown_dis.png"));
    // The quantity starts at 1, so three presses reach the stock of 4. That costs 60 with 45 in
    // hand, which shuts Buy; one less costs 45 and empties the purse.
    for (int i = 0; i < 3; ++i)
        click("btadd.png");
    EXPECT_THAT(frames(&the<ShopViewGo>()), Contains("btadd_dis.png"));
    EXPECT_TRUE(shows(line(Text::Total, 60)));
    EXPECT_FALSE(button(Text::Buy).isEnabled());

    click("btdown.png");
    click(Text::Buy);
    EXPECT_EQ(dialog(), fmt::format("{} 3 {}", text(Text::Bought), item(2).name));
    EXPECT_EQ(shownMoney(), "0");
    EXPECT_EQ(savedProfile("money"), 0);
    EXPECT_EQ(savedProfile("gold"), gold);
    EXPECT_EQ(savedNumber(saveFile::items, 2, "count"), 3);
    EXPECT_EQ(savedNumber(saveFile::items, 2, "countshop"), 1);
    EXPECT_EQ(saved(saveFile::quests, 4, "isok"), "true");
    EXPECT_EQ(part(33).color(), colors::green);
    EXPECT_THAT(texts(&cell(2)), Contains("1"));
}

TEST_F(Shop, ASoldOutOfferStaysListedButShut) {
    offer(2, 1, 700, false);
    profile().gold = 700;
    openShop();
    pressCell(2);
    click("close.png");
    EXPECT_EQ(profile().gold, 700);
    pressCell(2);
    click(Text::Buy);
    click(Text::Confirm);
    EXPECT_EQ(shownGold(), "0");
    // Cancelling the question enables the popup again, which must not open the sold-out cell. The
    // second visit checks the same after a restart.
    for (int visit = 0; visit < 2; ++visit) {
        click(Text::Restock);
        click(Text::Cancel);
        EXPECT_THAT(frames(&cell(2)), Contains("mvitememptyvong.png"));
        EXPECT_FALSE(canPress(*cell(2).button));
        startAtHub();
        openShop();
    }
}

TEST_F(Shop, AnEarlyRestockCostsMoneyAndLeavesTheCountdown) {
    offer(2, 1, 700, false);
    const StoredTime due = profile().shoptime;
    profile().money = 199;
    // A tap without the wait in openShop(), so that the countdown is read before it runs on.
    tap(buttonAt({480, 380}));
    EXPECT_EQ(part(66).text(), line(Text::RestockIn, "09:05"));
    settle();
    click(Text::Restock);
    EXPECT_EQ(dialog(), text(Text::CannotAfford));
    click(Text::Confirm);

    profile().money = 200;
    click(Text::Restock);
    profile().money = 199; // the charge looks for itself
    click(Text::Confirm);
    // The first confirm accepts the question and meets the refusal, the second closes that.
    click(Text::Confirm);
    EXPECT_EQ(profile().money, 199);
    EXPECT_EQ(unitsOnOffer(), 1);

    profile().money = 200;
    click(Text::Restock);
    click(Text::Confirm);
    EXPECT_EQ(shownMoney(), "0");
    EXPECT_EQ(savedProfile("money"), 0);
    EXPECT_EQ(unitsOnOffer(), player().buildingLevel(building::market) + 3);
    EXPECT_EQ(profile().shoptime, due);
    EXPECT_FALSE(isFrozen());
}

TEST_F(Shop, AFreeRestockUnderTheQuantityFormChangesItsTerms) {
    setLevel(building::market, 0);
    offer(2, 9, 500, false);
    profile().money = 25;
    const int gold = profile().gold;
    openShop();
    pressCell(2);
    for (int i = 0; i < 4; ++i)
        click("btadd.png");

    // All three draws of market level 0 go to item 1, so item 2 is off sale while its form is
    // still open, and Buy must shut.
    forceDraws({drawOf(1), 0, 0, drawOf(1), drawOf(1)});
    letRestockFallDue();
    EXPECT_TRUE(isFrozen());
    EXPECT_FALSE(button(Text::Buy).isEnabled());

    forceDraws({drawOf(2), 0, 0.2, drawOf(2), drawOf(2)});
    letRestockFallDue();
    EXPECT_TRUE(shows(line(Text::Price, 12)));
    EXPECT_THAT(frames(&the<ShopViewGo>()), Not(Contains(icons::gold)));
    // The restock has set the quantity back from 5 to 1, so one press makes it 2: that takes 24 of
    // the 25 money and leaves one of the three units.
    click("btadd.png");
    click(Text::Buy);
    EXPECT_EQ(std::tuple(profile().money, profile().gold), std::tuple(1, gold));
    EXPECT_EQ(std::tuple(item(2).count, item(2).countshop), std::tuple(2, 1));
}

TEST_F(Shop, APurchaseChecksTheStockAndTheBalanceItself) {
    offer(2, 2, 10, true);
    openShop();
    for (const auto& [quantity, money] : {std::pair{3, 1000}, {2, 19}, {-1, 1000}}) {
        profile().money = money;
        // Goes past the form and its buttons: more than the stock, a price of 20 with 19 in hand,
        // and a negative quantity, which would otherwise pay the buyer.
        the<ShopView>().OkNap(2, quantity);
        EXPECT_EQ(std::tuple(profile().money, item(2).count, item(2).countshop), std::tuple(money, 0, 2));
    }
}

TEST_F(Shop, AFreeRestockFreesItNeitherUnderTheQuestionNorWhileItCloses) {
    offer(2, 1, 700, false);
    openShop();
    click(Text::Restock);
    letRestockFallDue();
    EXPECT_GT(unitsOnOffer(), 1);
    EXPECT_TRUE(isFrozen());
    click(Text::Cancel);
    EXPECT_FALSE(isFrozen());

    // Stops just short of a tick, so that the next one comes while the shop closes.
    const StoredTime due = profile().shoptime;
    // Steps until the countdown's text changes, which is right after a tick; 0.9 s later the next
    // one is a tenth of a second away and falls into the closing.
    for (const std::string shown = part(66).text(); part(66).text() == shown;)
        step();
    wait(0.9f);
    jumpClock(600);
    the<ShopView>().menuCloseCallback();
    wait(0.2f);
    EXPECT_GT(profile().shoptime, due);
    EXPECT_TRUE(isFrozen());
    settle();
    EXPECT_TRUE(hubIsFree());
}

TEST_F(Shop, TheBagLeadsToIt) {
    click("btoption4.png");
    click(Text::Shop);
    EXPECT_THAT(all<HubPopup>(), ElementsAre(&the<ShopView>()));
    EXPECT_FALSE(the<city>().isEnabled());
}

using Cave = EconomyTest;

TEST_F(Cave, OneDrawIsFreeEveryHalfHour) {
    profile().money = profile().gold = 0;
    openCave();
    wait(1);
    forceDraws({0.34});
    const StoredTime drawnAt = now();
    click(Text::Free);
    EXPECT_EQ(shownGold(), "500");

    startAtHub();
    EXPECT_EQ(profile().timebuysilver, drawnAt + 1800);
    // Leaves 65 s of the half hour, however long the restart took.
    jumpClock(drawnAt + 1800 - 65 - std::int64_t{now()});
    tap(buttonAt({635, 455}));
    EXPECT_EQ(part(11).text(), "00:01:05");
    settle();
    profile().money = 39;
    click(Text::CaveOne);
    EXPECT_EQ(dialog(), text(Text::CannotAfford));
    click(Text::Confirm);
    profile().money = 40;
    forceDraws({0.67});
    click(Text::CaveOne);
    EXPECT_EQ(savedProfile("money"), 0);
    EXPECT_EQ(savedProfile("gold"), 1500);

    // The paid draw has not put off the free one, which still comes at the time set by the first.
    jumpClock(65);
    wait(1);
    EXPECT_EQ(part(11).text(), "");
    EXPECT_TRUE(canPress(button(Text::Free)));
}

TEST_F(Cave, TenDrawsHaveTheirOwnPriceAndSpareTheFreeOne) {
    profile().gold = 0;
    profile().money = 379;
    openCave();
    click(Text::CaveTen);
    EXPECT_EQ(dialog(), text(Text::CannotAfford));
    click(Text::Confirm);
    profile().money = 380;
    // The lowest third gives 2000 gold, the middle one 500 and the top one 1000. Here that is six
    // times 2000, twice 500 and twice 1000: 15,000.
    forceDraws({0, 0.33, 0.34, 0.66, 0.67, 0.99, 0, 0, 0, 0});
    click(Text::CaveTen);
    EXPECT_EQ(shownMoney(), "0");
    EXPECT_EQ(shownGold(), "15000");
    EXPECT_EQ(the<ListApp>().rows.size(), 10u);
    EXPECT_THAT(texts(the<ListApp>().rows[2].get()), Contains("500"));

    // The free draw is still there after ten paid ones, and its single result replaces their rows.
    click(Text::Free);
    EXPECT_EQ(the<ListApp>().rows.size(), 1u);
}

class Buildings : public EconomyTest {
protected:
    HouseObjectOpen& house(int id) const { return *player().houses.find(id); }
    // Opens the barracks during an upgrade, and stops right after the tick that finds so much time left.
    void watchUpgrade(StoredTime secondsLeft, int money) {
        profile().money = money;
        setLevel(building::barracks, 1);
        house(building::barracks).isup = true;
        // Far enough off not to run out before the first tick fills the label. Then the end is set
        // one second beyond secondsLeft, and the wait for the next tick uses up that second.
        house(building::barracks).timeup = now() + 9999;
        enterBuilding(building::barracks);
        while (part(33).text().empty())
            step();
        house(building::barracks).timeup = now() + 1 + secondsLeft;
        wait(1);
    }
};

TEST_F(Buildings, AnUpgradeTakesItsGoldAndItsTime) {
    struct Case {
        int id, level, cost;
        StoredTime seconds;
    };
    profile().lv = 100;
    // The citadel, id 1, costs 1500 * (level + 1) gold, the others 500 * (level + 2), so 33,000 at
    // level 64. The time is 2220 s plus 1080 s a level, 71,340 s at level 64; level 65 would take
    // 72,420 s and is held to 72,000.
    for (const Case& c : {Case{1, 1, 3000, 3300}, Case{1, 2, 4500, 4380}, Case{2, 0, 1000, 2220},
                          Case{3, 3, 2500, 5460}, Case{4, 64, 33'000, 71'340}, Case{5, 65, 33'500, 72'000}}) {
        SCOPED_TRACE(c.cost);
        // The citadel goes first, since the next line gives it its own level when it is the
        // building tested. The upgrade left by the case before must be cleared too.
        setLevel(building::citadel, 100);
        setLevel(c.id, c.level);
        house(c.id).isup = false;
        profile().gold = c.cost - 1;
        enterBuilding(c.id);
        EXPECT_FALSE(canPress(button(Text::Upgrade)));
        click("close.png");

        profile().gold = c.cost;
        enterBuilding(c.id);
        const StoredTime start = now();
        click(Text::Upgrade);
        EXPECT_EQ(shownGold(), "0");
        EXPECT_EQ(savedProfile("gold"), 0);
        EXPECT_EQ(savedNumber(saveFile::houses, c.id, "timeup"), start + c.seconds);
        EXPECT_EQ(house(c.id).lv, c.level);
        click("close.png");
        EXPECT_TRUE(hubIsFree());
    }
}

TEST_F(Buildings, TheProfileCapsTheCitadelAndTheCitadelTheRest) {
    profile().lv = 3;
    profile().gold = 100'000;
    // The last two cases lean on the citadel's level 2, which the second one leaves behind.
    for (const auto& [id, level, shown, open] :
         {std::tuple{1, 3, "3/3", false}, {1, 2, "2/3", true}, {2, 2, "2/2", false}, {2, 1, "1/2", true}}) {
        setLevel(id, level);
        enterBuilding(id);
        EXPECT_EQ(part(35).text(), line(Text::LevelOfCap, shown));
        EXPECT_EQ(part(35).color(), greenIf(open));
        EXPECT_EQ(canPress(button(Text::Upgrade)), open);
        click("close.png");
    }
}

TEST_F(Buildings, AnUpgradeOutlastsARestartAndCountsOnceItIsSeen) {
    profile().lv = 5;
    profile().gold = 100'000;
    setLevel(building::citadel, 1);
    const int power = profile().lc;
    enterBuilding(building::citadel);
    click(Text::Upgrade);

    startAtHub();
    enterBuilding(building::citadel);
    wait(1);
    EXPECT_THAT(part(33).text(), testing::StartsWith("00:54:5"));
    EXPECT_FALSE(canPress(button(Text::Upgrade)));
    click("close.png");
    jumpClock(3300);
    wait(2);
    // The time is up, but the level rises when the building is next opened, not by itself.
    EXPECT_EQ(house(building::citadel).lv, 1);

    enterBuilding(building::citadel);
    EXPECT_EQ(shownPower(), std::to_string(power + 50));
    EXPECT_TRUE(canPress(button(Text::Upgrade)));
    EXPECT_FALSE(the<city>().isEnabled());
    startAtHub();
    enterBuilding(building::citadel);
    EXPECT_EQ(house(building::citadel).lv, 2);
}

TEST_F(Buildings, FinishingNowNeedsItsPrice) {
    // One unit of money buys off 20 s, so 3300 / 20 = 165. A few seconds later the price is still
    // 165, not rounded down to 164.
    watchUpgrade(3300, 164);
    EXPECT_EQ(part(11).text(), "165");
    EXPECT_FALSE(canPress(button(Text::FinishNow)));
    profile().money = 165;
    wait(1);
    click(Text::FinishNow);
    click(Text::Cancel);
    EXPECT_TRUE(house(building::barracks).isup);
    click(Text::FinishNow);
    click(Text::Confirm);
    EXPECT_EQ(shownMoney(), "0");
    EXPECT_EQ(savedProfile("money"), 0);
    EXPECT_EQ(savedNumber(saveFile::houses, building::barracks, "lv"), 2);
    EXPECT_FALSE(canPress(button(Text::FinishNow)));
}

TEST_F(Buildings, FinishingNowNeverCostsMoreThanTheQuestionNamed) {
    // The charge is the smaller of the price named and the price now. With the clock set back
    // 90,000 s finishing would be far dearer, yet it stays at 10; 100 s on it is 5, and once the
    // time is up it is nothing.
    for (const auto& [clockJump, charged] : {std::pair{-90'000, 10}, {100, 5}, {200, 0}}) {
        SCOPED_TRACE(clockJump);
        watchUpgrade(200, 10);
        click(Text::FinishNow);
        EXPECT_THAT(dialog(), HasSubstr(" 10 "));
        jumpClock(clockJump);
        wait(1);
        EXPECT_FALSE(the<OpenHouseGo>().isEnabled());
        click(Text::Confirm);
        EXPECT_EQ(profile().money, 10 - charged);
        EXPECT_EQ(house(building::barracks).lv, 2);
        click("close.png");
    }
}

TEST_F(Buildings, TrainingLeadsToTheDrillYardIfThereIsOne) {
    click("btoption13.png");
    click(buttonAt({610, 40}));
    EXPECT_THAT(texts(&the<OpenHouseGo>()), Contains(house(building::drillYard).des));
    click("close.png");
    click("btoption13.png");
    // The yard goes after the popup has opened, so the button itself must cope with finding none,
    // and leaves the hub free.
    player().houses.erase(building::drillYard);
    click(buttonAt({610, 40}));
    EXPECT_TRUE(hubIsFree());
}

} // namespace
