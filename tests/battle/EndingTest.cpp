// Whole battles: the ways in and out, the cards that come back and the rewards.
#include "BattleTest.h"
#include "battle/ControlViewPlayGo.h"
#include "battle/OpenOver.h"
#include "battle/OpenPause.h"
#include "shell/state/Rules.h"
#include "support/BattleBot.h"

namespace {

// Brings a battle to the edge of a decision, so that a single step or tick settles it. The tests
// then compare the result on the screen, the player's records in memory and the save files.
class Ending : public BattleTest {
protected:
    // At zero the battle still runs until the clock's next tick, so a whole second is played to be
    // sure of reaching it.
    void runOutOfTime() {
        player().playTime = 0;
        wait(1);
    }

    // Brings the stage's enemies in, and lines them up in lane 0 where one shot each will kill them.
    void lineUpEnemies() {
        bringInAllEnemies();
        for (MapObject* enemy : field().enemies) {
            enemy->lane = 0;
            enemy->setPosition({600, laneY(0)});
            enemy->hp = 1;
        }
    }
    // All projectiles land in the same step on enemies that share one spot and have 1 health each,
    // so every projectile takes one enemy.
    void shoot(int enemies) {
        for (int i = 0; i < enemies; ++i)
            field().addFire(role::archer, 1, {}, {600, laneY(0)});
        step();
    }
    // A position below 0 counts as through in the next step. The enemy then leaves the field, so a
    // second call takes another one.
    void letOneThrough() {
        MapObject& enemy = unleash(*field().enemies.back());
        enemy.frozen = false;
        enemy.setPosition({-1, laneY(enemy.lane)});
        step();
    }

    void retreat() {
        tap(pauseButton);
        click(Text::Exit);
    }
    // Compares whole files, so that any write at all shows up, not just a changed number.
    std::vector<std::string> saveFiles() const {
        std::vector<std::string> contents;
        for (const std::string_view file : saveFile::all)
            contents.push_back(readFile(file));
        return contents;
    }
};

TEST_F(Ending, AWinIsRewardedAndSavedBeforeThePlayerLeaves) {
    enlist(hero(role::archer), 3);
    enlist(item(1), 3);
    hero(role::archer).upc1 = 1000;
    hero(role::archer).upc5 = 800;
    player().worlds.at(0)->it = {role::gunner, 0, role::drummer, 0, 0};
    const int gold = profile().gold;
    // Four archers are played, one in each lane, though only three were enlisted: a battle adds
    // five bonus cards of the chosen hero.
    begin(1, role::archer);
    for (int lane = 0; lane < laneCount; ++lane)
        playHero(lane * standsPerLane);
    wait(cost);
    drag(hand().itemCards.at(0)->position(), standAt(0));
    for (MapObject* enemy : field().enemies)
        enemy->frozen = false;
    wait(60);

    EXPECT_THAT(frames(&the<OpenOver>()), testing::IsSupersetOf({"gochienthang_en.png", "donghanh6.png"}));
    // These values are read from the files while the result is still open, so the saving cannot
    // depend on the player pressing Close.
    EXPECT_EQ(savedNumber(saveFile::profiles, 1, "vuotaiid"), 2);
    EXPECT_GE(player().rewardGold, 5 * 15);
    EXPECT_EQ(savedNumber(saveFile::profiles, 1, "gold"), gold + player().rewardGold);
    EXPECT_EQ(savedNumber(saveFile::profiles, 1, "exp"), player().rewardExp);
    // Heroes still standing return to the hand before the five bonus cards are taken off: 3 + 5 -
    // 5 = 3. The item that was dragged onto the field is spent, so 2 of 3 are left.
    EXPECT_EQ(savedNumber(saveFile::heroes, role::archer, "countwar"), 3);
    EXPECT_EQ(savedNumber(saveFile::heroes, role::archer, "exp"), 5 * 35 + 20);
    EXPECT_GE(savedNumber(saveFile::heroes, role::drummer, "count"), 1);
    EXPECT_EQ(savedNumber(saveFile::items, 1, "countwar"), 2);
    EXPECT_EQ(saved(saveFile::quests, 1, "isok"), "true");
    const auto pieces = [this] {
        int sum = 0;
        for (const auto& piece : player().collects)
            sum += piece->count;
        return sum;
    };
    const std::pair before{pieces(), profile().lc};

    click(Text::Close);
    waitFor(Screen::Hub);
    // The pictures of the battle are released on leaving. Asking for one reports an error, which
    // has to be announced as expected.
    EXPECT_FALSE(engine::assets().frame("tower1.png"));
    expectError("tower1.png");
    // Starting again must bring back the same number of pieces and the same combat power as before
    // leaving.
    startAtHub();
    EXPECT_EQ(std::pair(pieces(), profile().lc), before);
}

TEST_F(Ending, TheClockStandsStillInThePauseAndLosesTheBattleOneTickAfterZero) {
    begin();
    wait(1.5f);
    EXPECT_TRUE(shows("03:59"));
    tap(pauseButton);
    wait(30);
    tap(pauseButton);
    // The second starts afresh on resuming: half of it had passed before the pause, yet the next
    // tick comes only after 60 full steps.
    step(59);
    EXPECT_TRUE(shows("03:59"));
    step();
    EXPECT_TRUE(shows("03:58"));

    lineUpEnemies();
    // Four kills of five leave the battle undecided and put values into grade, count and
    // experience, which the next battle must set back to 0.
    shoot(4);
    click("btcontrolview2.png");
    holdEnemiesUntil([this] { return player().playTime == 0; });
    step(59);
    EXPECT_FALSE(battle->isOver());
    step();
    EXPECT_THAT(frames(&the<OpenOver>()), Contains("gothatbai_en.png"));
    // The reserve window opened above must close with the battle, or it would lie over the result.
    EXPECT_FALSE(find<ControlViewPlayGo>());
    EXPECT_EQ(profile().vuotaiid, 1);

    click(Text::Close);
    waitFor(Screen::Hub);
    begin();
    EXPECT_THAT((std::array{player().starGrade, player().killCount, player().rewardExp, hero(role::archer).warExp}),
                testing::Each(0));
    EXPECT_EQ(player().enemyTotal, 5);
}

TEST_F(Ending, TheThirdEnemyThatGetsThroughLosesTheBattleEvenIfItIsTheLast) {
    begin();
    lineUpEnemies();
    // Two kills leave three enemies for three lives. The last one therefore empties the field in
    // the same step that takes the last life, and the loss has to win.
    shoot(2);
    letOneThrough();
    letOneThrough();
    EXPECT_FALSE(battle->isOver());
    letOneThrough();
    EXPECT_TRUE(battle->isOver());
    EXPECT_FALSE(player().playWin);
}

TEST_F(Ending, CardsInTheHandDoNotKeepABattleGoing) {
    enlist(hero(role::radiusBomb), 4);
    for (const bool enemiesLeft : {true, false}) {
        const int own = hero(role::radiusBomb).countwar;
        begin(1, role::radiusBomb);
        // Plays all but two of the cards: 4 + 5 - 2 = 7 in the first round. That round leaves none
        // of the player's own, so the second plays 0 + 5 - 2 = 3.
        for (int spent = 0; spent < own + 5 - 2; ++spent)
            playHero(spent);
        // Waits until every bomb has gone off and only the four towers stand, so that nothing but
        // the two cards could carry on the fight.
        holdEnemiesUntil([this] { return hand().heroCards.size() == 2 && field().units.size() == 4; });
        lineUpEnemies();
        // A kill that leaves enemies behind ends it; so does the last one, when it is the first to be checked.
        while (!enemiesLeft && field().enemies.size() > 1)
            field().removeHeroEp(*field().enemies.back());
        player().starGrade = 1;
        shoot(1);
        EXPECT_TRUE(battle->isOver());
        EXPECT_EQ(field().fires.size(), 1u) << "the shot that decides it stays where it landed";
        // Both rounds end with the same single shot. It loses the battle when enemies remain and
        // wins it when it fells the last one.
        EXPECT_EQ(player().playWin, !enemiesLeft);
        EXPECT_EQ(hero(role::radiusBomb).countwar, 0) << "two are left, and five are owed";
        click(Text::Close);
        waitFor(Screen::Hub);
    }
}

TEST_F(Ending, BonusCardsAreNotKeptEvenWhenTheirReserveIsUsedUp) {
    enlist(hero(blocker), 2);
    begin();
    for (int stand = 0; stand < 5; ++stand)
        playHero(stand);
    holdEnemiesUntil([this] { return battle->reserves().heroReserve.empty(); });
    ASSERT_EQ(hand().heroCards.size(), 2u);
    runOutOfTime();
    // Five blockers on the field and two in the hand make seven. Five of them were bonus cards, so
    // the two enlisted ones remain, although the reserve was already empty.
    EXPECT_EQ(savedNumber(saveFile::heroes, blocker, "countwar"), 2);
}

TEST_F(Ending, ABombThatEndsTheBattleIsGoneAndNothingIsPaidTwice) {
    enlist(hero(role::laneBomb), 3);
    const int gold = profile().gold;
    begin(1, role::laneBomb);
    lineUpEnemies();
    shoot(2);
    // The towers are units 0 to 3, so these two bombs become units 4 and 5.
    playHero(0);
    playHero(4);
    // Both fuses run out in one frame, while the pause button is held and a shot is about to land.
    field().units.at(4)->waiting = field().units.at(5)->waiting = false;
    press(pauseButton);
    shoot(1);
    // The battle ended while the button was down, so letting go must no longer open the pause.
    release(pauseButton);
    EXPECT_TRUE(player().playWin);
    EXPECT_FALSE(find<OpenPause>());

    const int secondsLeft = player().playTime;
    // A choice from the pause that arrives after the end must neither restart the clock nor return
    // the cards again or open a second result.
    battle->actionPlayDelegate(BattleOp::PauseChoice, 0, pauseChoice::resume, 0);
    battle->actionPlayDelegate(BattleOp::PauseChoice, 0, pauseChoice::exit, 0);
    wait(5);
    EXPECT_EQ(player().playTime, secondsLeft);
    EXPECT_EQ(all<OpenOver>().size(), 1u);
    // The first bomb decides the battle and is spent, while the second never goes off and comes
    // back: 3 + 5 - 1 - 5 = 2.
    EXPECT_EQ(hero(role::laneBomb).countwar, 2);
    EXPECT_EQ(profile().gold, gold + player().rewardGold);
}

TEST_F(Ending, ATimeOutLeavesNoFrameInWhichToWinAsWell) {
    enlist(hero(role::archer), 3);
    begin();
    lineUpEnemies();
    player().playTime = 0;
    // After 59 steps the next one is both the clock's tick and the step in which the last five
    // enemies would die. The time-out has to stand, and no second result may open.
    step(59);
    shoot(5);
    EXPECT_FALSE(player().playWin);
    EXPECT_EQ(all<OpenOver>().size(), 1u);
    EXPECT_EQ(hero(role::archer).countwar, 3);
}

TEST_F(Ending, RetreatingReturnsWhatIsLeftAndCountsItsPowerButSavesNothing) {
    enlist(hero(role::radiusBomb), 3);
    enlist(item(1), 3);
    // The power must match the three enlisted cards before it is noted, because the check below
    // expects exactly one card's worth less.
    recomputeCombatPower(player());
    const int power = profile().lc;
    const int gold = profile().gold;
    begin(1, role::radiusBomb);
    const std::vector<std::string> before = saveFiles();
    playHero(0);
    lineUpEnemies();
    shoot(1);
    playHero(1);
    // The item card is only held by a second finger and never dropped, so it must come back with
    // the rest. Of the bombs, the first has gone off and the second still stands: 3 + 5 - 1 - 5 =
    // 2.
    press(hand().itemCards.at(0)->position(), 1);

    retreat();
    EXPECT_EQ(screen(), Screen::BattleLoading);
    EXPECT_EQ(hero(role::radiusBomb).countwar, 2);
    EXPECT_EQ(item(1).countwar, 3);
    EXPECT_EQ(profile().lc, power - hero(role::radiusBomb).lcUnit);
    EXPECT_EQ(profile().gold, gold);
    // The lost card and the lower power exist in memory only. A retreat leaves the files as they
    // were when the battle began.
    EXPECT_EQ(saveFiles(), before);
    waitFor(Screen::Hub);
}

TEST_F(Ending, PopupsCarryAdvertisementsOnlyWhileTheyAreOnAndInterruptOnlyFromLevelSix) {
    struct Case {
        bool ads;
        int level;
        std::vector<std::string> calls;
    };
    const Case cases[] = {{false, 6, {}}, {true, 5, {"addAds()"}}, {true, 6, {"addAds()", "showInterstitialAd()"}}};
    for (const auto& [ads, level, calls] : cases) {
        player().adsFlag = ads;
        profile().lv = level;
        begin();
        // The reward is just enough for one more level. A player of level 5 thus reaches 6 through
        // this very battle, and still sees no interruption.
        player().rewardExp = experienceNeeded(level);
        host.calls.clear();
        runOutOfTime();
        EXPECT_EQ(host.calls, calls);
        click(Text::Rate);
        EXPECT_EQ(host.calls.back(), "starGame()");
        click("close.png");
        EXPECT_EQ(host.calls.back(), "removeAds()");
        waitFor(Screen::Hub);
    }
}

TEST_F(Ending, ABattleWithEmptyTablesStillRunsToItsEnd) {
    // With these tables empty, every lookup of a hero, an item, a piece or a world on the way to
    // the result finds nothing and must cope with it.
    player().heroes.clear();
    player().items.clear();
    player().collects.clear();
    player().worlds.clear();
    battle = &enterBattle(1);
    click("btcontrolview1.png");
    wait(10);
    runOutOfTime();
    click(Text::Close);
    waitFor(Screen::Hub);
}

using Reward = BattleTest;

TEST_F(Reward, StagesFarBehindTheHighestGiveLess) {
    struct Case {
        int stage;
        bool won;
        int highestAfter, pieces, cards;
    };
    // The highest open stage is 10 each time. Up to two stages behind it the cards follow the
    // grade of 4, and from three behind there is one. A piece needs a win and at most five stages
    // of distance.
    const Case cases[] = {{10, true, 11, 1, 4}, {10, false, 10, 0, 4}, {8, true, 10, 1, 4},
                          {7, true, 10, 1, 1},  {5, true, 10, 1, 1},   {4, true, 10, 0, 1}};
    // Leaves each world a single prize, the hero with the world's own id, so the cards can only go
    // to the hero checked below.
    for (const auto& world : player().worlds)
        world->it = {0, world->id, 0, 0, 0};
    CollectObjectOpen& piece = *player().collects.inOrder().back();
    for (const auto& [stage, won, highestAfter, pieces, cards] : cases) {
        SCOPED_TRACE(stage);
        HeroObjectOpen& prize = hero(worldOfStage(stage));
        profile().vuotaiid = 10;
        player().selectedId = stage;
        player().playWin = won;
        player().starGrade = 4;
        piece.count = prize.count = 0;
        // Draws close to 1 pick the last entry, which is why the last piece in order is the one
        // watched.
        forceDraws({0.99, 0.99});
        grantRewards(player());
        EXPECT_THAT((std::array{profile().vuotaiid, piece.count, prize.count}),
                    ElementsAre(highestAfter, pieces, cards));
    }
}

TEST_F(Reward, EveryHeroGainsItsExperienceThoughOnlyFiveAreShown) {
    begin();
    player().playTime = 0;
    // Enough for two levels with 7 to spare: the player rises from 1 to 3 and keeps the 7. Each
    // hero gets exactly what level 1 asks for, which is already enough to rise.
    player().rewardExp = experienceNeeded(1) + experienceNeeded(2) + 7;
    for (const auto& record : player().heroes)
        record->warExp = experienceNeeded(1);
    wait(1);
    EXPECT_EQ(std::pair(profile().lv, profile().exp), std::pair(3, 7));
    for (const auto& record : player().heroes)
        EXPECT_EQ(record->lv, 2);
    EXPECT_THAT(texts(), Contains("Lv.2").Times(5));
    // Five of the marks belong to the heroes shown and one to the player.
    EXPECT_THAT(frames(), Contains("mvlencap.png").Times(6));
}

// A stage's quest needs a win, while a quest for the level counts after a defeat too. The stage's
// quest comes first in the list, as 12 before 7 at stage 15 shows.
TEST(Quests, ComeFromMilestoneStagesAndLevelFive) {
    EXPECT_THAT(questsFulfilled(1, true, 1), ElementsAre(1));
    EXPECT_THAT(questsFulfilled(1, false, 1), IsEmpty());
    EXPECT_THAT(questsFulfilled(2, false, 5), ElementsAre(3));
    EXPECT_THAT(questsFulfilled(15, true, 6), ElementsAre(12, 7));
    EXPECT_THAT(questsFulfilled(15, true, 5), ElementsAre(12, 3));
    EXPECT_THAT(questsFulfilled(30, false, 20), ElementsAre(9));
}

using WholeBattle = GameTest;

TEST_F(WholeBattle, EveryScreenShowsInBothLanguages) {
    for (const int language : {language::english, language::vietnamese}) {
        const auto look = [&](std::string_view name) { screenshot(fmt::format("battle-{}-{}", name, language)); };
        chooseLanguage(language);
        startAtHub();
        enterBattle(1);
        wait(1);
        look("start");
        for (const char* reserve : {"btcontrolview1.png", "btcontrolview2.png"}) {
            click(reserve);
            look(reserve);
            click("close.png");
        }
        // With no window open, this is the battle's own button, which leads to the pause.
        click("close.png");
        look("pause");
        click(Text::Continue);
        BattleBot(*this).fight();
        wait(6);
        look("result");
        // The result has exactly one picture with English lettering, so the count must be 1 in
        // English and 0 in Vietnamese, which is what the comparison turns into as a number.
        EXPECT_EQ(std::ranges::count_if(frames(), [](const std::string& frame) { return frame.ends_with("_en.png"); }),
                  language == language::english);
        click(Text::Close);
        waitFor(Screen::Hub);
    }
}

// The story holds lane, position and health of every enemy after each turn, and the saved heroes
// at the end. A different seed must change it, or the test would also pass for a game that ignores
// its seed. Comparing inside EXPECT_TRUE keeps a failure from printing both long texts.
TEST(Replay, TheSameSeedAndTouchesGiveTheSameBattle) {
    const auto record = [](std::uint32_t seed) {
        GameDriver game(seed);
        game.startAtHub();
        const play& battle = game.enterBattle(5);
        BattleBot bot(game);
        std::string story;
        while (!battle.isOver()) {
            bot.playTurn();
            for (const MapObject* enemy : battle.field().enemies)
                story += fmt::format("{} {} {};", enemy->lane, enemy->position().x, enemy->hp);
        }
        return story + game.readFile(saveFile::heroes);
    };
    const std::string first = record(7);
    EXPECT_TRUE(record(7) == first);
    EXPECT_FALSE(record(8) == first);
}

} // namespace
