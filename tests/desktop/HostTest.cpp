#include "desktop/DesktopHost.h"
#include "desktop/Folders.h"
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

// What the real program said on its standard error, and how it ended, when it was started with no display.
struct Outcome {
    std::string said;
    int status;
};

Outcome runWithoutDisplay(const GameDriver& home) {
    const std::string command = "cd / && env -i XDG_DATA_HOME='" + home.folder() + "' '" BANNERFIELD_PROGRAM "' 2>&1";
    std::FILE* program = popen(command.c_str(), "r");
    std::string said(1000, ' ');
    said.resize(std::fread(said.data(), 1, said.size(), program));
    return {said, pclose(program)};
}

bool failed(int status) {
    return WIFEXITED(status) && WEXITSTATUS(status) == EXIT_FAILURE;
}

TEST(Program, WithoutADisplayItSaysSoInOneLineAndFails) {
    const GameDriver home;
    const auto [said, status] = runWithoutDisplay(home);
    EXPECT_TRUE(failed(status));
    EXPECT_THAT(said, testing::MatchesRegex("error: Bannerfield needs a display[^\n]*\n"));
    EXPECT_EQ(home.readFile("bannerfield/bannerfield.log"), said);
}

TEST(Program, ALogThatCannotBeWrittenSaysWhy) {
    const GameDriver home;
    std::filesystem::create_directories(home.folder() + "/bannerfield/bannerfield.log");
    const auto [said, status] = runWithoutDisplay(home);
    EXPECT_TRUE(failed(status));
    EXPECT_THAT(said, testing::MatchesRegex("error: cannot write [^\n]*/bannerfield.log: Is a directory\n"
                                            "error: Bannerfield needs a display[^\n]*\n"));
}

// Neither its log nor any save of the first is touched, and the box that says so too cannot hang without a display.
TEST(Program, ASecondGameOnTheSameSavesSaysSoAndTouchesNothing) {
    const GameDriver home;
    const std::filesystem::path saves = home.folder() + "/bannerfield";
    std::filesystem::create_directory(saves);
    for (const std::string_view name : {std::string_view("bannerfield.log"), saveFile::settings, saveFile::profiles})
        home.writeFile(fmt::format("bannerfield/{}", name), fmt::format("the first game's {}", name));
    const auto snapshot = [&] {
        std::map<std::string, std::pair<std::string, std::filesystem::file_time_type>> files;
        for (const auto& entry : std::filesystem::directory_iterator(saves)) {
            const std::string name = entry.path().filename();
            files[name] = {home.readFile("bannerfield/" + name), entry.last_write_time()};
        }
        return files;
    };
    const auto before = snapshot();

    const desktop::FolderLock first(saves);
    ASSERT_FALSE(first.isHeldElsewhere());
    const auto [said, status] = runWithoutDisplay(home);
    EXPECT_TRUE(failed(status));
    EXPECT_EQ(said, "error: Bannerfield is already running\n");
    EXPECT_EQ(snapshot(), before);
}

} // namespace
