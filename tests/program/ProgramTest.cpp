#include "support/RealGame.h"

#include <gmock/gmock.h>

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

} // namespace
