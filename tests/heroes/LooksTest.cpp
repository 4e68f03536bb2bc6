#include "HeroesTest.h"

#include <filesystem>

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

} // namespace
