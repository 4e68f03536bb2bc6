#include "support/RealGame.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <tuple>

namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

TEST(ReleaseBuild, PlaysFromLaunchToABattleAndOutAgainWithTheMouse) {
    const VirtualDesktop desktop;
    RealGame game(desktop);
    game.awaitTitle();
    game.enterHub();
    game.enterBattle();
    game.deployHero();
    EXPECT_GT(desktop.coloursOnScreen(), 5000);

    game.leaveBattle();
    game.leaveHub();
    game.click({754, 470}, "desktop host: addExit");
    EXPECT_EQ(game.process.exitCode(), EXIT_SUCCESS);
    EXPECT_THAT(game.log(), Not(HasSubstr("error: ")));
    EXPECT_THAT(desktop.readFile(fmt::format("bannerfield/{}", saveFile::profiles)), HasSubstr("<a "));
}

TEST(ReleaseBuild, TakesTheFirstClickAfterBeingHiddenWithTheButtonHeld) {
    const VirtualDesktop desktop;
    RealGame game(desktop);
    game.awaitTitle();
    // Each call of xdotool is carried out before the next begins.
    const std::string window = "search --name ^Bannerfield$ ";
    desktop.input(desktop.pointAt({100, 250}) + " mousedown 1");
    desktop.input(window + "windowunmap --sync");
    desktop.input("mouseup 1");
    desktop.input(window + "windowmap --sync");

    desktop.input(desktop.pointAt({754, 470}) + " click 1");
    game.await("desktop host: addExit");
}

// The store's first package, and the buttons of the box that a test purchase asks in.
constexpr Vec2 store{750, 380};
constexpr Vec2 firstPackage{150, 277};
constexpr Vec2 confirm{337, 157};
constexpr Vec2 cancel{472, 157};
// Where the store says what the next VIP level needs.
constexpr engine::Rect neededLabel{590, 268, 710, 288};

TEST(ReleaseBuild, KeepsDrawingAndAnsweringWhileATestPurchaseAsks) {
    const VirtualDesktop desktop;
    RealGame game(desktop);
    game.awaitTitle();
    game.enterHub();
    game.click(store, "---hd 3--");
    game.click(firstPackage, "desktop host: addBuy");
    const std::vector<std::uint32_t> asked = desktop.screenshot();
    EXPECT_TRUE(waitUntil([&] { return desktop.screenshot() != asked; }));
    game.click(cancel, "desktop host: the box is closed");
    game.click(firstPackage, "desktop host: addBuy");
    game.click(confirm, "vl rechage = 1");
    game.await("desktop host: the box is closed");
    const std::string credited = game.log();
    EXPECT_EQ(credited.find("vl rechage"), credited.rfind("vl rechage")) << "credited more than once";
    EXPECT_THAT(desktop.readFile(fmt::format("bannerfield/{}", saveFile::profiles)), HasSubstr("money=\"400\""));

    // The open store shows a purchase at once: with the second one the next level is due, and says so in green.
    EXPECT_TRUE(waitUntil([&] { return desktop.shows(colors::red, neededLabel); }));
    game.click(firstPackage, "desktop host: addBuy");
    game.click(confirm, "vl rechage = 1");
    EXPECT_TRUE(waitUntil([&] { return desktop.shows(colors::green, neededLabel); }));

    // An end that the window or the system asks for comes through while the box is open.
    game.click(firstPackage, "desktop host: addBuy");
    game.process.signal(SIGTERM);
    EXPECT_EQ(game.process.exitCode(), EXIT_SUCCESS);
    EXPECT_THAT(game.log(), Not(HasSubstr("error: ")));
    EXPECT_THAT(game.standardError(), IsEmpty());
}

TEST(ReleaseBuild, SaysSoWhenItsDisplayGoesAway) {
    const VirtualDesktop desktop;
    RealGame game(desktop);
    game.awaitTitle();
    desktop.killServer();
    EXPECT_NE(game.process.exitCode(), EXIT_SUCCESS);
    const std::string line = "error: Bannerfield lost the connection to its display";
    EXPECT_THAT(game.standardError(), testing::StartsWith(line));
    EXPECT_THAT(game.log(), HasSubstr("\n" + line));
}

// The second has no display, so that its box, which says the same, cannot wait for a click.
TEST(ReleaseBuild, ASecondGameOnTheSameSavesSaysItIsAlreadyRunningAndTouchesNothing) {
    const VirtualDesktop desktop;
    RealGame game(desktop);
    game.awaitTitle();
    const std::filesystem::path saves = desktop.folder() + "/bannerfield";
    const auto saveFiles = [&] {
        std::map<std::string, std::string> contents;
        for (const auto& entry : std::filesystem::directory_iterator(saves)) {
            if (const std::string name = entry.path().filename(); name != "bannerfield.log")
                contents[name] = desktop.readFile("bannerfield/" + name);
        }
        return contents;
    };
    const auto startSecond = [&] {
        const auto before = saveFiles();
        const std::string logBefore = game.log();
        Process second(
            {"sh", "-c", fmt::format("exec env -i XDG_DATA_HOME='{}' '{}' 2>&1", desktop.folder(), releaseProgram())},
            desktop.folder() + "/said");
        EXPECT_EQ(second.exitCode(), EXIT_FAILURE);
        EXPECT_EQ(desktop.readFile("said"), "error: Bannerfield is already running\n");
        EXPECT_EQ(saveFiles(), before);
        EXPECT_THAT(game.log(), testing::StartsWith(logBefore));
    };
    startSecond();

    // The player removes the folder, and the title's music switch saves the settings, which makes it again. The log
    // goes on in the new folder from then on.
    std::filesystem::remove_all(saves);
    const auto madeAgain = [&] { return game.log().find(fmt::format("made {} again", saves.string())) == 0; };
    ASSERT_TRUE(waitUntil([&] {
        desktop.input(desktop.pointAt({760, 380}) + " click 1");
        return waitUntil(madeAgain, 600ms);
    }));
    startSecond();

    game.process.signal(SIGTERM);
    EXPECT_EQ(game.process.exitCode(), EXIT_SUCCESS);
    EXPECT_THAT(game.log(), Not(HasSubstr("error: ")));
}

// Neither may make the log overwrite another file or wait for a reader, before a window has even opened.
TEST(ReleaseBuild, ALogThatIsALinkAPipeOrASecondNameIsReplacedByAFileOfItsOwn) {
    const VirtualDesktop desktop;
    const std::filesystem::path notes = desktop.folder() + "/notes";
    const std::filesystem::path log = desktop.folder() + "/bannerfield/bannerfield.log";
    std::filesystem::create_directory(log.parent_path());
    std::ofstream(notes) << "the player's own notes";
    const std::tuple<const char*, std::function<void()>, const char*> cases[]{
        {"a link", [&] { std::filesystem::create_symlink(notes, log); }, "was not a regular file"},
        {"a pipe", [&] { ASSERT_EQ(mkfifo(log.c_str(), S_IRUSR | S_IWUSR), 0); }, "was not a regular file"},
        {"a second name", [&] { std::filesystem::create_hard_link(notes, log); }, "was a file with other names too"},
    };
    for (const auto& [what, plant, why] : cases) {
        SCOPED_TRACE(what);
        std::filesystem::remove(log);
        plant();
        RealGame game(desktop);
        // Reading a pipe could wait for ever.
        ASSERT_TRUE(
            waitUntil([&] { return std::filesystem::is_regular_file(std::filesystem::symlink_status(log)); }, 20s));
        game.awaitTitle();
        const std::string replaced = fmt::format("error: replaced {}, which {}\n", log.string(), why);
        EXPECT_THAT(game.log(), testing::StartsWith(replaced));
        EXPECT_EQ(game.standardError(), replaced);
        EXPECT_EQ(desktop.readFile("notes"), "the player's own notes");
        EXPECT_EQ(std::filesystem::hard_link_count(log), 1);
        game.process.signal(SIGTERM);
        EXPECT_EQ(game.process.exitCode(), EXIT_SUCCESS);
    }
}

} // namespace
