/*
 * Checks how the board of bots is made and kept moving. RankClass fills blank rows, moves on those
 * whose time has come and saves them with a new time about an hour ahead. The tests steer it
 * through the ranks file, through random draws forced in a fixed order and through jumps of the
 * clock. Some call the generator directly on one row, others start the game at the title again.
 * The forced draws depend on the order in which the generator uses them, so a change of that order
 * changes the expected values.
 */
#include "shell/state/RankClass.h"

#include "shell/state/SaveFiles.h"
#include "support/GameTest.h"

#include <filesystem>
#include <limits>
#include <set>

namespace {

class RankClassTest : public GameTest {
protected:
    void SetUp() override { startAtTitle(); }

    // Runs the generator over a file of one row.
    const RankObject& generate(std::string_view name, int level, StoredTime due, std::initializer_list<double> draws) {
        writeFile(saveFile::ranks,
                  fmt::format(R"(<at><a id="1" name="{}" lc="120000" lv="{}" cup="7" hero1="1" hero2="2"
            hero3="3" hero4="4" hero5="5" timeupdate="{}"/></at>)",
                              name, level, due));
        forceDraws(draws);
        RankClass{}.setPlayer(&player());
        // The row belongs to the player's table, so read it before the next call runs the
        // generator over that table again.
        return *player().ranks.at(0);
    }
};

TEST_F(RankClassTest, AFirstStartMakesThirtyDifferentBotsWhoRestForAnHour) {
    EXPECT_GE(player().playerNames.size(), 60u);
    EXPECT_THAT(player().playerNames, Not(Contains(HasSubstr("last line"))));

    std::set<std::string> names;
    std::vector<int> powers;
    for (const auto& row : player().ranks) {
        names.insert(row->name);
        powers.push_back(row->lc);
        // Gaps, stored as 0, may repeat within a row, but a hero may stand in it once.
        for (const int hero : row->hero)
            EXPECT_TRUE(hero == 0 || std::ranges::count(row->hero, hero) == 1);
    }
    EXPECT_EQ(names.size(), 30u);

    // The added comment would be lost in a save, so finding it later proves that the file was not
    // written again.
    const std::string first = readFile(saveFile::ranks) + "<!-- a save would drop this -->";
    writeFile(saveFile::ranks, first);
    // Still 100 seconds short of the hour, so neither the file nor the powers may change.
    jumpClock(3500);
    startAtTitle();
    EXPECT_EQ(readFile(saveFile::ranks), first);
    for (std::size_t i = 0; i < powers.size(); ++i)
        EXPECT_EQ(player().ranks.at(i)->lc, powers[i]);

    jumpClock(100);
    log.clear();
    startAtTitle();
    EXPECT_EQ(std::ranges::count(log, "update change"), 30);
}

TEST_F(RankClassTest, ABlankRowIsFilledFromTheDrawsInTheirOrder) {
    writeFile(saveFile::heroes, R"(<at><a id="7"/><a id="8"/><a id="9"/><a id="10"/></at>)");
    saves::readRecords(player());
    player().playerNames = {"First", "Second"};
    // A draw that rounds up to 1 could point past the end of the heroes. It has to give one of
    // them all the same, here 7.
    constexpr double top = 1 - 1e-9; // exactly 1 in single precision
    // The name "abc" marks the row as blank. Of two names the draw 0.75 takes the second, as 0.75
    // * 2 = 1.5 is cut to 1. A gap uses up one draw (0.05) and a hero two, which is why five
    // places take eight draws.
    const RankObject& row = generate("abc", 1, now(),
                                     {0.75, 0.25, 0.5, 0.5, 0.5,                   // name, power twice, level, cups
                                      0.5, 0.5, 0.05, 0.5, top, 0.05, 0.5, 0.75}); // gap or not, then which hero
    EXPECT_EQ(row.name, "Second");
    EXPECT_EQ(row.lv, 67);
    EXPECT_EQ(row.cup, 68 * 70 - 70);
    EXPECT_THAT(row.hero, ElementsAre(9, 0, 7, 0, 10));
    EXPECT_EQ(savedNumber(saveFile::ranks, 1, "lc"), 125'100);
    // The file keeps the full power, while the row in memory loses 5000 for each of its two gaps,
    // which leaves 115,100.
    EXPECT_EQ(row.lc, 125'100 - 2 * 5000);
    EXPECT_EQ(row.timeupdate, now()) << "due this very second is not yet due";
}

TEST_F(RankClassTest, ARowThatIsDueMovesOn) {
    // One second overdue. The second draw, 0.25, lifts the level from 8 to 9, and the name and
    // heroes stay as they were.
    const RankObject& row = generate("Heron", 8, now() - 1, {0.29, 0.25, 0.0, 0.29, 0.5, 0.5});
    EXPECT_EQ(std::tie(row.name, row.lc, row.lv, row.cup), std::tuple("Heron", 122'000, 9, 180));
    EXPECT_THAT(row.hero, ElementsAre(1, 2, 3, 4, 5));
    // The new hour counts from now and not from the time that was stored.
    EXPECT_EQ(saved(saveFile::ranks, 1, "timeupdate"), std::to_string(now() + 3600));

    // With the same draws the rate changes between levels 29 and 30: 29 * 50 = 1450, but 30 * 60 =
    // 1800.
    for (const auto& [level, cups] : {std::pair{2, 100}, {10, 350}, {29, 1450}, {30, 1800}, {40, 2800}})
        EXPECT_EQ(generate("Heron", level, 0, {0.31, 0.9, 0.0, 0.5, 0.9}).cup, cups) << level;
}

TEST_F(RankClassTest, ARowDueFarAheadByAClockSetBackMovesAgainWithinTheHour) {
    const auto due = [this] { return static_cast<StoredTime>(std::stoul(saved(saveFile::ranks, 1, "timeupdate"))); };
    for (const StoredTime storedDue : {now() + 1'000'000'000, std::numeric_limits<StoredTime>::max()}) {
        SCOPED_TRACE(storedDue);
        writeFile(saveFile::ranks, fmt::format(R"(<at><a id="1" name="Heron" lc="120000" lv="8" cup="7" hero1="1"
            hero2="2" hero3="3" hero4="4" hero5="5" timeupdate="{}"/></at>)",
                                               storedDue));
        startAtTitle();
        // Read from the file, so the check below shows that the shortened time was saved as well
        // as kept in memory.
        const StoredTime keptDue = due();
        EXPECT_LE(keptDue, now() + 3600);
        EXPECT_EQ(player().ranks.at(0)->timeupdate, keptDue);

        // Puts the clock one second past the kept time, as a row is not yet due in the very second
        // that it names.
        jumpClock(std::int64_t{keptDue} - now() + 1);
        log.clear();
        startAtTitle();
        EXPECT_EQ(std::ranges::count(log, "update change"), 1);
        // The clock stands past keptDue, so an hour from now is more than keptDue + 3600.
        EXPECT_GT(due(), keptDue + 3600);
    }
}

TEST_F(RankClassTest, BotsLevelUpLessOftenAsThePlayerRises) {
    for (const auto& [playerLevel, perThousand] :
         {std::pair{30, 370}, {31, 300}, {36, 230}, {45, 160}, {50, 100}, {51, 50}}) {
        profile().lv = playerLevel;
        // The second draw decides on the level. For a player at level 30 the limit is 0.370, so
        // 0.3695 lifts the bot from 60 to 61 and 0.3705 leaves it at 60.
        EXPECT_EQ(generate("Heron", 60, 0, {0.9, (perThousand - 0.5) / 1000, 0.9, 0.9}).lv, 61) << playerLevel;
        EXPECT_EQ(generate("Heron", 60, 0, {0.9, (perThousand + 0.5) / 1000, 0.9, 0.9}).lv, 60) << playerLevel;
    }
}

TEST_F(RankClassTest, TooFewNamesOrHeroesStillMakeAFullBoard) {
    player().heroes.clear();
    for (const auto& names : {std::vector<std::string>{"Only"}, {}}) {
        // Without its file the board is made anew from the names and heroes that are left.
        std::filesystem::remove(std::filesystem::path(folder()) / saveFile::ranks);
        player().playerNames = names;
        RankClass{}.setPlayer(&player());
        // Stops the test here on a wrong size, since back() may not be called on an empty table.
        ASSERT_EQ(player().ranks.size(), 30u);
        // A single name is used again for further rows, and with no names at all the rows stay
        // nameless.
        EXPECT_EQ(player().ranks.back()->name, names.empty() ? "" : "Only");
        EXPECT_THAT(player().ranks.back()->hero, testing::Each(0));
    }
}

} // namespace
