/*
 * Drives the game through starts, play, saves and restarts on one save folder, and checks that
 * each record returns as it was left in memory. A typical test loads with startAtTitle, changes
 * records with makeProgress or advanceRecords, writes them with saveEverything, then starts again
 * and compares through expectProgress or expectRecordsAdvanced. In between, tests damage, remove,
 * link, fill or lock the folder and look at both the files and the logged errors. The fixture
 * derived from SaveFilesTest wraps such a change around a turn of play and undoes it before the
 * waiting saves are written. Memory and disk are checked separately, so a restart is needed
 * wherever the point is what was stored.
 */
#include "shell/state/SaveFiles.h"

#include "shell/state/Rules.h"
#include "support/FullDisk.h"
#include "support/GameTest.h"
#include "support/PermissionBitsBind.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>

namespace fs = std::filesystem;
using testing::AllOf, testing::Each, testing::Pair, testing::StartsWith;

namespace {

// The helpers read player() and folder() at the moment of the call, so after another startAtTitle
// they look at the newly loaded game and not at the one that was changed.
class SaveFilesTest : public GameTest {
protected:
    // Save names may begin with a backslash, which is an ordinary character in a POSIX file name,
    // so the name is appended. A name that began with a slash would replace the folder instead.
    fs::path pathOf(std::string_view name) const { return fs::path(folder()) / name; }

    // Calls nine writers for the ten names in saveFile::all: the worlds file has none here. Tests
    // that count writes rely on that nine.
    void saveEverything() {
        for (const auto write :
             {saves::writeConfig, saves::writeProfiles, saves::writeHeroes, saves::writeItems, saves::writeQuests,
              saves::writeHouses, saves::writeCollects, saves::writeTrainingQueue, saves::writeRanks})
            write(player());
    }

    // Puts the entry straight at the back of the queue, past any check that play would make. It
    // reaches the disk with the next writeTrainingQueue.
    void enqueue(int hero, int count) {
        const auto entry = player().heroReceives.emplace_back(HeroObjectOpenReceive::create());
        entry->id = hero;
        entry->count = count;
    }

    // Flattens the entries to pairs, so that one comparison covers hero, count, order and repeats.
    std::vector<std::pair<int, int>> queue() const {
        std::vector<std::pair<int, int>> entries;
        for (const auto& entry : player().heroReceives)
            entries.emplace_back(entry->id, entry->count);
        return entries;
    }

    // Something for each of the files that the game writes.
    void makeProgress() {
        // Music stays on while effects go off. With the two values different, a mix-up between
        // them shows in expectProgress.
        player().soundeff = false;
        player().languge = language::vietnamese;
        // Holds the characters that XML has to escape in an attribute, and a letter of more than
        // one byte, so the name survives only if writing and reading agree on both.
        profile().name = "<Lê&\"'>";
        profile().gold = 77;
        profile().isnappc[5] = false;
        // The largest signed 32-bit number is 2'147'483'647, so the sum passes it as soon as now()
        // is above 1'747'483'647.
        profile().timeshare = now() + 400'000'000; // too late for a signed number
        player().heroes.find(7)->it4 = 9;
        // Hero 1 starts with 5 in reserve. The zero has to be stored as a value of its own, or the
        // 5 would come back.
        player().heroes.find(1)->count = 0;
        player().items.find(12)->isshop = true;
        player().quests.find(15)->isget = true;
        player().houses.find(5)->timeup = now() + 60;
        player().collects.find(12)->count = 4;
        // Hero 5 is queued twice with hero 9 between, so merging entries by hero or sorting them
        // would fail the comparison of (5, 2), (9, 1), (5, 3).
        enqueue(5, 2);
        enqueue(9, 1);
        enqueue(5, 3);
    }

    // Takes the time noted just before makeProgress, because the stored times were computed from
    // now() then. Exact equality needs the clock to read the same in both calls, so nothing that
    // moves it may come between them.
    void expectProgress(StoredTime madeAt) {
        EXPECT_TRUE(player().sound);
        EXPECT_FALSE(player().soundeff);
        EXPECT_EQ(player().languge, language::vietnamese);
        EXPECT_EQ(profile().name, "<Lê&\"'>");
        EXPECT_EQ(profile().gold, 77);
        EXPECT_THAT(profile().isnappc, ElementsAre(true, true, true, true, true, false));
        EXPECT_EQ(profile().timeshare, madeAt + 400'000'000);
        EXPECT_EQ(player().heroes.find(7)->it4, 9);
        EXPECT_EQ(player().heroes.find(1)->count, 0);
        EXPECT_TRUE(player().items.find(12)->isshop);
        // The price is not in the file, so a positive one shows that it was worked out again after
        // loading.
        EXPECT_GT(player().items.find(12)->pricem, 0);
        EXPECT_TRUE(player().quests.find(15)->isget);
        EXPECT_EQ(player().houses.find(5)->timeup, madeAt + 60);
        EXPECT_EQ(player().collects.find(12)->count, 4);
        EXPECT_THAT(queue(), ElementsAre(Pair(5, 2), Pair(9, 1), Pair(5, 3)));
    }

    // The next start has the real package, less the files named.
    void dropFromPackage(std::initializer_list<std::string_view> names) {
        // Builds a folder of links to the package's entries inside the save folder and points
        // package at it. It takes effect at the next start. Removing the save folder removes this
        // copy as well.
        const fs::path copy = pathOf("package");
        fs::create_directory(copy);
        for (const fs::path& entry : fs::directory_iterator(package)) {
            // Compares the bare file name with its extension, so the callers give names without a
            // folder.
            if (std::ranges::count(names, entry.filename().string()) == 0)
                fs::create_symlink(entry, copy / entry.filename());
        }
        package = copy;
    }

    // Returns the change instead of making it, so that a table of cases can hold it until its
    // turn. The folder is looked up when the function runs, not when the table is built.
    std::function<void()> setsMode(fs::perms mode) {
        return [this, mode] { fs::permissions(folder(), mode); };
    }

    // Every number in every file but the ids.
    void setAllNumbers(const std::string& number) {
        // The leading space marks the start of an attribute, and the lookahead after it excludes
        // id alone; a longer name that merely ends in id still matches. Only quoted whole numbers
        // are replaced, so texts and true or false stay. With -1, count="5" becomes count="-1".
        const std::regex attribute(R"re( (?!id=)(\w+)="-?\d+")re");
        for (const std::string_view file : saveFile::all)
            writeFile(file, std::regex_replace(readFile(file), attribute, " $1=\"" + number + "\""));
    }
};

TEST_F(SaveFilesTest, AFirstStartMakesTheTenFilesWithTheStartingStock) {
    startAtTitle();

    // The root is matched without its closing bracket, because a file with no records has <at />
    // where the others have <at>.
    for (const std::string_view file : saveFile::all)
        EXPECT_THAT(readFile(file), StartsWith("<?xml version=\"1.0\"?>\n<at")) << file;
    // The exact line breaks and tabs matter: other tests insert lines of this layout and later
    // look for them letter by letter.
    EXPECT_THAT(readFile(saveFile::collects),
                HasSubstr("\n\t<a id=\"2\" count=\"5\" />\n\t<a id=\"3\" count=\"0\" />"));

    EXPECT_TRUE(player().sound && player().soundeff && player().adsFlag);
    EXPECT_EQ(player().languge, language::english);
    EXPECT_EQ(profile().money, 200);
    EXPECT_EQ(profile().gold, 10'000);
    EXPECT_THAT(profile().isnap, Each(true));
    EXPECT_THAT(profile().isnappc, Each(true));
    EXPECT_TRUE(profile().isinvitefirst && profile().issharefirst);
    // The columns are id, team slot, cards in the team and cards in reserve. Heroes 1 to 3 fill
    // slots 1 to 3 with two cards each, and hero 3 has no reserve. Hero 4 starts outside the team,
    // which is slot 0, with nothing. Naming the type of the first row lets the others be plain
    // braces.
    for (const auto& [id, slot, inTeam, inReserve] :
         {std::array{1, 1, 2, 5}, {2, 2, 2, 5}, {3, 3, 2, 0}, {4, 0, 0, 0}}) {
        const HeroObjectOpen& hero = *player().heroes.find(id);
        EXPECT_EQ(std::tie(hero.status, hero.countwar, hero.count), std::tie(slot, inTeam, inReserve)) << id;
    }
    for (const auto& item : player().items) {
        EXPECT_EQ(item->count, item->id == 1 ? 3 : 0);
        // The flag picks one of two formulas. For a star of 2 the first gives (2 + 5) * 2 = 14 and
        // the second 2 * 100 + 300 = 500.
        EXPECT_EQ(item->pricem, item->ism ? (item->star + 5) * 2 : item->star * 100 + 300);
    }
    EXPECT_EQ(player().buildingLevel(building::citadel), 1);
    // The file's vertical position is turned over on loading: a stored 100 would become 415 - 100
    // = 315.
    EXPECT_EQ(player().worlds.at(0)->y, 415 - savedNumber(saveFile::worlds, 1, "__y"));
}

TEST_F(SaveFilesTest, WhatIsSavedComesBackAtTheNextStart) {
    startAtTitle();
    const StoredTime madeAt = now();
    makeProgress();
    // No price formula gives 7: one yields even numbers, the other multiples of 100. Finding 7
    // after the restart could therefore only mean that it came from a file.
    player().items.find(1)->pricem = 7;
    saveEverything();
    // The array counts from 0 and the attributes from 1, so index 5 is stored as isnappc6.
    EXPECT_EQ(saved(saveFile::profiles, 1, "isnappc6"), "false");

    startAtTitle();
    expectProgress(madeAt);
    EXPECT_NE(player().items.find(1)->pricem, 7) << "prices are not saved";

    // An emptied queue has to be written as an empty root. If the save were skipped, the three old
    // entries would return at the next start.
    player().heroReceives.clear();
    saves::writeTrainingQueue(player());
    EXPECT_EQ(readFile(saveFile::training), "<?xml version=\"1.0\"?>\n<at />\n");
}

TEST_F(SaveFilesTest, FilesThatVanishDuringPlayAreMadeAnewByTheNextSave) {
    // The first way leaves the folder standing without its files, the second takes the folder too,
    // so the saves must cope with either loss.
    const std::function<void()> ways[]{
        [this] {
            for (const fs::path& file : fs::directory_iterator(folder()))
                fs::remove(file);
        },
        [this] { fs::remove_all(folder()); },
    };
    for (const auto& vanish : ways) {
        // Files left from the previous way would make the coming start something other than a
        // first one.
        fs::remove_all(folder());
        fs::create_directory(folder());
        startAtTitle();
        editSave(saveFile::profiles, 1, "id", "7"); // an id that the template does not have
        // The running game does not see an edit on disk, so it is started again to take up id 7
        // before progress is made.
        startAtTitle();
        const StoredTime madeAt = now();
        // expectProgress wants the first five true, while makeProgress touches the sixth alone, so
        // this sets what it takes for granted.
        profile().isnappc.fill(true);
        makeProgress();
        // A copy, because the rows belong to the game that the next start replaces. Comparing it
        // later shows that the last row came back with the values it had in memory.
        const RankObject bot = *player().ranks.back();
        vanish();
        saveEverything();

        startAtTitle();
        EXPECT_EQ(profile().id, 7);
        expectProgress(madeAt);
        EXPECT_EQ(std::tie(player().ranks.back()->name, player().ranks.back()->lc), std::tie(bot.name, bot.lc));
    }
}

TEST_F(SaveFilesTest, AFailedWriteIsLoggedAndLeavesTheOldFileAndNoLitter) {
    startAtTitle();
    const std::string before = readFile(saveFile::profiles);
    // Counts every entry whatever its name, so a draft left behind by the failed write would show.
    const auto fileCount = [this] { return std::distance(fs::directory_iterator(folder()), {}); };
    const auto filesBefore = fileCount();

    profile().gold = 1;
    {
        // The disk counts as full for as long as this object lives, so the braces decide which
        // saves fail.
        const FullDisk full;
        saves::writeProfiles(player());
    }
    expectError("bannerfield4data.xml");
    // New content goes to a draft first, so a write that breaks off must leave the old file as it
    // was, byte for byte.
    EXPECT_EQ(readFile(saveFile::profiles), before);
    EXPECT_EQ(fileCount(), filesBefore);

    // The change is still in memory, and the same call succeeds once there is room.
    saves::writeProfiles(player());
    EXPECT_EQ(savedNumber(saveFile::profiles, 1, "gold"), 1);
}

// Otherwise a file that is not saved again before the game ends, such as the settings, would lose what it was saved
// with, though the disk has room again.
TEST_F(SaveFilesTest, FilesWhoseSaveFailedAreWrittenWithTheNextSaveThatWorks) {
    startAtTitle();
    const StoredTime madeAt = now();
    makeProgress();
    {
        const FullDisk full;
        saveEverything();
    }
    expectError("File too large");
    // The first start stored 0 for English. Finding it still there shows that the change to
    // Vietnamese has not reached the disk.
    EXPECT_THAT(readFile(saveFile::settings), HasSubstr("languge=\"0\"")) << "it was saved on a full disk";

    // The profiles are written anew, and keep that rather than what failed.
    profile().money = 5;
    // The one explicit save after the disk has room again. The other files reach the disk through
    // it as well, which expectProgress confirms after the restart, and the money of 5 shows that
    // the profile has its latest state and not the one that failed.
    saves::writeProfiles(player());
    startAtTitle();
    expectProgress(madeAt);
    EXPECT_EQ(profile().money, 5);
}

TEST_F(SaveFilesTest, ALinkPlantedWhereTheNextDraftGoesIsNeverFollowed) {
    startAtTitle();
    writeFile("target", "kept");
    // A draft is named after the process and a count of its writes, which stays far below this.
    constexpr int countsPlanted = 200;
    // Plants 200 links for each of the ten names, 2'000 in all, so whichever count a draft gets, a
    // link already occupies its name.
    for (const std::string_view file : saveFile::all) {
        for (int count = 1; count <= countsPlanted; ++count)
            fs::create_symlink(pathOf("target"), pathOf(fmt::format("{}.tmp-{}-{}", file, getpid(), count)));
    }
    const auto links = [this] {
        // is_symlink looks at the entry itself and not at what it leads to, so these links count
        // although their target is a regular file.
        return std::ranges::count_if(fs::directory_iterator(folder()),
                                     [](const auto& entry) { return entry.is_symlink(); });
    };
    const auto planted = links();

    const StoredTime madeAt = now();
    makeProgress();
    saveEverything();
    EXPECT_EQ(readFile("target"), "kept");
    // Nine writers run, so nine links have given way to drafts: of 2'000 planted, 1'991 are left.
    // More left would mean that a draft had avoided the links, and the test would have shown
    // nothing about them.
    EXPECT_EQ(links(), planted - 9) << "each save went where a link was";
    // Had a planted link been renamed into place, the save itself would now be a link to the
    // target.
    for (const std::string_view file : saveFile::all)
        EXPECT_FALSE(fs::is_symlink(pathOf(file))) << file;
    startAtTitle();
    expectProgress(madeAt);
    EXPECT_EQ(links(), 0) << "the next start removes them as drafts";
    EXPECT_EQ(readFile("target"), "kept");
}

TEST_F(SaveFilesTest, AFolderWithAPathAsLongAsAFileCanHaveKeepsEveryFile) {
    // Each file's path is then as long as the system allows, less what the longest name needs.
    constexpr std::size_t longestPath = PATH_MAX - 1 - std::string_view("/\\bannerfield4heroreceive_1.xml").size();
    // PATH_MAX counts the closing zero, hence the 1 taken off. On Linux that leaves 4095, less 31
    // for the separator and the longest name, so the folder's path is to have 4064 characters.
    std::string nested;
    // The room left for the last folder name, worked out anew at each call because nested grows.
    // The 1 is the slash after the present folder. With a folder of 64 characters it starts at
    // 4064 - 64 - 1 = 3999.
    const auto lastLength = [&] { return longestPath - folder().size() - 1 - nested.size(); };
    // Each round uses up a name of 255 characters and its slash. From 3999, fifteen rounds take
    // 3840 and leave 159, which fits into one name, so the last folder is 159 letters long.
    while (lastLength() > NAME_MAX)
        nested += std::string(NAME_MAX, 'd') + "/";
    nestFolder(nested + std::string(lastLength(), 'e'));
    // Stops here if the length is off, since a shorter path would let the rest pass without
    // testing the limit.
    ASSERT_EQ(folder().size(), longestPath);

    startAtTitle();
    const StoredTime madeAt = now();
    makeProgress();
    // A draft's name is longer than that of the file it becomes, so in this folder the draft of
    // the longest name has a full path beyond the limit. The save has to succeed all the same.
    saveEverything();
    startAtTitle();
    expectProgress(madeAt);
}

// A folder that the player removes during play is made again by the next save, and the game holds the new one.
TEST_F(SaveFilesTest, AFolderMadeAgainIsHeldAsTheFirstWas) {
    startAtTitle();
    fs::remove_all(folder());
    profile().gold = 77;
    saveEverything();
    // A second object on the same folder finds it held, even within this process, so the running
    // game has taken hold of the folder that it made again.
    EXPECT_TRUE(engine::Files(package, folder()).isHeldElsewhere());
    EXPECT_EQ(savedNumber(saveFile::profiles, 1, "gold"), 77);
}

TEST_F(SaveFilesTest, AFolderThatAnotherGameMadeAgainFirstIsLeftToIt) {
    startAtTitle();
    fs::remove_all(folder());
    fs::create_directory(folder());
    {
        // Takes the new, empty folder before the game's next save does, and lets go of it at the
        // end of the block. The assertion makes sure that it really has the folder, since
        // otherwise the saves would rightly go through.
        const engine::Files other(package, folder());
        ASSERT_FALSE(other.isHeldElsewhere());
        saveEverything();
        // The second round is there for the count below: eighteen refused writes must give a
        // single line in the log.
        saveEverything();
    }
    EXPECT_EQ(std::ranges::count_if(errors, [](const std::string& line) { return line.find("held by") != line.npos; }),
              1);
    expectError("is held by another process, so nothing more is written to it");
    // Nor once the other has ended: the player's saves may be elsewhere by now.
    saveEverything();
    // Nobody holds the folder any more, yet it stays empty: having given it up once, the game does
    // not take it back.
    EXPECT_TRUE(fs::is_empty(folder()));
}

TEST_F(SaveFilesTest, AFolderThatCannotBeMadeAgainIsLoggedWithTheReasonAndNothingInItsPlaceIsTouched) {
    startAtTitle();
    fs::remove_all(folder());
    // Creates a regular file under the folder's own path, so no folder can be made there.
    std::ofstream(folder()) << "the player's own notes";
    saves::writeConfig(player());
    expectError(fmt::format("cannot write {}/{}: Not a directory", folder(), saveFile::settings));
    // Read through a stream of its own, because the path that usually holds the saves is now
    // itself the file.
    std::ostringstream content;
    content << std::ifstream(folder()).rdbuf();
    EXPECT_EQ(content.str(), "the player's own notes");
}

TEST_F(SaveFilesTest, ADamagedFileGivesNoRecordsAndIsNeverOverwritten) {
    // The eight files whose damaged content stays in place. Profiles and settings are left out
    // because the game moves those aside and writes new ones, which has tests of its own below.
    const std::array others{saveFile::ranks,  saveFile::heroes,   saveFile::items,    saveFile::quests,
                            saveFile::houses, saveFile::collects, saveFile::training, saveFile::worlds};
    // In turn: nothing at all, a file cut off inside its second record, bytes that are no XML, and
    // sound XML with another root. The second holds one whole record, which must not be used
    // either.
    for (const char* damage : {"", R"(<at><a id="1" count="2" sound="0"/><a id=")", "\xff\x01garbage", "<other/>"}) {
        SCOPED_TRACE(damage);
        for (const std::string_view file : others)
            writeFile(file, damage);

        startAtTitle();
        EXPECT_TRUE(player().heroes.empty() && player().items.empty() && player().quests.empty());
        EXPECT_TRUE(player().houses.empty() && player().collects.empty() && player().worlds.empty());
        EXPECT_TRUE(player().ranks.empty() && player().heroReceives.empty());
        for (const std::string_view file : others)
            expectError(file);

        // Gives the queue something worth saving, so that its file stays unchanged because the
        // save is refused and not because there was nothing to write.
        enqueue(2, 1);
        saveEverything();
        for (const std::string_view file : others)
            EXPECT_EQ(readFile(file), damage) << file;
        expectError("cannot parse");
        expectError("is not saved");
    }
}

TEST_F(SaveFilesTest, WhatIsNoRegularFileOrTooLargeCannotBeReadAndIsLeftAsItIs) {
    // Each case puts its obstacle at a given path. Reading /dev/zero to its end would not finish,
    // and opening a pipe in the ordinary way waits for a writer, so the start has to come back
    // from these as well as log them.
    const std::pair<const char*, std::function<void(const fs::path&)>> cases[]{
        {"endless", [](const fs::path& file) { fs::create_symlink("/dev/zero", file); }},
        {"random", [](const fs::path& file) { fs::create_symlink("/dev/urandom", file); }},
        {"a pipe", [](const fs::path& file) { ASSERT_EQ(mkfifo(file.c_str(), S_IRUSR | S_IWUSR), 0); }},
        {"a loop of links", [](const fs::path& file) { fs::create_symlink(file.filename(), file); }},
        {"a byte too large",
         [this](const fs::path& file) {
             // The root takes 5 bytes and the padding 4 fewer than the limit, which makes exactly
             // one byte too many.
             writeFile(file.filename().string(), "<at/>" + std::string(engine::Files::largestWritable - 4, ' '));
         }},
    };
    // Looks at the entry without following links and asks for a size just where there is a regular
    // file. Type and size together are what must be the same before and after the saves.
    const auto kindOf = [](const fs::path& file) {
        const fs::file_status status = fs::symlink_status(file);
        return std::pair(status.type(), fs::is_regular_file(status) ? fs::file_size(file) : 0);
    };
    for (const auto& [what, plant] : cases) {
        SCOPED_TRACE(what);
        fs::remove_all(folder());
        fs::create_directory(folder());
        for (const std::string_view file : saveFile::all)
            plant(pathOf(file));

        startAtTitle();
        // Without a readable file there is still a profile with the starting gold, and settings
        // that are on, while the lists of records stay empty.
        EXPECT_EQ(std::tie(profile().id, profile().gold), std::tuple(1, 10'000));
        EXPECT_TRUE(player().sound && player().soundeff);
        EXPECT_TRUE(player().heroes.empty() && player().items.empty() && player().ranks.empty());
        for (const std::string_view file : saveFile::all) {
            // Both parts must be in the same line, so an error about another file cannot stand in
            // for this one.
            EXPECT_THAT(errors, Contains(AllOf(HasSubstr("cannot read"), HasSubstr(std::string(file)))));
            expectError(file);
        }

        // The two that have to make way are moved aside whole; the rest stay where they are.
        std::map<std::string, decltype(kindOf(folder()))> planted;
        // Taken after the start, when the two have already been moved, and before the saves. The
        // comparison below therefore shows what the saves do, under the names that the entries
        // have by then.
        for (const std::string_view file : saveFile::all) {
            const bool isSetAside = file == saveFile::profiles || file == saveFile::settings;
            const std::string name = isSetAside ? std::string(file) + ".damaged" : std::string(file);
            planted[name] = kindOf(pathOf(name));
        }
        saveEverything();
        expectError("cannot read");
        expectError("is not saved");
        for (const auto& [name, kind] : planted)
            EXPECT_EQ(kindOf(pathOf(name)), kind) << name;
    }
    // The last case is still in the folder, as it is emptied at the top of each round. The size
    // shows that the file was moved whole, not cut at the limit.
    EXPECT_EQ(readFile("\\bannerfield4data.xml.damaged").size(), engine::Files::largestWritable + 1);
}

TEST_F(SaveFilesTest, AFileAsLargeAsCanBeReadIsRead) {
    startAtTitle();
    const std::string content = readFile(saveFile::heroes);
    // Pads the file with spaces after the root, which XML allows, to exactly the limit. The limit
    // itself must still be readable; one byte more is refused in the test above.
    writeFile(saveFile::heroes, content + std::string(engine::Files::largestWritable - content.size(), ' '));
    startAtTitle();
    EXPECT_EQ(player().heroes.size(), 11u);
}

TEST_F(SaveFilesTest, ASaveTooLargeToBeReadBackIsRefusedAndTheFileKeptAsItWas) {
    // A hero file as large as can be read, which its next save would write back larger.
    const std::pair<const char*, std::function<std::string(const std::string&, std::size_t room)>> growths[]{
        {"quotes, which are written back as &quot;",
         [](const std::string& content, std::size_t room) {
             // The opening x=' and the closing quote with its space take 5 bytes, so the insertion
             // fills the room exactly. Double quotes may stand as they are between single ones,
             // but each grows from one byte to the six of &quot; when written back.
             std::string grown = content;
             return grown.insert(grown.find("<a ") + 3, "x='" + std::string(room - 5, '"') + "' ");
         }},
        {"records on one line, which are written back one to a line and indented",
         [](const std::string& content, std::size_t room) {
             std::string records;
             // Each record is 16 bytes: 7 before the id, 6 for a padded id such as -00001, and 3
             // after it. Negative ids belong to no hero, so the game skips the records but keeps
             // them in the file. What is left of the room is filled with spaces, and each record
             // gains at least a line break and a tab when written back.
             for (int id = -1; records.size() + 16 <= room; --id)
                 records += fmt::format("<a id=\"{:06}\"/>", id);
             std::string grown = content;
             return grown.insert(grown.rfind("</at>"), records + std::string(room - records.size(), ' '));
         }},
    };
    for (const auto& [what, grow] : growths) {
        SCOPED_TRACE(what);
        fs::remove_all(folder());
        fs::create_directory(folder());
        startAtTitle();
        const std::string original = readFile(saveFile::heroes);
        const std::string content = grow(original, engine::Files::largestWritable - original.size());
        // The point is a file that can just be read and whose next save cannot, so the size has to
        // be exact.
        ASSERT_EQ(content.size(), engine::Files::largestWritable);
        writeFile(saveFile::heroes, content);

        startAtTitle();
        errors.clear(); // the records skipped
        ASSERT_EQ(player().heroes.size(), 11u);
        const int cards = player().heroes.find(2)->count;
        // A real change, so that the save has something new to write and its loss can be seen
        // after the restart.
        player().heroes.find(2)->count = cards + 7;
        root().saveHeroOpen();
        // Exactly one error is allowed here, and it must name the file, the size it would have had
        // and the limit.
        EXPECT_THAT(errors,
                    ElementsAre(testing::ContainsRegex(
                        "bannerfield4hero_1.xml is not saved: it would be [0-9]+ bytes, more than the 1048576")));
        errors.clear();
        EXPECT_EQ(readFile(saveFile::heroes), content);

        startAtTitle();
        errors.clear();
        ASSERT_EQ(player().heroes.size(), 11u);
        // The refused change is gone after the restart, while the file with all its heroes can
        // still be read.
        EXPECT_EQ(player().heroes.find(2)->count, cards);
    }
}

TEST_F(SaveFilesTest, SkippedRecordsInARowAreLoggedInOneLineWhateverTheirNumber) {
    const std::array files{saveFile::profiles, saveFile::ranks,  saveFile::heroes,   saveFile::items,
                           saveFile::quests,   saveFile::houses, saveFile::collects, saveFile::worlds};
    startAtTitle();
    std::map<std::string_view, std::string> originals;
    for (const std::string_view file : files)
        originals[file] = readFile(file);
    const auto counts = [this] {
        return std::array{player().profiles.size(), player().ranks.size(),  player().heroes.size(),
                          player().items.size(),    player().quests.size(), player().houses.size(),
                          player().collects.size(), player().worlds.size()};
    };
    // The counts of an undamaged start. Whatever is added to the files below, just as many records
    // must be loaded.
    const auto before = counts();

    std::vector<std::size_t> logLengths;
    // The runs differ only in how many bad records they have. Equal log lengths at the end show
    // that the log does not grow with that number.
    for (const int count : {2, 3'000}) {
        SCOPED_TRACE(count);
        // Unknown ids before the records and repeated ones after them, which used to take longest to tell apart.
        std::string unknown;
        std::string repeated;
        for (int n = 1; n <= count; ++n) {
            unknown += fmt::format("<a id=\"-{}\" />", n);
            repeated += "<a id=\"1\" />";
        }
        for (const auto& [file, original] : originals) {
            std::string content = original;
            content.insert(content.rfind("</at>"), repeated);
            // The search for the closing bracket begins at the root, because the XML declaration
            // before it has one too. The good records lie between the unknown ids and the repeated
            // ones, so each file has two separate runs.
            writeFile(file, content.insert(content.find('>', content.find("<at")) + 1, unknown));
        }
        std::string queue;
        // The queue takes its first trainingQueueLength entries, so exactly count of them are left
        // over to be skipped.
        for (int n = 0; n < count + trainingQueueLength; ++n)
            queue += R"(<a id="3" count="1"/>)";
        writeFile(saveFile::training, "<at>" + queue + "</at>");

        log.clear();
        startAtTitle();
        EXPECT_EQ(counts(), before);
        EXPECT_EQ(player().heroReceives.size(), trainingQueueLength);
        const std::string run =
            fmt::format(": skipped {} records in a row with unknown or repeated ids, from id ", count);
        for (const std::string_view file : files) {
            // For a count of 2 the line ends in "skipped 2 records in a row with unknown or
            // repeated ids, from id -1 to id -2". The next check expects the repeated ids as a run
            // of their own.
            EXPECT_THAT(errors, Contains(fmt::format("{}{}-1 to id -{}", file, run, count)));
            EXPECT_THAT(errors, Contains(fmt::format("{}{}1 to id 1", file, run)));
        }
        const std::string queueRun = fmt::format(
            "{}: skipped {} entries in a row, from 1 cards of hero 3 to 1 cards of hero 3", saveFile::training, count);
        EXPECT_THAT(errors, Contains(queueRun));
        // Two runs in each of the eight files and one in the queue make 17 lines, for 2 bad
        // records as for 3'000.
        EXPECT_EQ(errors.size(), 2 * files.size() + 1);
        errors.clear();
        logLengths.push_back(log.size());
    }
    EXPECT_EQ(logLengths.front(), logLengths.back());
}

TEST_F(SaveFilesTest, AFileThatCannotBeReadIsNotReplaced) {
    fs::create_symlink(folder(), pathOf(saveFile::training)); // unlike a permission, this stops root as well
    startAtTitle();
    expectError("cannot read");

    saves::writeTrainingQueue(player());
    // The link must still be there: a save that replaced it would have discarded something it
    // could not read.
    EXPECT_TRUE(fs::is_symlink(pathOf(saveFile::training)));
    expectError(saveFile::training);
}

// A game that has lost its records fails the test rather than ending it.
template <class R>
R& recordWithId(const engine::IdMap<R>& table, int id) {
    if (R* record = table.find(id))
        return *record;
    // GoogleTest catches the exception and reports a failed test, while following a null pointer
    // would end the whole run.
    throw std::runtime_error(fmt::format("there is no record {}", id));
}

// Progress of every kind that a change of language could undo, the later the larger.
void advanceRecords(PlayerClass& player, int step) {
    // Every value rises with the step, so a check can tell which state came back. Step 1 gives
    // hero 1 level 5 and 9 cards, step 2 level 6 and 10 cards.
    recordWithId(player.heroes, 1).lv = 4 + step;
    recordWithId(player.heroes, 1).count = 8 + step;
    recordWithId(player.heroes, 2).count = 11 + step;
    recordWithId(player.items, 1).count = 6 + step;
    // Each step claims another quest, 4 at step 1 and 5 at step 2, and leaves the earlier one
    // claimed.
    recordWithId(player.quests, 3 + step).isok = recordWithId(player.quests, 3 + step).isget = true;
    recordWithId(player.houses, 2).lv = 2 + step;
    recordWithId(player.collects, 1).count = 7 + step;
}

void expectRecordsAdvanced(const PlayerClass& player, int step) {
    EXPECT_EQ(recordWithId(player.heroes, 1).lv, 4 + step);
    EXPECT_EQ(recordWithId(player.heroes, 1).count, 8 + step);
    EXPECT_EQ(recordWithId(player.heroes, 2).count, 11 + step);
    EXPECT_EQ(recordWithId(player.items, 1).count, 6 + step);
    // Claims add up, so after step 2 both quest 4 and quest 5 are expected, unlike the numbers, of
    // which the last counts.
    for (int claimed = 1; claimed <= step; ++claimed)
        EXPECT_TRUE(recordWithId(player.quests, 3 + claimed).isget) << claimed;
    EXPECT_EQ(recordWithId(player.houses, 2).lv, 2 + step);
    EXPECT_EQ(recordWithId(player.collects, 1).count, 7 + step);
}

// The next start on it would otherwise be a first one, though the game in memory has gone much further.
TEST_F(SaveFilesTest, AFolderRemovedDuringPlayComesBackWithTheWholeGame) {
    const auto turnTheMusicOff = [this] { tap({760, 380}); }; // the title's music switch, which saves the settings
    const std::pair<const char*, std::function<void()>> cases[]{
        {"removed",
         [&] {
             // The music switch saves just the settings by itself, so the other files can come
             // back only if that save notices that the folder has gone.
             fs::remove_all(folder());
             turnTheMusicOff();
         }},
        {"removed and made anew, empty",
         [&] {
             fs::remove_all(folder());
             fs::create_directory(folder());
             turnTheMusicOff();
         }},
        // The end of the game is then the save that finds it gone.
        {"removed while a save waits",
         [&] {
             {
                 // The settings' save fails and waits. The folder is removed after that, so no
                 // write takes place between its loss and writeUnsaved below.
                 const FullDisk full;
                 turnTheMusicOff();
             }
             expectError("File too large");
             fs::remove_all(folder());
         }},
    };
    const auto saveFiles = [this] {
        // Maps names to whole contents. Comparing two such maps finds missing files, changed ones
        // and extra ones such as drafts.
        std::map<std::string, std::string> contents;
        for (const fs::path& entry : fs::directory_iterator(folder()))
            contents[entry.filename()] = readFile(entry.filename().string());
        return contents;
    };
    const std::string settings(saveFile::settings);
    for (const auto& [what, remove] : cases) {
        SCOPED_TRACE(what);
        fs::remove_all(folder());
        fs::create_directory(folder());
        startAtTitle();
        advanceRecords(player(), 1);
        saveEverything();
        auto before = saveFiles();
        // The music switch changes the settings on purpose, so they are taken out of the
        // comparison and checked by themselves.
        before.erase(settings);

        remove();
        engine::files().writeUnsaved(); // as the game does when it ends
        auto after = saveFiles();
        // If the file is missing, the lookup adds an empty text, so the check fails with a message
        // and the test goes on.
        EXPECT_THAT(after[settings], HasSubstr("sound=\"false\""));
        after.erase(settings);
        EXPECT_EQ(after, before);
        startAtTitle();
        EXPECT_FALSE(player().sound);
        expectRecordsAdvanced(player(), 1);
    }
}

// A change that the player makes to the saves while the game runs, and what makes up for it.
struct SavesChange {
    const char* what;
    std::function<void()> change;
    std::function<void()> restore;
    // Words of what the change makes fail, which has to be logged, so that no case can pass without it. None where
    // nothing fails.
    const char* failure;
};

// Adds play under a changed folder to the save tests. A case is a SavesChange, and playChanged
// runs it around a turn, so the tests state just the turn and what must be true afterwards.
class SavesChangeTest : public SaveFilesTest {
protected:
    // Plays the turn while the saves are changed, held to the permission bits even as root, then makes up for the
    // change and writes what is kept, as the game does when it ends.
    void playChanged(const SavesChange& saves, const std::function<void()>& turn) {
        // Bound before the change, since root could otherwise enter a folder whose permissions are
        // taken away. It is an optional so that it can end in the middle of the function. The
        // change is undone before the final write, which would otherwise fail again and leave the
        // saves waiting.
        std::optional<PermissionBitsBind> bound(std::in_place);
        saves.change();
        turn();
        saves.restore();
        bound.reset();
        engine::files().writeUnsaved();
        if (saves.failure)
            expectError(saves.failure);
    }

    // Needs the title on screen, where these buttons are. The text for gold shows that the
    // displayed language has changed and not just the stored setting.
    void chooseVietnamese() {
        click("btlanguge0.png");
        click("btlanguge1_dis.png");
        EXPECT_EQ(player().languge, language::vietnamese);
        EXPECT_EQ(text(Text::Gold), "Vàng");
    }

    // The player's own hero file: a value that the template does not have, an attribute and a record that the game does
    // not know. The quests are open at the hub then, with quest 4's reward to be claimed.
    void openTheQuestsWithTheHeroFileOfThePlayersOwn() {
        fs::remove_all(folder());
        fs::create_directory(folder());
        startAtTitle();
        editSave(saveFile::heroes, 2, "upc1", "16"); // the template has 15
        std::string heroes = readFile(saveFile::heroes);
        // The space found is the one right after <a, so the record becomes <a mine="kept" id="1"
        // and so on. The closing quote in the search keeps ids 10 and 11 from matching.
        heroes.insert(heroes.find(' ', heroes.find("<a id=\"1\"")), " mine=\"kept\"");
        // Written in the layout that the game uses, so the later check can look for the line
        // unchanged. Id 99 is skipped on loading, hence the error expected below.
        heroes.insert(heroes.rfind("</at>"), "\t<a id=\"99\" note=\"the player's own\" />\n");
        writeFile(saveFile::heroes, heroes);
        editSave(saveFile::quests, 4, "isok", "true");
        // The edits were made on disk, so the game is started again to read them before the turn
        // begins.
        startAtHub();
        expectError("unknown or repeated id 99");
        click("btoption9.png");
    }

    // It keeps all of that, and has quest 4's three cards of hero 1 added to the cards that it had before.
    void expectTheHeroFileOfThePlayersOwnClaimed(int cardsBefore) {
        // Looks at the file itself and not at the game in memory, so it is to be called once the
        // waiting saves have been written.
        const std::string written = readFile(saveFile::heroes);
        EXPECT_THAT(written, HasSubstr(" mine=\"kept\""));
        EXPECT_THAT(written, HasSubstr("\t<a id=\"99\" note=\"the player's own\" />\n"));
        EXPECT_EQ(saved(saveFile::heroes, 2, "upc1"), "16");
        EXPECT_EQ(savedNumber(saveFile::heroes, 1, "count"), cardsBefore + 3);
        EXPECT_EQ(saved(saveFile::quests, 4, "isget"), "true");
    }
};

// What the player has done may not have reached the disk when the language is changed, whatever the folder holds
// then; it stays in memory and reaches the disk with the next saves that work, or when the game ends.
TEST_F(SavesChangeTest, AChangeOfLanguageKeepsTheProgressInMemoryWhateverTheFolderHolds) {
    // Outside the table, because the change fills the disk and the restoration frees it again, in
    // two separate functions.
    std::optional<FullDisk> full;
    const auto keepNextSaves = [this] {
        // Goes on to step 2 while the folder refuses the save. Step 2 then exists in the game
        // alone, with step 1 on the disk.
        advanceRecords(player(), 2);
        saveEverything();
    };
    const struct {
        SavesChange saves;
        // Whether the change itself advances the game to step 2. If so, that later state must win
        // over the older one in the files.
        bool keepsSaves;
    } cases[]{
        {{"may not be read", setsMode(fs::perms::none), setsMode(fs::perms::owner_all), "Permission denied"}, false},
        {{"may not be searched", setsMode(fs::perms::owner_read | fs::perms::owner_write),
          setsMode(fs::perms::owner_all), "Permission denied"},
         false},
        {{"may not be written, with saves kept",
          [&] {
              // The folder can be listed and entered, but nothing can be created in it, so reading
              // works and saving does not.
              setsMode(fs::perms::owner_read | fs::perms::owner_exec)();
              keepNextSaves();
          },
          setsMode(fs::perms::owner_all), "Permission denied"},
         true},
        {{"full, with saves kept",
          [&] {
              full.emplace();
              keepNextSaves();
          },
          [&] { full.reset(); }, "File too large"},
         true},
        // The save of the language brings the whole game back into it.
        {{"removed and made anew, empty",
          [this] {
              fs::remove_all(folder());
              fs::create_directory(folder());
          },
          [] {}, nullptr},
         false},
    };
    for (const auto& [saves, keepsSaves] : cases) {
        SCOPED_TRACE(saves.what);
        fs::remove_all(folder());
        fs::create_directory(folder());
        startAtTitle();
        advanceRecords(player(), 1);
        saveEverything();
        // Read while the folder is still open. These are the texts that the records must show in
        // Vietnamese; the English game takes a hero's name from nameen instead. The turn therefore
        // checks that the records change language even when their files cannot be reached.
        const std::array names{saved(saveFile::heroes, 1, "name"), saved(saveFile::items, 1, "name"),
                               saved(saveFile::quests, 4, "name"), saved(saveFile::houses, 2, "des")};
        const int step = keepsSaves ? 2 : 1;

        playChanged(saves, [&] {
            chooseVietnamese();
            // The extra parentheses keep the commas within the braces from splitting the macro's
            // arguments.
            EXPECT_EQ((std::array{recordWithId(player().heroes, 1).name, recordWithId(player().items, 1).name,
                                  recordWithId(player().quests, 4).name, recordWithId(player().houses, 2).des}),
                      names);
            expectRecordsAdvanced(player(), step);
        });
        // The turn checked the game in memory; this start checks that the same state has also
        // reached the disk.
        startAtTitle();
        EXPECT_EQ(player().languge, language::vietnamese);
        expectRecordsAdvanced(player(), step);
    }
}

// A first game's files have only been written, never read, so what the game holds of them is what it wrote.
TEST_F(SavesChangeTest, AFirstGameKeepsItsProgressWhenItsFolderCannotBeRead) {
    startAtTitle();
    advanceRecords(player(), 1);
    // There is no second start before the folder is closed, unlike in the cases above. Both the
    // change of language and the saves have to work from what the game itself wrote.
    playChanged({"a first game's folder that may not be read", setsMode(fs::perms::none),
                 setsMode(fs::perms::owner_all), "Permission denied"},
                [this] {
                    chooseVietnamese();
                    saveEverything();
                });
    startAtTitle();
    EXPECT_EQ(player().languge, language::vietnamese);
    expectRecordsAdvanced(player(), 1);
}

// The player's copy is the only source of a file's fixed values and of whatever else it holds, so a save that cannot
// reach it is made from what the game last read there or wrote, or from the save that waits for it, not from the
// template.
TEST_F(SavesChangeTest, ASaveOfAFileThatCannotBeReachedKeepsAllElseThatItHeld) {
    std::optional<FullDisk> full;
    const SavesChange cases[]{
        {"a folder that may not be read", setsMode(fs::perms::none), setsMode(fs::perms::owner_all),
         "Permission denied"},
        {"a full disk, and the file gone while its save waits", [&] { full.emplace(); },
         [&] {
             // The order matters: the file goes first, then the heroes are saved again while the
             // disk is still full, and room is made last. By then the waiting save is the one
             // place that holds the player's extra attribute and record 99.
             fs::remove(pathOf(saveFile::heroes));
             root().saveHeroOpen();
             full.reset();
         },
         "File too large"},
    };
    for (const SavesChange& saves : cases) {
        SCOPED_TRACE(saves.what);
        openTheQuestsWithTheHeroFileOfThePlayersOwn();
        // Noted before the claim, as the file is later expected to hold three more.
        const int cards = recordWithId(player().heroes, 1).count;
        playChanged(saves, [this] { click(Text::Receive); }); // quest 4's three cards of hero 1 and three of hero 3
        expectTheHeroFileOfThePlayersOwnClaimed(cards);
    }
}

// It may hold saves that the game has not seen. Its save waits, as a failed one does, until the file can be read.
TEST_F(SavesChangeTest, ASaveFileThatCannotItselfBeReadIsNotReplacedUntilItCan) {
    std::string original;
    const SavesChange cases[]{
        {"may not be read", [this] { fs::permissions(pathOf(saveFile::heroes), fs::perms::none); },
         [this] { fs::permissions(pathOf(saveFile::heroes), fs::perms::owner_read | fs::perms::owner_write); },
         "bannerfield4hero_1.xml: It cannot be read, so it is not replaced (Permission denied)"},
        {"a loop of links",
         [&] {
             // Kept so that the restoration can put back the same content, which the waiting save
             // must then build on.
             original = readFile(saveFile::heroes);
             fs::remove(pathOf(saveFile::heroes));
             fs::create_symlink(saveFile::heroes, pathOf(saveFile::heroes));
         },
         [&] {
             fs::remove(pathOf(saveFile::heroes));
             writeFile(saveFile::heroes, original);
         },
         "bannerfield4hero_1.xml: It cannot be read, so it is not replaced (Too many levels of symbolic links)"},
    };
    // The inode changes when another file is renamed over this one, so an equal inode and mode
    // show that the entry was not replaced. lstat looks at a link itself and does not follow it,
    // which the loop would make impossible.
    const auto entry = [this] {
        struct stat status {};
        EXPECT_EQ(lstat(pathOf(saveFile::heroes).c_str(), &status), 0);
        return std::pair(status.st_ino, status.st_mode);
    };
    for (const SavesChange& saves : cases) {
        SCOPED_TRACE(saves.what);
        openTheQuestsWithTheHeroFileOfThePlayersOwn();
        const int cards = recordWithId(player().heroes, 1).count;
        playChanged(saves, [&] {
            // Taken inside the turn, because the change before it has already altered the mode or
            // put a link there.
            const auto changed = entry();
            click(Text::Receive);
            saves::writeConfig(player()); // a write that works, after which the waiting ones are tried again
            engine::files().writeUnsaved();
            EXPECT_EQ(entry(), changed);
        });
        expectTheHeroFileOfThePlayersOwnClaimed(cards);
    }
}

TEST_F(SaveFilesTest, EachUselessProfileFileIsKeptAsideAndTheRestOfTheGameSurvives) {
    startAtTitle();
    editSave(saveFile::heroes, 8, "count", "12");
    // One file is cut off, one has no record, and one has a record with an id that cannot be used.
    // The endings count up because each file set aside must leave the earlier ones alone.
    const std::array<std::pair<std::string, const char*>, 3> cases{
        {{".damaged", R"(<at><a id="1" gold="5)"}, {".damaged2", "<at/>"}, {".damaged3", R"(<at><a id="-4"/></at>)"}}};
    for (const auto& [ending, content] : cases) {
        writeFile(saveFile::profiles, content);
        startAtTitle();
        expectError(saveFile::profiles);
        EXPECT_EQ(profile().gold, 10'000);
        // The new profile still finds the hero file edited above, so losing the profile does not
        // cost the other records.
        EXPECT_EQ(player().heroes.find(8)->count, 12);
    }

    // Damage during play costs nothing, as the profile is still in memory.
    profile().gold = 77;
    writeFile(saveFile::profiles, "late");
    saves::writeProfiles(player());
    expectError(saveFile::profiles);
    // Damage found by a save is answered from memory: the gold is 77, not the 10'000 of a new
    // profile.
    EXPECT_EQ(savedNumber(saveFile::profiles, 1, "gold"), 77);

    for (const auto& [ending, content] : cases)
        EXPECT_EQ(readFile(std::string(saveFile::profiles) + ending), content);
}

TEST_F(SaveFilesTest, AUselessSettingsFileIsKeptAsideAndTheSettingsAreSavedAgain) {
    const std::array<std::pair<std::string, const char*>, 4> cases{
        {{".damaged", ""}, {".damaged2", "\xff\x01garbage"}, {".damaged3", "<other/>"}, {".damaged4", "<at/>"}}};
    for (const auto& [ending, content] : cases) {
        SCOPED_TRACE(content);
        writeFile(saveFile::settings, content);
        startAtTitle();
        expectError(saveFile::settings);
        EXPECT_TRUE(player().sound && player().soundeff && player().adsFlag) << "the template's settings";

        // Set in memory alone. The tap on the music switch saves all the settings, so these two go
        // to disk with it.
        player().languge = language::vietnamese;
        player().adsOff = true;
        tap({760, 380}); // the title's music switch, which saves the settings
        startAtTitle();
        EXPECT_FALSE(player().sound);
        EXPECT_EQ(player().languge, language::vietnamese);
        EXPECT_FALSE(player().adsFlag);
        // Each round's file is kept under an ending of its own, with the content that it had.
        EXPECT_EQ(readFile(std::string(saveFile::settings) + ending), content);
    }
}

TEST_F(SaveFilesTest, WithoutTemplatesThereIsStillAProfileAndNoEmptyFileIsLeftBehind) {
    dropFromPackage({"bannerfield4data.xml", "bannerfield4hero.xml", "bannerfield4rank.xml"});
    startAtTitle();
    // With its template missing, the profile gets usable starting values, and the rank list still
    // has its thirty rows, while the heroes have no such substitute.
    EXPECT_EQ(std::tie(profile().id, profile().lv, profile().money), std::tuple(1, 1, 200));
    EXPECT_EQ(player().ranks.size(), 30u);
    EXPECT_TRUE(player().heroes.empty());
    profile().gold = 77;
    saveEverything();
    expectError("missing asset");
    expectError("has no template");

    package = BANNERFIELD_PACKAGE;
    // The whole package is back. An empty hero file left by the earlier save would now be read as
    // a game without heroes; as there is none, the eleven come from the template, and the gold
    // shows that the profile was saved all the same.
    startAtTitle();
    EXPECT_EQ(profile().gold, 77);
    EXPECT_EQ(player().heroes.size(), 11u);
}

TEST_F(SaveFilesTest, TheGameStartsWhenNothingCanBeWritten) {
    {
        // Covers the start alone. What the game holds afterwards was loaded although none of its
        // files could be made.
        const FullDisk full;
        startAtTitle();
    }
    EXPECT_EQ(profile().gold, 10'000);
    EXPECT_EQ(player().heroes.find(1)->countwar, 2);
    for (const std::string_view file : saveFile::all)
        expectError(file);
}

TEST_F(SaveFilesTest, ProfilesAreSavedByIdWhateverTheirOrder) {
    // Id 9 comes before id 2 and appears twice, so neither the position nor the last match may
    // decide which record is meant.
    writeFile(saveFile::profiles,
              R"(<at><a id="9" lv="0" exp="120" gold="1"/><a id="2" gold="2"/><a id="9" gold="3"/></at>)");
    startAtTitle();
    expectError("repeated id 9");
    // The first record with id 9 is used. Its level 0 becomes 1, its 120 exp becomes 0, and the
    // missing vuotaiid becomes 1.
    EXPECT_EQ(std::tie(profile().id, profile().lv, profile().exp, profile().vuotaiid), std::tuple(9, 1, 0, 1));
    // The names of the record files end in the id of the profile in use, here 9.
    EXPECT_TRUE(fs::exists(pathOf("\\bannerfield4hero_9.xml")));

    profile().gold = 50;
    saves::writeProfiles(player());
    // The first record is rewritten in its place with the corrected values, while the record of id
    // 2 and the second one of id 9 stay as they were, in the same order.
    EXPECT_THAT(readFile(saveFile::profiles), HasSubstr("<a id=\"9\" lv=\"1\" exp=\"0\" gold=\"50\" />\n"
                                                        "\t<a id=\"2\" gold=\"2\" />\n\t<a id=\"9\" gold=\"3\" />"));
}

TEST_F(SaveFilesTest, RecordsWithoutPicturesAreSkippedButStayInTheirFiles) {
    for (const auto& [file, lastId] :
         {std::pair{saveFile::heroes, 11}, {saveFile::items, 12}, {saveFile::houses, 5}, {saveFile::collects, 12}}) {
        // One past the last id that the game knows, with values that no record should have. It
        // follows id 0 directly, so both fall into one run of two, and the last id after them is
        // loaded.
        const std::string stranger = "<a id=\"" + std::to_string(lastId + 1) + "\" count=\"-3\" lv=\"x\" />";
        writeFile(file, "<at><a id=\"0\"/>" + stranger + "<a id=\"" + std::to_string(lastId) + "\"/></at>");
        startAtTitle();
        EXPECT_THAT(errors, ElementsAre(fmt::format(
                                "{}: skipped 2 records in a row with unknown or repeated ids, from id 0 to id {}", file,
                                lastId + 1)));
        errors.clear();
        saveEverything();
        EXPECT_THAT(readFile(file), HasSubstr(stranger));
        // Removed so that the next round's start reports its own file alone.
        fs::remove(pathOf(file));
    }
}

TEST_F(SaveFilesTest, TheTrainingQueueKeepsItsFirstFiveSoundEntries) {
    // The first three are unsound: no cards, a hero that does not exist, and a negative count,
    // which the log shows as 0. The next five fill the queue, and the entry of 6 cards for hero 7
    // finds no room, which makes two separate lines.
    writeFile(saveFile::training, R"(<at><a id="1" count="0"/><a id="12" count="1"/><a id="2" count="-1"/>
        <a id="3" count="1"/><a id="4" count="2"/><a id="3" count="3"/><a id="5" count="4"/><a id="6" count="5"/>
        <a id="7" count="6"/></at>)");
    startAtTitle();
    EXPECT_THAT(errors,
                ElementsAre(HasSubstr("skipped 3 entries in a row, from 0 cards of hero 1 to 0 cards of hero 2"),
                            HasSubstr("skipped an entry of 6 cards of hero 7")));
    expectError(saveFile::training);
    EXPECT_THAT(queue(), ElementsAre(Pair(3, 1), Pair(4, 2), Pair(3, 3), Pair(5, 4), Pair(6, 5)));

    // With hero 4 as the only record, the entries for heroes 3, 5 and 6 have no owner and are
    // dropped, leaving (4, 2).
    writeFile(saveFile::heroes, R"(<at><a id="4"/></at>)");
    startAtTitle();
    expectError(saveFile::training);
    expectError("skipped an entry of the missing hero");
    EXPECT_THAT(queue(), ElementsAre(Pair(4, 2)));
}

TEST_F(SaveFilesTest, ExtremeNumbersAreBroughtWithinWhatTheGameCanComputeAndShow) {
    const auto within = [](std::int64_t least, std::int64_t most) {
        return testing::AllOf(testing::Ge(least), testing::Le(most));
    };
    const auto fitsAnInt = within(0, std::numeric_limits<int>::max());
    using Wide = std::int64_t;

    startAtTitle();
    // A number too large even for 64 bits, the two ends of a signed 32-bit int, and the commonest
    // negative.
    for (const char* number : {"99999999999999999999", "2147483647", "-2147483648", "-1"}) {
        SCOPED_TRACE(number);
        setAllNumbers(number);
        // This and the status below are written after setAllNumbers, which would overwrite them.
        // The entry also has to survive loading, as a check below reads the first one of the
        // queue.
        writeFile(saveFile::training, R"(<at><a id="1" count="2147483647"/></at>)");
        editSave(saveFile::heroes, 1, "status", "1");
        startAtTitle();

        EXPECT_THAT(profile().lv, within(1, highestLevel));
        EXPECT_THAT(profile().vip, within(0, highestVip));
        EXPECT_THAT((std::array{profile().money, profile().gold, profile().exp, profile().countnap, profile().lc}),
                    Each(within(0, largestAmount)));
        // The products here are computed in 64 bits, so one that is too large for an int shows as
        // such. In plain int the overflow would be undefined and could pass unnoticed.
        EXPECT_THAT(Wide{profile().vuotaiid} * 15 * 200, fitsAnInt);
        // The time may lie in the past, which counts as nothing left to wait.
        EXPECT_THAT(std::max(Wide{profile().shoptime} - now(), Wide{0}), within(0, largestAmount));
        ASSERT_EQ(player().heroes.size(), 11u);
        for (const auto& hero : player().heroes) {
            EXPECT_THAT(hero->star, within(0, highestGrade));
            EXPECT_THAT(hero->status, within(0, teamSlotCount));
            EXPECT_THAT(hero->count, within(0, largestAmount));
            EXPECT_THAT(Wide{hero->countwar} * hero->lcUnit, fitsAnInt);
            // This bounds it1 by its square: 3276 gives 2'147'091'400, which still fits, while
            // 3277 gives 2'148'402'200, which does not.
            EXPECT_THAT(Wide{hero->it1} * (hero->it1 + 1) * 200 + 1000, fitsAnInt);
            EXPECT_THAT(Wide{attackOf(*hero)} * 8 * 2 * 100, fitsAnInt);
            EXPECT_THAT(Wide{healthOf(*hero)} * 100, within(1, std::numeric_limits<int>::max()));
            EXPECT_THAT(Wide{hero->upc8} * 30 * queue().at(0).second * trainingQueueLength, fitsAnInt);
        }
        for (const auto& item : player().items) {
            EXPECT_THAT(Wide{item->pricem} * item->countshop, fitsAnInt);
            EXPECT_THAT(item->effectValue, within(0, 100));
            EXPECT_THAT(item->type, within(0, 5));
        }
        for (const auto& house : player().houses)
            EXPECT_THAT(house->lv, within(0, highestLevel));
        for (const auto& quest : player().quests)
            EXPECT_THAT((std::array{quest->it1, quest->it2}), Each(0));
        for (const auto& world : player().worlds)
            EXPECT_THAT(world->it, Each(0));
        for (const auto& row : player().ranks)
            EXPECT_THAT(row->hero, Each(within(0, 11)));
    }
}

TEST_F(SaveFilesTest, AnOverLongTextIsCutBetweenLetters) {
    startAtTitle();
    // The last letter takes three bytes in UTF-8, bytes 38 to 40. The limit falls among them, so
    // the whole letter goes and 37 bytes stay.
    editSave(saveFile::profiles, 1, "name", std::string(37, 'a') + "ệ");
    // Here the same letter ends at byte 29 and is kept, while the first b after it is cut off, so
    // a letter that just fits is not lost.
    editSave(saveFile::heroes, 1, "nameen", std::string(26, 'a') + "ệ" + std::string(5000, 'b'));
    startAtTitle();
    EXPECT_EQ(profile().name, std::string(37, 'a'));
    EXPECT_EQ(player().heroes.find(1)->name, std::string(26, 'a') + "ệ");
}

TEST_F(SaveFilesTest, AdvertisementsStayOffAfterTheirPurchaseOrAnyTopUp) {
    // From before the purchase was kept. Of several elements, the last one counts.
    writeFile(saveFile::settings, R"(<at><a sound="1"/><a sound="0" soundeff="yes"/></at>)");
    startAtTitle();
    // The effects' "yes" counts as on, and the 0 of the second element turns the music off
    // although the first had 1. Nothing in these settings tells of a purchase, so advertisements
    // are on.
    EXPECT_TRUE(player().adsFlag && player().soundeff && !player().sound);

    editSave(saveFile::profiles, 1, "countnap", "1");
    startAtTitle();
    EXPECT_FALSE(player().adsFlag);

    // Taken back, so that the last start depends on the purchase kept in the settings alone.
    editSave(saveFile::profiles, 1, "countnap", "0");
    player().adsOff = true;
    saves::writeConfig(player());
    startAtTitle();
    EXPECT_FALSE(player().adsFlag);
}

} // namespace
