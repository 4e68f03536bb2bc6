// The whole game against a disk that lets it down: kills while it saves, damaged files, and writes that fail.
#include "Soundness.h"

#include "battle/OpenOver.h"
#include "shell/state/Rules.h"
#include "support/FullDisk.h"

#include <gmock/gmock.h>
#include <pugixml.hpp>

#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <filesystem>
#include <map>
#include <ranges>
#include <variant>

namespace {

using testing::AllOf, testing::AnyOf, testing::Contains, testing::Each, testing::HasSubstr, testing::IsEmpty;

using Folder = std::map<std::string, std::string>; // contents by name

// Runs `work` in a copy of this process and kills that as it enters or leaves a system call for the nth time: files
// change at no other moments. Gives how many such moments it lived to see.
int killAtMoment(int n, const std::function<void()>& work) {
    // The child asks to be traced and stops itself, which is moment 0, before any work. The parent
    // then lets it run from one system call stop to the next and counts. A negative n matches no
    // moment, so the work runs to its end and the result is the number of stops. A child killed at
    // moment n gives n + 1, as the next wait reports its end. A failed fork gives 0.
    const pid_t child = fork();
    if (child == 0) {
        if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) == 0 && raise(SIGSTOP) == 0)
            work();
        // Ends the copy without the exit handlers and unwritten output it has inherited from the
        // test process.
        _exit(0);
    }
    int status = 0;
    for (int moment = 0; child > 0; ++moment) {
        if (waitpid(child, &status, 0) != child || !WIFSTOPPED(status))
            return moment;
        if (moment == n || ptrace(PTRACE_SYSCALL, child, nullptr, nullptr) != 0)
            kill(child, SIGKILL);
    }
    return 0;
}

std::ptrdiff_t recordsIn(const std::string& content) {
    pugi::xml_document document;
    // The -1 tells a file that does not parse from one that parses but holds no records, which
    // gives 0.
    return document.load_string(content.c_str()) ? std::ranges::distance(document.child("at").children("a")) : -1;
}

class BadSaves : public testing::Test, public WatchedGame {
protected:
    // A picture, or how its name begins; or a caption.
    using Press = std::variant<std::string_view, Text>;

    void SetUp() override {
        makeSaves();
        makeRich();
        setInAll(saveFile::profiles, "countnap", 300);
        setInAll(saveFile::profiles, "timereceive", static_cast<int>(now()) + 3600);
        for (const char* offer : {"isshop", "countshop"})
            setInAll(saveFile::items, offer, 1);
        setInAll(saveFile::quests, "isok", 1);
        // This must follow the line above, which would set the value back to 1.
        editSave(saveFile::quests, 4, "isok", "0");
        writeFile(saveFile::training, R"(<at><a id="2" count="1"/></at>)");
    }

    // It takes in whatever lies in the folder, so comparing two results also reveals files that
    // were added or left behind.
    Folder files() const {
        Folder found;
        for (const auto& entry : std::filesystem::directory_iterator(folder()))
            found[entry.path().filename()] = readFile(entry.path().filename().string());
        return found;
    }

    // Presses the topmost button of that look that can be pressed, if there is one.
    bool tryPress(const Press& look) {
        // A picture matches by its beginning, so "mvitem" also fits "mvitemvong". A caption must
        // equal one of the button's texts in full.
        const auto fits = [&](const Button* candidate) {
            const auto* frame = std::get_if<std::string_view>(&look);
            return frame ? candidate->frameName().starts_with(*frame)
                         : std::ranges::count(texts(candidate), text(std::get<Text>(look))) > 0;
        };
        const std::vector<Button*> buttons = all<Button>();
        for (const Button* candidate : buttons | std::views::reverse) {
            if (fits(candidate) && canPress(*candidate)) {
                click(*candidate);
                settle(); // for a shop that is due to restock
                check();
                draw();
                // The click may have replaced the screen and its buttons, so the list is not used
                // any further.
                return true;
            }
        }
        return false;
    }

    // Opens every screen and does its business there, as far as the records allow.
    void tour() {
        using enum Text;
        // An errand starts at the hub and is broken off at the first button that cannot be
        // pressed: {"btoption8.png", Buy, Buy} ends after one Buy if there is nothing more to buy.
        // That alone is no failure, as a damaged file may leave nothing to press; unseen() tells
        // afterwards which screens were missed.
        static const std::vector<std::vector<Press>> errands{
            {"btlanguge0.png", "btlanguge1_dis.png"},
            {"btoption3.png", "mvitem", "btadd.png", Upgrade},
            {"btoption4.png", "mvitemvong", TakeToBattle},
            {"btoption6.png", RecruitTen, RevealAll},
            {"btoption8.png", Buy, Buy},
            {"btoption9.png", Receive},
            {"btoption10.png", ClaimSet},
            {"btoption11.png", Power},
            {"btoption12.png"},
            {"btoption13.png", "mvitem", FinishNow, Confirm},
            {"btoption16.png", Enter, Upgrade, FinishNow, Confirm},
            {"btoption0.png", Receive},
            {"btoption0.png", ScratchCard, TopUp},
            {"close.png", ChangeName},
            {"btoption1.png", "star_"},
        };
        launch();
        check();
        waitFor(Screen::Title);
        settle();
        check();
        for (const std::vector<Press>& errand : errands) {
            for (const Press& look : errand) {
                if (!tryPress(look))
                    break;
            }
            returnToHub();
        }
        tap({635, 455});
        settle();
        tryPress(CaveTen);
        returnToHub();
        fight();
        returnToHub();
        quit();
    }

    void fight() {
        // Not by way of the map, which may have no world on it.
        player().selectedId = 1;
        root().addModel(Screen::BattleLoading, loadBattle);
        root().removeModel(Screen::Hub);
        check();
        waitFor(Screen::Battle);
        // Unlike in an errand, a missing button does not keep the later ones from being tried.
        for (const Press look : {Press("btcontrolview2.png"), {"close.png"}, {Text::Continue}, {"close.png"}})
            tryPress(look);
        tryPress(Text::Continue);
        // Long enough for blows to fall.
        player().playTime = 30;
        // The fixed seed repeats the same choices in each run. The loop ends when OpenOver
        // appears, or after 40 rounds if it does not.
        engine::Random choice(engine::Random::seeded(1));
        for (int second = 0; second < 40 && !find<OpenOver>(); ++second) {
            playCard(choice);
            wait(1);
            check();
        }
        draw();
    }

    std::set<std::string> unseen() const {
        // Begins with the names of all screens and strikes out those in seen, so an empty result
        // means that every one has appeared.
        std::set<std::string> names = everyScreen();
        std::erase_if(names, [this](const std::string& name) { return seen.contains(name); });
        return names;
    }
};

TEST_F(BadSaves, AKillAtAnyMomentLeavesEachFileOldOrNew) {
    startAtTitle();
    player().sound = false;
    // These values are changed in memory so that new files can be told from old ones. Each child
    // forked later inherits the changes, so they all try to save the same contents.
    for (int* amount : {&profile().gold, &player().heroes.find(1)->count, &player().items.find(1)->count,
                        &player().houses.find(1)->lv, &player().collects.find(1)->count,
                        &player().heroReceives.front()->count, &player().ranks.front()->cup})
        ++*amount;
    player().quests.find(1)->isget = true;
    const auto saveAll = [this] {
        for (const auto save : {&GameControl::saveConfig, &GameControl::saveData, &GameControl::saveHeroOpen,
                                &GameControl::saveItemOpen, &GameControl::saveArchiOpen, &GameControl::saveHouseOpen,
                                &GameControl::saveCollectOpen, &GameControl::saveRank, &GameControl::saveHeroReceive})
            (root().*save)();
    };
    const Folder before = files();
    // This run is not killed: it counts the moments and leaves the finished files for after. A
    // child that may not be traced exits without saving, which the assertion below catches.
    const int moments = killAtMoment(-1, saveAll);
    const Folder after = files();
    ASSERT_NE(before, after) << "nothing was saved: is tracing forbidden here?";

    engine::Random choice(engine::Random::seeded(1));
    int halfDone = 0;
    for (int kill = 0; kill < 200; ++kill) {
        // Whatever else the last kill has left lying about stays.
        for (const auto& [name, content] : before)
            writeFile(name, content);
        const int moment = choice.below(moments - 1);
        killAtMoment(moment, saveAll);
        Folder left;
        // The assignment fills left while the check runs. A file must be wholly old or wholly new,
        // but one kill may leave some of each kind.
        for (const auto& [name, content] : before)
            ASSERT_THAT(left[name] = readFile(name), AnyOf(content, after.at(name))) << name << " at " << moment;
        // Counts the kills after which the files match neither the old set nor the new one. If
        // most fell before the first save or after the last, the check above would prove little.
        halfDone += left != before && left != after;
    }
    EXPECT_GT(halfDone, 100);

    startAtHub();
    saveAll();
    checkSaves();
    EXPECT_THAT(errors, IsEmpty());
    // Whatever the kills left behind has to be gone once the game has started and saved again.
    EXPECT_EQ(files().size(), before.size());
}

TEST_F(BadSaves, AFullDiskIsLoggedAndLeavesEveryFileAsItWas) {
    const Folder before = files();
    {
        const FullDisk full;
        tour();
    }
    EXPECT_THAT(unseen(), IsEmpty());
    EXPECT_EQ(files(), before);
    EXPECT_THAT(errors, Each(HasSubstr("cannot write")));
    for (const std::string_view file : saveFile::all) {
        if (file != saveFile::ranks && file != saveFile::worlds) { // which play does not change
            // Shows that play did try to write this file, and not merely that no other kind of
            // error occurred.
            EXPECT_THAT(errors, Contains(HasSubstr(std::string(file))));
        }
    }
}

TEST_F(BadSaves, AFirstStartOnAFullDiskCanBePlayedAndLeavesNothingBehind) {
    for (const std::string_view file : saveFile::all)
        std::filesystem::remove(std::filesystem::path(folder()) / file);
    {
        const FullDisk full;
        tour();
    }
    EXPECT_THAT(seen, Contains("OpenOver"));
    EXPECT_THAT(files(), IsEmpty());
    // Each alone would also accept an empty list, so the test asks for at least one error too.
    EXPECT_THAT(errors, AllOf(testing::Not(IsEmpty()), Each(HasSubstr("cannot write"))));
}

struct Damage {
    const char* name;
    // A plain function pointer takes only lambdas without captures, so a damage depends on nothing
    // but the content it is given.
    std::string (*apply)(const std::string& content);
    // True if the file still parses, so that its number of records must survive the tour. If
    // false, the failure must be logged and the damaged bytes kept.
    bool canBeRead = false;

    friend void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }
};

// The index is a template argument because apply, a function pointer, could not carry it as a
// captured value.
template <std::size_t which>
std::string allExtreme(const std::string& content) {
    return withNumbers(content, [](std::string_view) { return extremeNumbers[which]; });
}

// "CutShort" keeps two thirds, so 200 of 300 bytes. "Oversized" adds as many blanks as a file may
// be long, so it exceeds that limit by its old length while its XML stays well formed.
const Damage damages[] = {
    {"Empty", [](const std::string&) { return std::string(); }},
    {"CutShort", [](const std::string& content) { return content.substr(0, content.size() * 2 / 3); }},
    {"Garbage",
     [](const std::string& content) {
         std::string noise = content;
         std::ranges::generate(noise, engine::Random::seeded(1));
         return noise;
     }},
    // What a save once multiplied by writing each level back with one more tab.
    {"Deep",
     [](const std::string& content) {
         constexpr int levels = 20'000;
         std::string deep = content;
         std::string nest;
         for (int level = 0; level < levels; ++level)
             nest += "<b>";
         for (int level = 0; level < levels; ++level)
             nest += "</b>";
         // The nest goes in directly behind the opening "at" tag, in front of the records. The
         // result is well formed, yet it counts as unreadable because of its 20,000 levels.
         return deep.insert(deep.find('>', deep.find("<at")) + 1, nest);
     }},
    {"Oversized",
     [](const std::string& content) { return content + std::string(engine::Files::largestWritable, ' '); }},
    {"Highest", allExtreme<0>, true},
    {"Lowest", allExtreme<1>, true},
};

// The popups that are about one record, which a file without records leaves no way into.
std::set<std::string> popupsThatNeed(std::string_view file) {
    if (file == saveFile::heroes)
        return {"ListHeroGo", "DialogItemGet"};
    if (file == saveFile::items)
        return {"ItemOpenView", "ShopViewGo", "DialogSuccess"};
    if (file == saveFile::quests)
        return {"DialogSuccess"};
    if (file == saveFile::houses)
        return {"OpenHouseGo"};
    if (file == saveFile::worlds)
        return {"WorldViewGo"};
    return {};
}

class DamagedSave : public BadSaves, public testing::WithParamInterface<std::tuple<std::string_view, Damage>> {};

TEST_P(DamagedSave, IsLoggedAndKeptWhileEveryScreenOpens) {
    const std::string file(std::get<0>(GetParam()));
    const Damage& damage = std::get<1>(GetParam());
    const Folder before = files();
    const std::string damaged = damage.apply(before.at(file));
    writeFile(file, damaged);

    tour();

    std::set<std::string> excused = popupsThatNeed(file);
    if (file == saveFile::profiles) // the code may count as redeemed, and there may be nothing to pay with
        excused = {"OpenGiftcode", "OpenHeroReceive", "DialogSuccess"};
    // The excused popups may open or not, as not every damage to a file closes the way to them.
    // Any other screen that is missed fails the test.
    EXPECT_THAT(unseen(), testing::IsSubsetOf(excused));
    for (const auto& [name, content] : before) {
        if (name != saveFile::training && (name != file || damage.canBeRead)) {
            // Records are counted, not compared, because the tour changes their values as it buys
            // and claims. None may be lost or doubled, though.
            EXPECT_EQ(recordsIn(readFile(name)), recordsIn(content)) << name;
        }
    }
    if (!damage.canBeRead) {
        const bool isSetAside = file == saveFile::profiles || file == saveFile::settings;
        // Damaged profiles and settings must be found under a second name ending in ".damaged".
        // The other files must still hold the damaged bytes under their own names, so no save
        // during the tour may overwrite them.
        EXPECT_EQ(readFile(isSetAside ? file + ".damaged" : file), damaged);
        EXPECT_THAT(errors,
                    Contains(AllOf(AnyOf(HasSubstr("cannot parse"), HasSubstr("cannot read")), HasSubstr(file))));
    }
    if (!damage.canBeRead && file == saveFile::heroes) {
        // The training file is left out of the count above, but when the heroes cannot be read it
        // must stay the same to the byte.
        EXPECT_EQ(readFile(saveFile::training), before.at(std::string(saveFile::training)));
    }
    EXPECT_THAT(errors, Each(AnyOf(HasSubstr(file), HasSubstr("training queue"))));
}

std::string caseName(const testing::TestParamInfo<DamagedSave::ParamType>& info) {
    std::string_view table = std::get<0>(info.param);
    // Drops everything up to the first '4'; with none, find gives npos, which plus 1 is 0, and
    // nothing is dropped. What follows is cut at the first '_' or '.', so a file "ab4cd_ef.xml"
    // with the damage "Empty" would give "cdEmpty". The test framework needs such plain names, and
    // a different one for each case.
    table.remove_prefix(table.find('4') + 1);
    return std::string(table.substr(0, table.find_first_of("_."))) + std::get<1>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(EachFile, DamagedSave,
                         testing::Combine(testing::ValuesIn(saveFile::all), testing::ValuesIn(damages)), caseName);

} // namespace
