// The package holds everything that the tables and the texts can ask for. A missing asset logs an error, which
// fails the test.
#include "engine/base/Utf8.h"
#include "shell/ui/Figures.h"
#include "support/GameTest.h"

namespace {

using engine::assets;

// Checks the package against the game's own tables and texts. Two tests first enter a battle, then
// ask for frames by stem and number, and for armatures by name with their movements. The third
// gathers the words of both languages and looks for each letter in three fonts. The ranges for
// items, houses and collects come from the loaded tables, so a new entry there needs its picture
// as well.
class Content : public GameTest {
protected:
    // Every sheet and armature is loaded during a battle.
    void startBattle() {
        startAtHub();
        click("btoption1.png");
        click("star_5.png");
        click("mvitemvong5.png");
        waitFor(Screen::Battle);
    }
    // Both ends count: 1 to 3 asks for three frames, and an empty range asks for none. The frames
    // themselves are dropped, since asking is the whole check.
    static void requireFrames(std::string_view stem, int first, int last, std::string_view ending = "") {
        for (int number = first; number <= last; ++number)
            assets().frame(numbered(stem, number, ending));
    }
    // Reads the tables as they stand at the call, so it has to be called again after each change
    // of language.
    std::string everyWord() const {
        std::string words;
        for (const std::string& entry : player().texts)
            words += entry;
        for (const std::string& name : player().playerNames)
            words += name;
        for (const auto& hero : player().heroes)
            words += hero->name + hero->des;
        for (const auto& item : player().items)
            words += item->name + item->des;
        for (const auto& house : player().houses)
            words += house->name + house->des;
        for (const auto& quest : player().quests)
            words += quest->name;
        return words;
    }
};

TEST_F(Content, HasEveryPictureThatIsNamedByANumber) {
    startBattle();
    for (const char* stem : {"heroicon", "heroiconvong"})
        requireFrames(stem, 1, heroFigureCount);
    requireFrames("montericon", 1, soldierFigureCount);
    // The size serves as the last number, so pictures must be numbered from 1 without gaps.
    requireFrames("itemicon", 1, static_cast<int>(player().items.size()));
    requireFrames("mvhouse", 1, static_cast<int>(player().houses.size()));
    for (const char* ending : {"", "_dis"}) {
        requireFrames("collecticon", 1, static_cast<int>(player().collects.size()), ending);
        requireFrames("skillhieuung", 1, 6, ending);
        requireFrames("btlanguge", 0, 1, ending);
    }
    for (const char* stem : {"mvitem", "mvitemvong", "donghanh"})
        requireFrames(stem, 0, highestGrade);
    requireFrames("vip", 0, highestVip);
    requireFrames("napthe", 1, 7);
    requireFrames("itemtype", 1, 4, "_0");
    requireFrames("mvstep", 1, 3);
    // These numbers have gaps, so each is passed as both first and last, a range of one.
    for (const int shooter : {2, 4, 5, 6, 7, 8, 10})
        requireFrames("dan", shooter, shooter);
    for (const char* title : {"gochienthang.png", "gochienthang_en.png", "gothatbai.png", "gothatbai_en.png"})
        assets().frame(title);
}

TEST_F(Content, HasEveryArmatureWithItsMovements) {
    startBattle();
    // A rig that is not found gives an empty list, which fails the matchers below instead of
    // ending in a null dereference.
    const auto movementsOf = [](std::string_view name) {
        std::vector<std::pair<std::string, bool>> movements;
        if (const auto rig = assets().rig(name)) {
            for (const auto& movement : rig->movements)
                movements.emplace_back(movement.name, movement.loops);
        }
        return movements;
    };
    using testing::_, testing::Pair;
    for (const auto& [kind, count] :
         {std::pair{Figure::Hero, heroFigureCount}, {Figure::Soldier, soldierFigureCount}}) {
        for (int id = 1; id <= count; ++id) {
            // The match is exact: three movements in this order, of which only the last plays
            // once. A fourth or a swapped pair fails too.
            EXPECT_THAT(movementsOf(figureName(kind, id)),
                        ElementsAre(Pair("daiji", true), Pair("paobu", true), Pair("pugong", false)))
                << figureName(kind, id);
        }
    }
    for (const char* looping : {"guangquan", "ui_qianghua", "ui_dachenggong"})
        EXPECT_THAT(movementsOf(looping), ElementsAre(Pair(_, true))) << looping;
    for (const char* once : {"skill_last_10005", "skill_last_10007", "skill_last_20007", "skill_last_10018",
                             "skill_last_10017", "buff_10", "buff_11", "buff_12", "skill_last_10032"})
        EXPECT_THAT(movementsOf(once), ElementsAre(Pair(_, false))) << once;
}

TEST_F(Content, HasAGlyphForEveryLetterOfBothLanguages) {
    std::string words = "aàáảãạăằắẳẵặâầấẩẫậeèéẻẽẹêềếểễệiìíỉĩịoòóỏõọôồốổỗộơờớởỡợuùúủũụưừứửữựyỳýỷỹỵđ"
                        "AÀÁẢÃẠĂẰẮẲẴẶÂẦẤẨẪẬEÈÉẺẼẸÊỀẾỂỄỆIÌÍỈĨỊOÒÓỎÕỌÔỒỐỔỖỘƠỜỚỞỠỢUÙÚỦŨỤƯỪỨỬỮỰYỲÝỶỸỴĐ\uFFFD";
    // Adds printable ASCII, from 32 to 126. The counter stops at 127, which still fits a signed
    // char.
    for (char letter = ' '; letter <= '~'; ++letter)
        words += letter;
    for (const int language : {language::english, language::vietnamese}) {
        chooseLanguage(language);
        startAtTitle();
        // Appends, so that each font below is tested against both languages together.
        words += everyWord();
    }
    for (const std::string_view name : {fonts::text, fonts::numbers, fonts::typing}) {
        const auto font = assets().font(name);
        // Ends the test here, as the font is dereferenced below.
        ASSERT_TRUE(font);
        std::u32string lacking = engine::utf8::decode(words);
        // A line break needs no glyph. What remains is printed by the failure, a letter as often
        // as it occurs in the words.
        std::erase_if(lacking, [&font](char32_t letter) { return letter == U'\n' || font->glyphs.contains(letter); });
        EXPECT_EQ(engine::utf8::encode(lacking), "") << name;
    }
}

} // namespace
