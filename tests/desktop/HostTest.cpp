#include "desktop/DesktopHost.h"
#include "shell/host/InterfaceJNI.h"
#include "support/GameTest.h"

namespace {

class OnTheDesktop : public GameTest {
protected:
    OnTheDesktop() {
        startAtTitle();
        InterfaceJNI::setHost(&desktopHost);
    }

    std::vector<std::string> logOfNextStep() {
        log.clear();
        step();
        return log;
    }

    std::string question;
    std::function<void()> confirm;
    bool left = false;
    desktop::DesktopHost desktopHost{[this](std::string text, std::function<void()> onConfirmed) {
                                         question = std::move(text);
                                         confirm = std::move(onConfirmed);
                                     },
                                     [this] { left = true; }};
};

TEST_F(OnTheDesktop, PurchasesSharesAndInvitationsCountOnlyOnceConfirmed) {
    const std::tuple<std::function<void()>, std::string, std::string> cases[]{
        {[] { InterfaceJNI::addBuy(4); }, "nothing is charged", "vl rechage = 4"},
        {[] { InterfaceJNI::openDialogShare(0, 0, 3, 1); }, "nothing is sent", "vl facebook = 1"},
        {InterfaceJNI::openDialogInvite, "nothing is sent", "vl facebook = 2"},
    };
    for (const auto& [request, promise, result] : cases) {
        request();
        EXPECT_THAT(question, testing::AllOf(HasSubstr("test"), HasSubstr(promise)));
        EXPECT_THAT(logOfNextStep(), IsEmpty());
        confirm();
        EXPECT_THAT(logOfNextStep(), ElementsAre(result));
    }
}

TEST_F(OnTheDesktop, AdvertisementsAskNothingAndOnlyExitQuits) {
    for (const auto request : {InterfaceJNI::addAds, InterfaceJNI::showVideoAd, InterfaceJNI::starGame})
        request();
    EXPECT_EQ(question, "");
    EXPECT_FALSE(left);
    click("close.png");
    EXPECT_TRUE(left);
}

// The real program, with its standard error in place of its output.
TEST(Program, WithoutADisplayItSaysSoInOneLineAndFails) {
    const GameDriver home;
    const std::string command = "cd / && env -i XDG_DATA_HOME='" + home.folder() + "' '" BANNERFIELD_PROGRAM "' 2>&1";
    std::FILE* program = popen(command.c_str(), "r");
    std::string said(1000, ' ');
    said.resize(std::fread(said.data(), 1, said.size(), program));
    const int status = pclose(program);

    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == EXIT_FAILURE);
    EXPECT_THAT(said, testing::MatchesRegex("error: Bannerfield needs a display[^\n]*\n"));
    EXPECT_EQ(home.readFile("bannerfield/bannerfield.log"), said);
}

} // namespace
