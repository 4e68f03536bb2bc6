// Where cards and money come from: recruiting, training and the album.
#include "HeroesTest.h"
#include "economy/OpenHouseGo.h"
#include "heroes/ListCollect.h"
#include "heroes/OpenHero.h"
#include "heroes/OpenHeroReceive.h"
#include "heroes/ReceiveHero.h"
#include "hub/WorldView.h"

#include <set>

namespace {

class Recruiting : public HeroesTest {
protected:
    void openRecruiting() { click("btoption6.png"); }
    // Left to right: the premium pool's single and ten, then the gold pool's.
    Button& drawButton(int place) const { return *all<Button>(&the<OpenHero>()).at(static_cast<std::size_t>(place)); }
    std::vector<ControlObject*> cards() const { return all<ControlObject>(&the<OpenHeroReceive>()); }
    // RevealDone cannot be pressed until the last card has been seen, so RevealAll has to come
    // first. Both also work on a board without cards.
    void leaveBoard() {
        click(Text::RevealAll);
        click(Text::RevealDone);
    }
};

TEST_F(Recruiting, ADrawIsFreeWhenDueAndOtherwiseNeedsItsWholePrice) {
    struct Case {
        int place;
        int CharObject::*balance;
        int price;
        StoredTime CharObject::*nextFree;
        StoredTime freeEvery; // 0: never free
    };
    for (const Case& c : {Case{0, &CharObject::money, 100, &CharObject::timesummond1, 7200},
                          Case{1, &CharObject::money, 200, &CharObject::timesummond1, 0},
                          Case{2, &CharObject::gold, 4000, &CharObject::timesummond2, 3600},
                          Case{3, &CharObject::gold, 8000, &CharObject::timesummond2, 0}}) {
        SCOPED_TRACE(c.place);
        profile().money = profile().gold = 0;
        profile().*c.balance = c.price - 1;
        // The free draw is due at once in all four cases. The draws of ten must still ask for
        // their price, so a due timer frees only the single ones.
        StoredTime nextFree = profile().*c.nextFree = now();
        if (c.freeEvery > 0) {
            nextFree += c.freeEvery;
            openRecruiting();
            click(drawButton(c.place));
            leaveBoard();
        }

        openRecruiting();
        click(drawButton(c.place));
        EXPECT_TRUE(shows(text(Text::CannotAfford)));
        EXPECT_EQ(profile().*c.balance, c.price - 1);
        click(Text::Confirm);

        ++(profile().*c.balance);
        click(drawButton(c.place));
        EXPECT_EQ(shownMoney() + shownGold(), "00");
        // The restart reads the files: the price is gone, and the paid draw has left the time of
        // the next free one alone.
        startAtHub();
        EXPECT_EQ(profile().*c.balance, 0);
        EXPECT_EQ(profile().*c.nextFree, nextFree);
    }
}

TEST_F(Recruiting, TheCountdownsRunDownToAFreeDraw) {
    profile().timesummond1 = now() + 7199;
    profile().timesummond2 = now() + 2;
    openRecruiting();
    // 7199 seconds open as 119 minutes 59 seconds. One second later the text has hours: 7198 is 1
    // hour, 59 minutes and 58 seconds.
    EXPECT_EQ(part(11).text(), "119:59");
    settle();
    EXPECT_EQ(part(11).text(), "01:59:58");
    EXPECT_EQ(part(16).text(), "00:01");
    EXPECT_FALSE(shows(text(Text::Free)));
    wait(1);
    EXPECT_EQ(part(16).text(), "");
    EXPECT_EQ(&button(Text::Free), &drawButton(2));
    click("close.png");
    EXPECT_TRUE(hubIsFree());
}

TEST_F(Recruiting, EachCardShowsItsOwnCopiesAndAllAreSavedBeforeOneIsSeen) {
    // The premium pool starts at grade 3, so hero 9 is the only one that it can give here.
    for (const auto& each : player().heroes)
        each->star = each->id == 9 ? 3 : 1;
    hero(9).count = 0;
    openRecruiting();
    forceDraws({0.999, 0, 0.605, 0, 0.615, 0, 0.905, 0, 0.915});
    click(drawButton(0));
    // The file has the copies while the cards are still face down. The four cards add 1 + 2 + 2 +
    // 3 = 8, so each shows 8 as the total.
    EXPECT_EQ(savedNumber(saveFile::heroes, 9, "count"), 8);

    std::vector<std::string> faces;
    for (ControlObject* card : cards()) {
        EXPECT_FALSE(canPress(button(Text::RevealDone)));
        click(*card);
        faces.push_back(texts(card).at(0) + " of " + texts(card).at(1));
    }
    EXPECT_THAT(faces, ElementsAre("+1 of 8", "+2 of 8", "+2 of 8", "+3 of 8"));
    EXPECT_FALSE(canPress(button(Text::RevealAll)));
    click(*cards().front());
    EXPECT_EQ(toast(), hero(9).des);
    click(Text::RevealDone);
    EXPECT_TRUE(hubIsFree());
}

TEST_F(Recruiting, APoolGivesEveryOneOfItsGradesAndNoOther) {
    for (const auto& each : player().heroes)
        each->star = each->id % highestGrade + 1;
    const auto gradesOf = [this](DrawKind kind) {
        std::set<int> grades;
        // This makes 200 picks a pool, so a rare grade has many chances to turn up. The checks
        // inside are EXPECT because ASSERT cannot be used in a lambda that returns a value.
        for (int i = 0; i < 20; ++i) {
            const std::vector<Pick> picks = drawHeroes(player(), kind);
            EXPECT_EQ(picks.size(), 10u);
            for (const Pick& pick : picks)
                grades.insert(hero(pick.heroId).star);
        }
        return grades;
    };
    EXPECT_THAT(gradesOf(DrawKind::PremiumTen), ElementsAre(3, 4, 5, 6));
    EXPECT_THAT(gradesOf(DrawKind::GoldTen), ElementsAre(1, 2, 3, 4));
}

TEST_F(Recruiting, ALoneCardStandsInTheMiddleAndAnEmptyBoardCanBeLeft) {
    openRecruiting();
    forceDraws({0});
    click(drawButton(0));
    ASSERT_EQ(cards().size(), 1u);
    EXPECT_EQ(cards().front()->position(), screenCentre);
    leaveBoard();

    // With no heroes the draw gives no card, and the board must still let the player out.
    player().heroes.clear();
    openRecruiting();
    click(drawButton(2));
    EXPECT_THAT(cards(), IsEmpty());
    leaveBoard();
    EXPECT_TRUE(hubIsFree());
}

constexpr int board = ReceiveHero::boardMenuTag;
constexpr int queue = ReceiveHero::queueMenuTag;

// Every hero can be trained and has no cards. A card of hero 1 takes a minute, of hero 2 half that, of hero 3 two and a
// half minutes.
class Training : public HeroesTest {
protected:
    void SetUp() override {
        HeroesTest::SetUp();
        for (const auto& each : player().heroes)
            each->count = 0;
        setLevel(building::drillYard, 60);
        // Saving comes before the edits, which it would otherwise overwrite, and the restart then
        // reads them. One unit of upc8 is 30 seconds of training, so 5 gives 150.
        saveAll();
        for (const auto& [id, cost] : {std::pair{1, "2"}, {2, "1"}, {3, "5"}})
            editSave(saveFile::heroes, id, "upc8", cost);
        startAtHub();
    }

    void openTraining() { click("btoption13.png"); }
    void train(std::initializer_list<int> ids) {
        for (const int id : ids)
            tap(slotOf(board, id));
    }
    // Ends the game, and opens the popup again so long after the front card began.
    void comeBackAfter(int seconds) {
        startAtHub();
        // The jump is measured from the front card's start as the restarted game knows it. A
        // negative number puts the clock before that start.
        jumpClock(std::int64_t{profile().timereceive} + seconds - now());
        openTraining();
    }
    std::string timeLeft() const { return part(30).text(); }
    std::string load() const { return part(33).text(); }
};

TEST_F(Training, TheDrillYardSetsWhoCanBeTrainedAndHowMuch) {
    setLevel(building::drillYard, 3);
    player().heroes.inOrder().front()->upc8 = 6;
    player().heroes.inOrder().at(1)->upc8 = 1;
    openTraining();
    EXPECT_FALSE(canPress(slotAt(board, 2)));
    EXPECT_EQ(slotAt(board, 0).caption->text(), "6");
    EXPECT_EQ(slotAt(board, 0).caption->color(), colors::magenta);
    // Three cards of 6 make 18 of 19, and the fourth would make 24, so it is refused. Of the two
    // cards of 1 below, only the first fits.
    for (int i = 0; i < 4; ++i)
        tap(slotAt(board, 0));
    EXPECT_EQ(load(), "18/19");
    tap(slotAt(board, 1));
    tap(slotAt(board, 1));
    EXPECT_EQ(load(), "19/19");
}

TEST_F(Training, CardsJoinTheLastEntryOrStartOneOfFive) {
    openTraining();
    // Only the last entry is joined, so the third 1 opens a new one. The seventh tap would need a
    // sixth entry and is refused, while the last 3 joins. The load is 3 * 2 + 2 * 1 + 2 * 5 = 18,
    // or 540 seconds, and 10 seconds in leaves 8:50.
    train({1, 1, 2, 1, 2, 3, 1, 3});
    EXPECT_EQ(row(queue), "1x2 2x1 1x1 2x1 3x2");
    EXPECT_EQ(load(), "18/100");
    comeBackAfter(10);
    EXPECT_EQ(row(queue), "1x2 2x1 1x1 2x1 3x2");
    EXPECT_EQ(timeLeft(), "00:08:50");
}

TEST_F(Training, OnlyCancellingTheCardInTrainingLosesItsProgress) {
    openTraining();
    train({1, 1, 2, 3});
    const StoredTime began = profile().timereceive;
    wait(20);
    // The first tap takes out the 2 waiting behind, the second one of the two 1s, and the other
    // keeps the time already spent. The third tap removes the card in training, so hero 3 starts
    // from nothing, 20 seconds after `began`.
    tap(slotAt(queue, 1));
    tap(slotAt(queue, 0));
    EXPECT_EQ(profile().timereceive, began);
    tap(slotAt(queue, 0));
    EXPECT_EQ(row(queue), "3x1 - - - -");

    startAtHub();
    EXPECT_EQ(profile().timereceive, began + 20);
    EXPECT_EQ(player().heroReceives.size(), 1u) << "no entry of 0 cards was saved";
    EXPECT_EQ(hero(1).count + hero(2).count, 0);
}

TEST_F(Training, TheOpenPopupFinishesOneCardASecondAndSavesNoEmptyEntry) {
    openTraining();
    train({2, 2, 1});
    wait(15);
    EXPECT_NEAR(slotAt(queue, 0).mark->scale().y, 0.5, 0.04);
    // All three cards are long due, but the open popup hands over one a second. After the second
    // wait hero 2's entry has run out and must be gone from the file, not kept at 0.
    jumpClock(1000);
    wait(1);
    EXPECT_EQ(row(queue), "2x1 1x1 - - -");
    wait(1);
    EXPECT_THAT(readFile(saveFile::training), Not(HasSubstr(R"(count="0")")));
    wait(1);
    EXPECT_EQ(row(queue), "- - - - -");
    EXPECT_EQ(timeLeft(), "");
    EXPECT_FALSE(canPress(button(Text::FinishNow)));

    comeBackAfter(1000);
    EXPECT_EQ(hero(2).count, 2);
    EXPECT_EQ(hero(1).count, 1);
}

TEST_F(Training, GoesOnWhileTheGameIsShut) {
    openTraining();
    train({1, 1, 1});
    comeBackAfter(-500);
    EXPECT_EQ(hero(1).count, 0);
    // Two cards take 120 seconds, so the third has had 10 and needs 50 more.
    comeBackAfter(130);
    EXPECT_EQ(hero(1).count, 2);
    EXPECT_EQ(timeLeft(), "00:00:50");

    // A quicker card further back uses the time that the front one cannot.
    train({2, 2});
    // The queue held 60 + 2 * 30 = 120 seconds of work. At 40 the front card is unfinished, one
    // card of hero 2 has used 30, and 80 seconds are left.
    comeBackAfter(40);
    EXPECT_EQ(row(queue), "1x1 2x1 - - -");
    EXPECT_EQ(timeLeft(), "00:01:20");

    comeBackAfter(1'000'000);
    comeBackAfter(1'000'000);
    EXPECT_EQ(hero(1).count, 3);
    EXPECT_EQ(hero(2).count, 2);
}

TEST_F(Training, FinishNowHandsOverEveryCardForItsPrice) {
    profile().money = 29;
    openTraining();
    // These 600 seconds of training cost 30, so 29 is one short.
    train({3, 3, 3, 3});
    EXPECT_EQ(part(31).text(), "30");
    EXPECT_FALSE(canPress(button(Text::FinishNow)));
    profile().money = 30;
    wait(1);

    click(Text::FinishNow);
    EXPECT_FALSE(canPress(slotAt(board, 0)));
    click(Text::Cancel);
    EXPECT_EQ(profile().money, 30);
    click(Text::FinishNow);
    click(Text::Confirm);
    EXPECT_EQ(shownMoney(), "0");
    EXPECT_EQ(load(), "0/100");
    EXPECT_TRUE(canPress(slotAt(board, 0)));

    comeBackAfter(1000);
    EXPECT_EQ(hero(3).count, 4);
    EXPECT_EQ(profile().money, 0);
}

TEST_F(Training, FinishNowNeverChargesMoreThanItAskedWhateverTheClockDoes) {
    openTraining();
    // The price asked is 8 for 150 seconds. Setting the clock back may not raise it. After 70
    // seconds 80 are left and cost 4. After 1000 the card is finished, so confirming costs nothing
    // and brings no second card.
    for (const auto& [jump, charge] : {std::pair{-100'000, 8}, {70, 4}, {1000, 0}}) {
        profile().money = 8;
        hero(3).count = 0;
        train({3});
        click(Text::FinishNow);
        jumpClock(jump);
        wait(1);
        click(Text::Confirm);
        EXPECT_EQ(profile().money, 8 - charge) << jump;
        EXPECT_EQ(hero(3).count, 1) << jump;
    }
}

TEST_F(Training, ItsBuildingButtonLeadsToTheDrillYard) {
    const HouseObjectOpen& yard = *player().houses.find(building::drillYard);
    openTraining();
    click(*all<Button>(&part<Menu>(Popup::usualMenuTag)).at(1));
    EXPECT_FALSE(find<ReceiveHero>());
    EXPECT_THAT(texts(&the<OpenHouseGo>()), Contains(HasSubstr(yard.name)));
    EXPECT_FALSE(the<city>().isEnabled());
}

class Album : public HeroesTest {
protected:
    void openAlbum() { click("btoption10.png"); }
};

TEST_F(Album, EachFullSetBringsFiveToFourteen) {
    // The scarcest piece sets the number of full sets: piece 7 has 2, so a third claim is
    // impossible. The forced draws 0 and 1 give the least and the most, 5 and then 14, which makes
    // 19.
    for (const auto& piece : player().collects)
        piece->count = piece->id == 7 ? 2 : 3;
    profile().money = 0;
    openAlbum();
    forceDraws({0, 1});
    click(Text::ClaimSet);
    EXPECT_EQ(shownMoney(), "5");
    click(Text::ClaimSet);
    EXPECT_EQ(shownMoney(), "19");
    EXPECT_FALSE(canPress(button(Text::ClaimSet)));

    startAtHub();
    openAlbum();
    EXPECT_EQ(profile().money, 19);
    EXPECT_THAT(frames(), testing::IsSupersetOf({"collecticon6.png", "collecticon7_dis.png"}));
    EXPECT_FALSE(canPress(button(Text::ClaimSet)));
}

TEST_F(Album, WithNoPiecesNothingCanBeClaimedButTheMapIsAtHand) {
    // An album without any pieces must not count as a full set.
    player().collects.clear();
    openAlbum();
    EXPECT_FALSE(canPress(button(Text::ClaimSet)));
    click(Text::GoToMap);
    EXPECT_FALSE(find<ListCollect>());
    EXPECT_TRUE(find<WorldView>());
}

} // namespace
