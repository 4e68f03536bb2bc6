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
    game.click({754, 470}, "desktop host: exitGame");
    EXPECT_EQ(game.process.exitCode(), EXIT_SUCCESS);
    EXPECT_THAT(game.log(), Not(HasSubstr("error: ")));
    EXPECT_THAT(desktop.readFile(fmt::format("bannerfield/{}", saveFile::profiles)), HasSubstr("<a "));
}

} // namespace
