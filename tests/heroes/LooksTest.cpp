#include "HeroesTest.h"

#include "engine/base/Utf8.h"
#include "hub/ItemOpenView.h"

#include <filesystem>
#include <regex>
#include <sstream>

namespace {

// Opens every popup, in both languages, with little and with much. A missing picture or letter fails the test.
class Looks : public HeroesTest {
protected:
    void tour(const std::string& name) {
        for (const auto& [opener, popup] : {std::pair{"btoption3.png", "roster"},
                                            {"btoption4.png", "bag"},
                                            {"btoption6.png", "recruit"},
                                            {"btoption13.png", "training"},
                                            {"btoption10.png", "album"}}) {
            click(opener);
            wait(1);
            screenshot(fmt::format("{}-{}", popup, name));
            click("close.png");
            EXPECT_TRUE(hubIsFree()) << popup;
        }
    }

    void makeRich() {
        const auto fill = [](CardStock& cards, int id) {
            cards.count = id == 4 ? 0 : id * id * id;
            cards.status = id > 3 && id <= 8 ? id - 3 : 0;
            cards.countwar = cards.status * 3;
        };
        for (const auto& each : player().heroes) {
            fill(*each, each->id);
            each->lv = each->it1 = 35;
            each->it2 = 12;
            each->exp = 70'000;
        }
        for (const auto& each : player().items)
            fill(*each, each->id);
        for (const auto& piece : player().collects)
            piece->count = piece->id * piece->id;
        setLevel(building::barracks, 40);
        setLevel(building::storehouse, 40);
        setLevel(building::drillYard, 40);
        profile().money = profile().gold = 1'234'567;
        profile().timesummond1 = profile().timesummond2 = now() + 3000;
    }

    void visitWhatLiesDeeper(const std::string& name) {
        click("btoption3.png");
        for (const int id : {8, 11, 9}) {
            click(slotOf(221, id));
            screenshot(fmt::format("hero{}-{}", id, name));
        }
        click(*part<Menu>(219).childByTag(1));
        screenshot("equipment-" + name);
        click(Text::Cancel);
        click("close.png");

        click("btoption4.png");
        click(slotOf(221, 12));
        screenshot("item-" + name);
        click(Text::TakeToBattle);
        click(Text::Recruit);
        click(Text::RecruitTen);
        screenshot("dealt-" + name);
        click(Text::RevealAll);
        wait(1.5f);
        screenshot("revealed-" + name);
        click(Text::RevealDone);

        click("btoption13.png");
        for (const int id : {1, 1, 1, 8, 8, 3, 11, 5})
            tap(slotOf(221, id));
        jumpClock(20);
        click(Text::FinishNow);
        screenshot("finish-" + name);
        click(Text::Cancel);
        click("close.png");
        player().heroReceives.front()->count += 10;
    }
};

TEST_F(Looks, EveryPopupOpensAndClosesWithMuchLittleOrNothingToShow) {
    for (const auto& [tongue, name] : {std::pair{language::english, "en"}, {language::vietnamese, "vi"}}) {
        quit();
        for (const std::string_view file : saveFile::all)
            std::filesystem::remove(std::filesystem::path(folder()) / file);
        chooseLanguage(tongue);
        startAtHub();
        tour(fmt::format("new-{}", name));
        makeRich();
        visitWhatLiesDeeper(name);
        tour(fmt::format("full-{}", name));
        player().heroes.clear();
        player().items.clear();
        player().houses.clear();
        player().collects.clear();
        tour(fmt::format("bare-{}", name));
    }
}

// The last word of each line of a label but the last line, as it is drawn. Its letters are its quads, in the order
// of the text and without its blanks; a line begins where the letters go back to the left.
std::vector<std::string> lineEndings(GameDriver& game, Label& label) {
    const std::vector<engine::DrawList::Vertex> corners = game.drawnBy(label);
    auto corner = corners.begin();
    std::vector<std::string> endings;
    std::istringstream words(label.text());
    std::string previous;
    for (std::string word; corner < corners.end() && words >> word; previous = word) {
        if (!previous.empty() && corner->position.x < (corner - 4)->position.x)
            endings.push_back(previous);
        corner += 4 * static_cast<std::ptrdiff_t>(engine::utf8::decode(word).size());
    }
    return endings;
}

// Wrapping never leaves a number at the end of a line, away from the word that it counts: "45 seconds", "40% more".
// A number is what a reader takes for one: digits, perhaps grouped in thousands or with a fraction, with a sign before
// them or a unit or percent sign after; one that ends a clause, as "5," does, may end a line.
TEST_F(Looks, ADescriptionNeverEndsALineWithANumber) {
    const std::regex number(R"((\+|-|×)?[0-9]+([,.][0-9]+)*(%|[A-Za-z]+)?)");
    const auto isNumber = [&number](const std::string& word) { return std::regex_match(word, number); };
    for (const int tongue : {language::english, language::vietnamese}) {
        chooseLanguage(tongue);
        startAtHub();
        for (const auto& item : player().items)
            item->count = 1;
        click("btoption4.png");
        int wrapped = 0;
        for (const auto& item : player().items) {
            click(slotOf(221, item->id));
            Label& description = *the<ItemOpenView>().childByTag(Popup::formTag)->childByTag<Label>(2);
            ASSERT_EQ(description.text(), item->des);
            const std::vector<std::string> endings = lineEndings(*this, description);
            EXPECT_THAT(endings, Not(Contains(testing::Truly(isNumber)))) << item->des;
            wrapped += !endings.empty();
            tap(Vec2{400, 240});
            settle();
        }
        EXPECT_GT(wrapped, 6);
    }
}

} // namespace
