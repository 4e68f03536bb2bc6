#include "desktop/DesktopHost.h"
#include "desktop/TestBox.h"
#include "hub/city.h"
#include "shell/host/InterfaceJNI.h"
#include "shell/host/StorePackages.h"
#include "support/GameTest.h"

#include <filesystem>

namespace {

using desktop::TestBox;

// Starts every test at the title with the desktop host ready but not yet in use. Quitting only
// sets a flag, so a test can see it and go on.
class OnTheDesktop : public GameTest {
protected:
    void SetUp() override { startAtTitle(); }

    void useDesktopHost() { InterfaceJNI::setHost(&desktopHost); }
    bool showsBox() const { return find<TestBox>() != nullptr; }
    // The one text of two lines.
    std::string question() const {
        for (std::string& line : texts(&the<TestBox>())) {
            if (line.find('\n') != std::string::npos)
                return line;
        }
        return {};
    }
    // Returns only the results reported because of this answer: older lines are cleared first, and
    // the game settles before the rest is filtered.
    std::vector<std::string> resultsOf(const std::function<void()>& answer) {
        log.clear();
        answer();
        settle();
        std::erase_if(log, [](const std::string& line) { return !line.starts_with("vl "); });
        return log;
    }
    void openStore() {
        startAtHub();
        useDesktopHost();
        click("btoption0.png");
    }
    void buy(int package) {
        for (const AppObject* cell : all<AppObject>()) {
            if (cell->button && cell->rowId == package)
                return click(*cell->button);
        }
        // Reached only if no cell of the store carries the package, since a click returns at once.
        FAIL() << "the store has no package " << package;
    }

    bool left = false;
    desktop::DesktopHost desktopHost{[this] { left = true; }};
};

TEST_F(OnTheDesktop, PurchasesSharesAndInvitationsCountOnlyOnceConfirmedInTheBox) {
    useDesktopHost();
    // Each case holds the request, the two texts its question must contain and the result expected
    // on confirming. A posted message reports the same result as a share.
    const std::tuple<std::function<void()>, Text, Text, std::string> cases[]{
        {[] { InterfaceJNI::addBuy(4); }, Text::TestPurchase, Text::TestBuyAfter, "vl rechage = 4"},
        {[] { InterfaceJNI::addBuy(adsOffPackage); }, Text::TestPurchase, Text::TestAdsOff, "vl rechage = 7"},
        {[] { InterfaceJNI::openDialogShare(0, 0, 3, 1); }, Text::TestShare, Text::TestCountIt, "vl facebook = 1"},
        {InterfaceJNI::openDialogInvite, Text::TestInvitation, Text::TestCountIt, "vl facebook = 2"},
        {InterfaceJNI::postMessageToFB, Text::TestShare, Text::TestCountIt, "vl facebook = 1"},
    };
    for (const auto& [request, promise, offer, result] : cases) {
        const auto ask = [&] {
            request();
            settle();
            EXPECT_THAT(question(), testing::AllOf(HasSubstr(text(promise)), HasSubstr(text(offer))));
        };
        // The game goes on while the box is open, and hears of the test only once it is confirmed.
        ask();
        wait(3);
        EXPECT_THAT(resultsOf([this] { click(Text::Confirm); }), ElementsAre(result));
        EXPECT_FALSE(showsBox());

        // Asked again each time, because every answer closes the box. Cancel and the back key must
        // both end it without a result.
        ask();
        EXPECT_THAT(resultsOf([this] { click(Text::Cancel); }), IsEmpty());
        ask();
        EXPECT_THAT(resultsOf([this] { back(); }), IsEmpty());
        EXPECT_FALSE(showsBox());
    }
    // The title's own answer to the Escape key is to leave the game.
    EXPECT_FALSE(left);
}

TEST_F(OnTheDesktop, TheBoxSpeaksThePlayersLanguage) {
    const std::pair<int, std::string> cases[]{
        {language::english, "Test purchase: nothing is charged.\nBuy the 10 dollar package?"},
        {language::vietnamese, "Giao dịch thử: không mất tiền thật.\nMua gói 10 đô?"},
    };
    for (const auto& [tongue, question] : cases) {
        chooseLanguage(tongue);
        openStore();
        buy(4);
        // The loop's own variable hides the method of the same name, so the method is reached
        // through this.
        EXPECT_EQ(this->question(), question);
        const std::string_view name = tongue == language::english ? "en" : "vi";
        screenshot(fmt::format("test-purchase-{}", name));

        // The timed share of the hub, which the hub's own question comes before.
        click(Text::Cancel);
        click("close.png");
        tap({50, 350});
        settle();
        click(Text::Confirm);
        EXPECT_THAT(this->question(), HasSubstr(text(Text::TestShare)));
        screenshot(fmt::format("test-share-{}", name));
    }
}

TEST_F(OnTheDesktop, NothingUnderTheBoxCanBeTouched) {
    openStore();
    buy(3);
    ASSERT_TRUE(showsBox());
    // The store's close button, another package, the header, the bare mask around the form.
    for (const Vec2 point : {Vec2{754, 454}, Vec2{650, 391}, Vec2{100, 200}, Vec2{400, 470}, Vec2{20, 20}})
        tap(point);
    settle();
    // A touch that came through to another package would have opened a second box, and one on the
    // close button would have closed the store.
    EXPECT_EQ(all<TestBox>().size(), 1u);
    EXPECT_TRUE(shows(text(Text::TopUp)));

    const int money = profile().money;
    EXPECT_THAT(resultsOf([this] { click(Text::Confirm); }), ElementsAre("vl rechage = 3"));
    // Package 3 is worth 1000. The amount must be in the save file as well, not only in memory.
    EXPECT_EQ(profile().money, money + 1000);
    EXPECT_EQ(savedNumber(saveFile::profiles, 1, "money"), money + 1000);
    // The store is in reach again.
    click("close.png");
    EXPECT_TRUE(the<city>().isEnabled());
}

TEST_F(OnTheDesktop, TheBoxOutlivesTheScreenItWasOpenedOver) {
    openStore();
    buy(2);
    // The title is in place before the hub is removed, and the store goes with the hub. The box
    // must survive that, and confirming it must still credit the 400 of package 2.
    root().addModel(Screen::Title, 0);
    root().removeModel(Screen::Hub);
    settle();
    ASSERT_TRUE(showsBox());
    const int money = profile().money;
    EXPECT_THAT(resultsOf([this] { click(Text::Confirm); }), ElementsAre("vl rechage = 2"));
    EXPECT_EQ(profile().money, money + 400);
    EXPECT_FALSE(showsBox());
}

TEST_F(OnTheDesktop, AdvertisementsAskNothingAndOnlyExitQuits) {
    useDesktopHost();
    for (const auto request : {InterfaceJNI::addAds, InterfaceJNI::showVideoAd, InterfaceJNI::starGame})
        request();
    EXPECT_FALSE(showsBox());
    EXPECT_FALSE(left);
    // At the title this button leaves the game, which here only sets the flag.
    click("close.png");
    EXPECT_TRUE(left);
}

// What the real program said on its standard error, and how it ended, when it was started with no display.
struct Outcome {
    std::string said;
    // As pclose returns it: the exit code has to be taken out with the wait macros.
    int status;
};

Outcome runWithoutDisplay(const GameDriver& home) {
    // The empty environment removes every display setting, and only the data folder is set, so the
    // log lands in the test's own folder. Standard error is joined to standard output because
    // popen reads only the latter.
    const std::string command = "cd / && env -i XDG_DATA_HOME='" + home.folder() + "' '" BANNERFIELD_PROGRAM "' 2>&1";
    std::FILE* program = popen(command.c_str(), "r");
    std::string said(1000, ' ');
    // Cuts the buffer down to what was really read. At most 1000 characters are kept.
    said.resize(std::fread(said.data(), 1, said.size(), program));
    return {said, pclose(program)};
}

bool failed(int status) {
    // A program ended by a signal does not count as a proper failure, so a crash cannot pass for
    // one.
    return WIFEXITED(status) && WEXITSTATUS(status) == EXIT_FAILURE;
}

TEST(Program, WithoutADisplayItSaysSoInOneLineAndFails) {
    const GameDriver home;
    const auto [said, status] = runWithoutDisplay(home);
    EXPECT_TRUE(failed(status));
    EXPECT_THAT(said, testing::MatchesRegex("error: Bannerfield needs a display[^\n]*\n"));
    // The log must hold the same single line that was printed.
    EXPECT_EQ(home.readFile("bannerfield/bannerfield.log"), said);
}

TEST(Program, ALogThatCannotBeWrittenSaysWhy) {
    const GameDriver home;
    // A folder with the log's name makes opening the file fail. The program must report that first
    // and still go on to its message about the display.
    std::filesystem::create_directories(home.folder() + "/bannerfield/bannerfield.log");
    const auto [said, status] = runWithoutDisplay(home);
    EXPECT_TRUE(failed(status));
    EXPECT_THAT(said, testing::MatchesRegex("error: cannot write [^\n]*/bannerfield.log: Is a directory\n"
                                            "error: Bannerfield needs a display[^\n]*\n"));
}

} // namespace
