#include "support/RealGame.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <map>

namespace {

using testing::HasSubstr;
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
    const auto before = saveFiles();
    const std::string logBefore = game.log();

    Process second(
        {"sh", "-c", fmt::format("exec env -i XDG_DATA_HOME='{}' '{}' 2>&1", desktop.folder(), releaseProgram())},
        desktop.folder() + "/said");
    EXPECT_EQ(second.exitCode(), EXIT_FAILURE);
    EXPECT_EQ(desktop.readFile("said"), "error: Bannerfield is already running\n");
    EXPECT_EQ(saveFiles(), before);
    EXPECT_THAT(game.log(), testing::StartsWith(logBefore));

    game.click({754, 470}, "desktop host: addExit");
    EXPECT_EQ(game.process.exitCode(), EXIT_SUCCESS);
}

} // namespace
