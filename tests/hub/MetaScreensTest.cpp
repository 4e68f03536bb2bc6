// Quests, leaderboard, settings, the player's name and gift codes.
#include "engine/base/Utf8.h"
#include "hub/OpenDialog.h"
#include "hub/OpenName.h"
#include "hub/city.h"
#include "support/GameTest.h"

namespace {

// Covers the hub's smaller screens: quests, leaderboard, settings, the name form and gift codes.
// The tests fill in boxes and press buttons, and also send commands straight to the hub where no
// button would offer them. Most end with another startAtHub or a look into the saved file, because
// a change that shows on the screen may still be lost in a restart. Text is handled as UTF-8, so
// lengths are in bytes and accented letters count for more than one.
class Meta : public GameTest {
protected:
    void openNameForm() {
        // On the hub this picture opens the settings, and the name form is reached from there.
        click("close.png");
        click(Text::ChangeName);
    }
    void proposeName(std::string_view name) {
        type(the<EditBox>(), name);
        click(Text::ChangeName);
    }
    // As an input method that sends each mark in a text event of its own, after its letter.
    void typeOneByOne(const EditBox& box, std::string_view typed) {
        // Typing nothing replaces what the box held, so that the letters sent next make up the
        // whole text.
        type(box, "");
        // Decoding splits the text into code points, so a combining mark is sent apart from its
        // base letter.
        for (const char32_t letter : engine::utf8::decode(typed))
            engine::Engine::current().input().textEntered(engine::utf8::encode({&letter, 1}));
    }
    std::vector<int> listedIds() const {
        std::vector<int> ids;
        // The player's own row has the id 0.
        for (const Ref<AppObject>& row : the<ListApp>().rows)
            ids.push_back(row->rowId);
        return ids;
    }
};

TEST_F(Meta, AQuestPaysItsTwoHeroesOnceAndStaysClaimed) {
    startAtHub();
    ArchiObjectOpen& quest = *player().quests.find(15);
    // The claim is to add itc1 cards of hero it1: three of hero 4, as the count after the restart
    // shows.
    quest.it1 = 4;
    quest.itc1 = 3;
    quest.it2 = 99;
    root().checkArchi(1);
    root().checkArchi(15);
    wait(6);
    click("btoption9.png");
    click(Text::Receive);
    screenshot("quests-claimed");
    EXPECT_THROW(click(Text::Receive), std::runtime_error) << "the last quest's button is scrolled out of reach";

    // Taken after the first quest has paid, so that the difference comes from quest 15 alone.
    const int before = player().heroes.find(4)->count;
    turnWheel(screenCentre, -100);
    click(Text::Receive);
    // Quest 15 has been paid already and quest 3 was never fulfilled; neither command may give or
    // mark anything.
    the<city>().actionDelegate(Command::ClaimQuest, 15);
    the<city>().actionDelegate(Command::ClaimQuest, 3);
    EXPECT_THAT(texts(), Contains(text(Text::QuestClaimed)).Times(2));

    startAtHub();
    EXPECT_EQ(player().heroes.find(4)->count, before + 3);
    EXPECT_FALSE(player().quests.find(3)->isget);
    click("btoption9.png");
    EXPECT_THAT(texts(), Contains(text(Text::QuestClaimed)).Times(2));
    EXPECT_THROW(click(Text::Receive), std::runtime_error);
}

TEST_F(Meta, TheLeaderboardRanksThePlayerAmongTheBotsAndLeavesOutTheLast) {
    startAtHub();
    const std::string board = readFile(saveFile::ranks);
    profile().lv = 500;
    // The second visit shows that ordering by power in the first has not spoiled the order by
    // level.
    for (int visit = 0; visit < 2; ++visit) {
        click("btoption11.png");
        ASSERT_EQ(listedIds().size(), 30u);
        EXPECT_EQ(listedIds().front(), 0);
        const AppObject& own = *the<ListApp>().rows.front();
        EXPECT_THAT(frames(&own), Contains("mvitemlock.png").Times(2));
        EXPECT_THAT(texts(&own), ElementsAre(profile().name, text(Text::Level) + " 500"));

        click(Text::Power);
        // A level of 500 brings no power with it, so the player falls out of the thirty rows.
        EXPECT_THAT(listedIds(), Not(Contains(0)));
        // Ordering by power rearranges the table in memory, while the file must stay as it was.
        EXPECT_TRUE(std::ranges::is_sorted(player().ranks, std::greater{}, &RankObject::lc));
        click("close.png");
    }
    EXPECT_EQ(readFile(saveFile::ranks), board);
}

TEST_F(Meta, SettingsTakeEffectAtOnceAndAreSaved) {
    startAtHub();
    click("close.png");
    click("checkbox_on.png");
    // The first click has turned one box off, so the same picture now finds the other.
    click("checkbox_on.png");
    EXPECT_FALSE(audio.musicPlaying);
    audio.effects.clear();
    click(Text::BackToTitle);
    EXPECT_EQ(screen(), Screen::Title);
    // Even the click that leaves for the title is silent, as the setting holds from the moment it
    // is made.
    EXPECT_THAT(audio.effects, IsEmpty());
    EXPECT_EQ(host.calls.back(), "addAds()");

    startAtHub();
    click("close.png");
    click("checkbox_off.png");
    click("checkbox_off.png");
    EXPECT_TRUE(audio.musicPlaying);
    EXPECT_FLOAT_EQ(audio.effectsVolume, 0.7f);
    click(Text::Cancel);
    click("btoption9.png");
    EXPECT_THAT(audio.effects, Not(IsEmpty()));
}

TEST_F(Meta, OneBannerGoesBeforeTheNextIsAskedFor) {
    startAtHub();
    click("close.png");
    // Forgets the calls that came with opening the settings, as the change from one popup to the
    // next is what counts.
    host.calls.clear();
    click(Text::ChangeName);
    EXPECT_THAT(host.calls, ElementsAre("removeAds()", "addAds()"));
}

TEST_F(Meta, ANameMustHaveFourToEightBytesAndNotBeABots) {
    startAtHub();
    player().playerNames.push_back("Robo");
    openNameForm();
    screenshot("name");
    // The letter ễ takes three bytes, so "Nguyễn" has 8 and passes while "Nguyễnn" has 9. "Ẩn"
    // passes with two letters, being 3 + 1 bytes. A bot's name is refused only in its exact case.
    const std::pair<const char*, Text> cases[]{{"abc", Text::NameLength},     {"abcdefghi", Text::NameLength},
                                               {"Nguyễnn", Text::NameLength}, {"Robo", Text::NameTaken},
                                               {"robo", Text::NameQuestion},  {"Nguyễn", Text::NameQuestion},
                                               {"Ẩn", Text::NameQuestion}};
    for (const auto& [name, answer] : cases) {
        proposeName(name);
        EXPECT_TRUE(shows(text(answer))) << name;
        // A valid name leads to a question, which is declined here; a refused one empties the box.
        if (answer == Text::NameQuestion)
            click(Text::Cancel);
        else
            EXPECT_EQ(the<EditBox>().text(), "");
    }
    EXPECT_EQ(profile().name, text(Text::DefaultName));
}

TEST_F(Meta, TheFirstNameIsFreeARenameCostsAndBothSurviveARestart) {
    startAtHub();
    const Label& shownName = *the<city>().childByTag<Label>(68);
    EXPECT_EQ(shownName.position().x, 45);
    openNameForm();
    // Characters that mean something in markup, to show that they come back from the file
    // unchanged; the name has 7 bytes.
    proposeName("<&\"ễ'");
    click(Text::Confirm);
    EXPECT_TRUE(shows(text(Text::NameChanged) + " <&\"ễ'"));
    EXPECT_EQ(shownName.text(), "<&\"ễ'");
    EXPECT_FLOAT_EQ(shownName.position().x, 45 + shownName.size().width / 10) << "placed by its unscaled width";
    startAtHub();
    // The shift is gone once the hub is built anew with the name.
    EXPECT_EQ(the<city>().childByTag<Label>(68)->position().x, 45);
    EXPECT_EQ(profile().name, "<&\"ễ'");
    EXPECT_EQ(profile().money, 200);

    // One short of the price of 200, so the form refuses; with exactly 200 the rename goes through
    // and leaves 0.
    profile().money = 199;
    openNameForm();
    screenshot("rename");
    proposeName("Linh");
    EXPECT_TRUE(shows(text(Text::CannotAfford)));
    click(Text::Confirm);

    profile().money = 200;
    proposeName("Linh");
    // The dialog has asked about "Linh", so that is the name to be taken, whatever the box says by
    // then.
    the<EditBox>().setText("changed under the dialog");
    click(Text::Confirm);
    EXPECT_TRUE(shows("Linh"));
    EXPECT_EQ(saved(saveFile::profiles, 1, "name"), "Linh");
    EXPECT_EQ(savedNumber(saveFile::profiles, 1, "money"), 0);
}

// Some input methods, and pasted texts, give a letter as its base followed by its marks; the fonts draw only the
// composed letters, and the length rule counts their bytes.
TEST_F(Meta, ANameTypedWithSeparateMarksIsCheckedShownAndSavedComposed) {
    for (const int language : {language::english, language::vietnamese}) {
        chooseLanguage(language);
        startAtHub();
        openNameForm();
        typeOneByOne(the<EditBox>(), "Ha\u0306\u0300ng");
        screenshot(fmt::format("rename-marks-{}", language));
    }
    EditBox& box = the<EditBox>();
    // Marks must be joined to their letter whether they come one at a time or in one piece.
    for (const bool oneByOne : {true, false}) {
        SCOPED_TRACE(oneByOne);
        oneByOne ? typeOneByOne(box, "Nguye\u0302\u0303n") : type(box, "Nguye\u0302\u0303n");
        EXPECT_EQ(box.text(), "Nguyễn"); // 8 bytes, and 10 as it came
        click(Text::ChangeName);
        EXPECT_TRUE(shows(text(Text::NameQuestion)));
        click(Text::Cancel);
    }
    typeOneByOne(box, "Ha\u0306\u0300ng");
    click(Text::ChangeName);
    click(Text::Confirm);
    EXPECT_TRUE(shows(text(Text::NameChanged) + " Hằng"));
    EXPECT_EQ(the<city>().childByTag<Label>(68)->text(), "Hằng");
    EXPECT_EQ(saved(saveFile::profiles, 1, "name"), "Hằng");
    // Composed, the name is 1 + 3 + 1 + 1 bytes; with its marks kept apart it would be 8.
    EXPECT_EQ(saved(saveFile::profiles, 1, "name").size(), 6u);
    startAtHub();
    EXPECT_EQ(the<city>().childByTag<Label>(68)->text(), "Hằng");
}

TEST_F(Meta, OnlyAnExactGiftCodePaysAndOnlyOnce) {
    startAtHub();
    // The gift has to pay out in full even with a hero missing from the table.
    player().heroes.erase(10);
    click("btoption12.png");
    EXPECT_EQ(the<EditBox>().text(), "");
    // Each code comes with what the box should then hold. The blank at the end stays and makes the
    // code wrong, so nothing is trimmed; the separate marks are composed as in a name.
    const std::pair<const char*, const char*> wrongs[]{
        {"", ""}, {GIFT_CODE_1 " ", GIFT_CODE_1 " "}, {"bannerup", "bannerup"}, {"Ha\u0306\u0300ng", "Hằng"}};
    for (const auto& [wrong, boxed] : wrongs) {
        typeOneByOne(the<EditBox>(), wrong);
        EXPECT_EQ(the<EditBox>().text(), boxed);
        click(Text::Confirm);
        EXPECT_EQ(toast(), text(Text::GiftCodeWrong));
    }
    typeOneByOne(the<EditBox>(), GIFT_CODE_1);
    click(Text::Confirm);
    EXPECT_TRUE(shows(text(Text::GiftCodeRedeemed)));
    EXPECT_THAT(frames(), Not(Contains("btoption12.png")));

    startAtHub();
    EXPECT_THAT(frames(), Not(Contains("btoption12.png")));
    // A new player has 200 money and 10000 gold, so the code has added 200 and 5000.
    EXPECT_EQ(profile().money, 400);
    EXPECT_EQ(profile().gold, 15000);
    EXPECT_EQ(player().heroes.find(9)->count, 5);
}

TEST_F(Meta, FromLevelFiveTheGiftCodeIsFilledIn) {
    startAtHub();
    profile().lv = 5;
    // Nothing is typed here: confirming the text already in the box is enough, whereas a new
    // player finds it empty.
    click("btoption12.png");
    click(Text::Confirm);
    EXPECT_TRUE(profile().isgiftcode);
}

} // namespace
