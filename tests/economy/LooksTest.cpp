/*
 * Photographs the shop, cave, building and card popups in three states of the game, once per
 * language. The test starts the game on an emptied folder, then edits the live profile between the
 * tours; variant goes into the screenshot names and keeps the six tours apart.
 */
#include "EconomyTest.h"

#include <filesystem>

namespace {

// Opens every popup, in both languages, with little and with much. A missing picture or letter fails the test.
class Looks : public EconomyTest {
protected:
    void shoot(std::string_view popup) {
        wait(1);
        screenshot(fmt::format("{}-{}", popup, variant));
    }
    void shootAndClose(std::string_view popup) {
        shoot(popup);
        click("close.png");
    }

    void tour(std::string name) {
        variant = std::move(name);
        openShop();
        // In the bare tour there are no items, hence no rows.
        if (!cells().empty()) {
            pressCell(cells().back()->rowId);
            shoot("quantity");
            click(Text::Buy);
            click(Text::Confirm);
            wait(5); // for the quest's banner
        }
        shootAndClose("shop");

        openCave();
        if (profile().money > 1000)
            click(Text::CaveTen);
        shootAndClose("cave");

        click("btoption16.png");
        shootAndClose("buildings");
        for (const auto& house : player().houses) {
            enterBuilding(house->id);
            if (canPress(button(Text::Upgrade)))
                click(Text::Upgrade);
            shootAndClose(fmt::format("building{}", house->id));
        }

        openStore();
        shoot("store");
        click(Text::ScratchCard);
        pressCell(5);
        // The first close.png shuts the card form, the second the list of cards beneath it.
        shootAndClose("card");
        shootAndClose("cards");
        EXPECT_TRUE(hubIsFree());
    }

    std::string variant;
};

TEST_F(Looks, EveryPopupOpensAndClosesWithMuchLittleOrNothingToShow) {
    for (const auto& [tongue, name] : {std::pair{language::english, "en"}, {language::vietnamese, "vi"}}) {
        quit();
        std::filesystem::remove_all(folder());
        std::filesystem::create_directory(folder());
        chooseLanguage(tongue);
        startAtHub();
        tour(fmt::format("new-{}", name));

        profile().money = profile().gold = profile().countnap = 1'234'567;
        profile().lv = 99;
        profile().vip = 8;
        // A restock that is due fills the shop with fresh offers, and a free draw still 1000 s off
        // gives the cave a countdown to show.
        profile().shoptime = 0;
        profile().timebuysilver = now() + 1000;
        // Keeps the houses below their caps, so that Upgrade can be pressed: the citadel, id 1, at
        // 69 under the profile's 99, and the rest, from 68 down, under the citadel.
        for (const auto& house : player().houses)
            house->lv = 70 - house->id;
        tour(fmt::format("full-{}", name));

        profile().vip = highestVip;
        profile().isnap = profile().isnappc = {};
        player().heroes.clear();
        player().items.clear();
        player().houses.clear();
        tour(fmt::format("bare-{}", name));
    }
}

} // namespace
