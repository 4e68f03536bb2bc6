// The whole game, played by the bot from the first start to the last world.
#include "support/CampaignBot.h"
#include "support/GameTest.h"

namespace {

// Plays one campaign with a bot through rising stages and restarts the game after each of them.
// The player's records are written out as text before and after the restart, and the two texts
// must be equal. The bot carries on from the reloaded game, so each stretch builds on what was
// saved. At the end the test looks at the defeats, the barracks and the calls made to the host.
class Journey : public GameTest {
protected:
    // All that the player has earned, a line for each record.
    std::string fortune() const {
        const CharObject& me = profile();
        std::string lines = fmt::format("stage {} level {}+{} gold {} jade {} power {}\n", me.vuotaiid, me.lv, me.exp,
                                        me.gold, me.money, me.lc);
        // The two counts stay apart, so 3+1 turning into 4+0 shows as a difference although the
        // sum is the same.
        for (const auto& hero : player().heroes)
            lines += fmt::format("hero {}: {}+{} in slot {}, level {}+{}, gear {} {} {} {}\n", hero->id, hero->count,
                                 hero->countwar, hero->status, hero->lv, hero->exp, hero->it1, hero->it2, hero->it3,
                                 hero->it4);
        for (const auto& item : player().items)
            lines += fmt::format("item {}: {}+{} in slot {}\n", item->id, item->count, item->countwar, item->status);
        for (const auto& house : player().houses)
            lines += fmt::format("building {}: level {}, rising {}\n", house->id, house->lv, house->isup);
        for (const auto& quest : player().quests)
            lines += fmt::format("quest {}: done {}, claimed {}\n", quest->id, quest->isok, quest->isget);
        for (const auto& piece : player().collects)
            lines += fmt::format("piece {}: {}\n", piece->id, piece->count);
        for (const auto& entry : player().heroReceives)
            lines += fmt::format("training {}: {}\n", entry->id, entry->count);
        return lines;
    }
};

TEST_F(Journey, ReachesTheLastStageWithoutPayingAndLosesNothingToARestart) {
    keepsLog = false;
    startAtHub();
    CampaignBot bot(*this, Hands::newcomer());
    for (const int stage : {1, 5, 10, 15, 20, 25, 29}) {
        ASSERT_TRUE(bot.playUntilCleared(stage, 150)) << "stuck at\n" << fortune();
        // Has to be taken before the restart, as the records are read afresh at each call.
        const std::string before = fortune();
        startAtHub();
        ASSERT_EQ(fortune(), before);
    }
    EXPECT_GT(bot.lost, 0) << "the campaign puts up no fight";
    EXPECT_GT(player().buildingLevel(building::barracks), 1);
    // No call to the host may contain this text, so the campaign was won without a purchase.
    EXPECT_THAT(host.calls, Not(Contains(HasSubstr("addBuy"))));
}

} // namespace
