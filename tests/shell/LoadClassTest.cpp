/*
 * Checks what a load makes of the save files: combat power, card slots, language, the default name
 * and the packaged tables. A test writes small tables or changes the player in memory, runs
 * LoadClass over that same player and compares the result. The game has already been started at
 * the title by then, so each such load comes on top of an earlier one and must leave nothing of it
 * behind. The last two tests write no tables and go through the packaged ones, to catch mistakes
 * in the data.
 */
#include "shell/state/LoadClass.h"

#include "engine/base/Utf8.h"
#include "engine/render/Font.h"
#include "support/GameTest.h"

#include <set>

namespace {

class LoadClassTest : public GameTest {
protected:
    void SetUp() override { startAtTitle(); }

    // The language has to be set before setPlayer runs, because the load picks names, descriptions
    // and texts by it.
    void load(int languge = language::english) {
        player().languge = languge;
        LoadClass{}.setPlayer(&player());
    }

    // Slot, cards set aside, cards in reserve.
    static std::array<int, 3> cardsOf(const CardStock* cards) { return {cards->status, cards->countwar, cards->count}; }
};

// Heroes, items and houses each add a share, and the rows with no cards set aside show what must
// not count.
TEST_F(LoadClassTest, CombatPowerIsSummedAfreshFromTheBattleCardsAndTheBuildings) {
    writeFile(saveFile::heroes, R"(<at><a id="1" star="3" it1="1" it3="2" status="1" countwar="4" count="9"/>
                                       <a id="2" star="6" status="2" countwar="0"/></at>)");
    writeFile(saveFile::items,
              R"(<at><a id="1" star="2" status="1" countwar="3"/><a id="2" star="2" count="3"/></at>)");
    writeFile(saveFile::houses, R"(<at><a id="1" lv="4"/><a id="2" lv="1"/></at>)");
    load();
    // The second load would double the power if it added to the old sum.
    load();
    EXPECT_EQ(player().heroes.find(1)->lcUnit, 960);
    // That is 3840 for four cards of hero 1, 1500 for three of item 1 and 250 for house levels 4 +
    // 1, so 5590. Hero 2 has a slot but no cards set aside, and item 2 has cards in reserve alone,
    // so neither adds anything.
    EXPECT_EQ(profile().lc, 4 * 960 + 3 * 500 + 5 * 50);
}

TEST_F(LoadClassTest, CardsWithoutASlotOfTheirOwnReturnToTheReserve) {
    for (const std::string_view file : {saveFile::heroes, saveFile::items}) {
        writeFile(file,
                  R"(<at><a id="1" status="2" countwar="0" count="1"/><a id="2" status="2" countwar="3" count="1"/>
                               <a id="3" status="2" countwar="4" count="1"/><a id="4" status="6" countwar="5" count="1"/>
                               <a id="5" status="0" countwar="6" count="1"/></at>)");
    }
    load();
    // Card 1 loses slot 2 because it has no cards set aside, and card 2 then gets to keep it. Card
    // 3 claims the same slot and gives its cards back, 1 + 4 = 5. Slot 6 is not accepted, so card
    // 4 ends with 1 + 5 = 6, and card 5, which had no slot, with 1 + 6 = 7.
    const std::array<std::array<int, 3>, 5> expected{{{0, 0, 1}, {2, 3, 1}, {0, 0, 5}, {0, 0, 6}, {0, 0, 7}}};
    for (int id = 1; const auto& cards : expected) {
        EXPECT_EQ(cardsOf(player().heroes.find(id)), cards) << id;
        EXPECT_EQ(cardsOf(player().items.find(id)), cards) << id;
        ++id;
    }
}

TEST_F(LoadClassTest, ALoadTakesTheChosenLanguageAndForgetsWhatWasNotSaved) {
    // Item 1 has no English description and item 2 no value, to show what a load puts in place of
    // a missing attribute.
    writeFile(saveFile::items,
              R"(<at><a id="1" name="Trà" nameen="Tea" des="Nóng" value="35" count="2"/><a id="2"/></at>)");
    load(language::vietnamese);
    EXPECT_EQ(player().items.find(1)->name, "Trà");
    EXPECT_EQ(player().items.find(1)->des, "Nóng");
    EXPECT_EQ(text(Text::Gold), "Vàng");

    // This count is in memory alone, so the next load has to bring back the 2 of the file.
    player().items.find(1)->count = 8;
    load(2);
    EXPECT_EQ(player().items.find(1)->name, "Tea");
    // Empty, as the Vietnamese description of the load before must not stay behind.
    EXPECT_EQ(player().items.find(1)->des, "");
    EXPECT_EQ(text(Text::Gold), "Gold");
    EXPECT_EQ(player().items.find(1)->count, 2);
    EXPECT_EQ(player().items.find(1)->effectValue, 35);
    EXPECT_EQ(player().items.find(2)->effectValue, 0);
}

// The first naming is free as long as the name is the default one, so nobody may be able to type that.
TEST_F(LoadClassTest, AnUnnamedProfileGetsADefaultNameThatOutlastsAChangeOfLanguage) {
    profile().name = "abc";
    load(language::vietnamese);
    // The name was given under Vietnamese and must still equal the default text under English, or
    // it would count as chosen.
    load(language::english);
    EXPECT_EQ(profile().name, text(Text::DefaultName));
    EXPECT_GT(profile().name.size(), 8u);

    // Four letters are enough for a name to be kept, while the three of "abc" were replaced.
    profile().name = "abcd";
    load();
    EXPECT_EQ(profile().name, "abcd");
}

TEST_F(LoadClassTest, ThePackagedTextsAreWholeAndPrintableInBothLanguages) {
    const auto font = engine::assets().font("font_inapp_button.fnt");
    const auto expectPrintable = [&](const std::string& words) {
        EXPECT_FALSE(words.empty());
        // A line break is let through because it needs no glyph.
        for (const char32_t letter : engine::utf8::decode(words))
            EXPECT_TRUE(letter == '\n' || font->glyphs.contains(letter)) << words;
    };
    // A copy, since the loads below fill the player's texts anew.
    const std::vector<std::string> english = player().texts;
    // The table has to reach exactly as far as this last id, so that an id finds its own text.
    ASSERT_EQ(english.size(), static_cast<std::size_t>(Text::TestCountIt) + 1);

    for (const auto& [languge, name, des] :
         {std::tuple{language::english, "nameen", "desen"}, {language::vietnamese, "name", "des"}}) {
        load(languge);
        for (std::size_t i = 0; i < english.size(); ++i) {
            // An entry that is blank in English and in the loaded language is passed over, but a
            // text that English has may not be blank in Vietnamese.
            if (!english[i].empty() || !player().texts[i].empty())
                expectPrintable(player().texts[i]);
        }
        const auto expectWhole = [&](std::string_view file, const auto& table) {
            for (const auto& record : table) {
                expectPrintable(record->name);
                // Comparing with the attribute in the file shows that the name came from the
                // column of the loaded language.
                EXPECT_EQ(record->name, saved(file, record->id, name));
                // Decided at compile time for each record type, so one check serves tables with
                // and without descriptions.
                if constexpr (requires { record->des; }) {
                    expectPrintable(record->des);
                    EXPECT_EQ(record->des, saved(file, record->id, des));
                }
            }
        };
        expectWhole(saveFile::heroes, player().heroes);
        expectWhole(saveFile::items, player().items);
        expectWhole(saveFile::quests, player().quests);
        expectWhole(saveFile::houses, player().houses);
    }
    for (const std::string& name : player().playerNames)
        expectPrintable(name);
}

// What the rules take for granted, for whoever tunes the tables.
TEST_F(LoadClassTest, ThePackagedTablesSuitTheRules) {
    std::set<int> grades;
    for (const auto& hero : player().heroes) {
        grades.insert(hero->star);
        EXPECT_NE(hero->type, 0) << "cannot be healed: " << hero->name;
        EXPECT_TRUE(hero->upc8 >= 1 && hero->upc8 <= 10) << hero->name;
    }
    // A set is sorted and holds no duplicates, so this asks for at least one hero of each grade
    // from 1 to 6 and none of another.
    EXPECT_THAT(grades, ElementsAre(1, 2, 3, 4, 5, 6));

    for (const int languge : {language::english, language::vietnamese}) {
        load(languge);
        for (const auto& item : player().items) {
            EXPECT_TRUE(item->mana >= 1 && item->mana <= 10) << item->name;
            // The space before the number matters: without it a value of 5 would be found in
            // "35%". Items of type 5 need not state their value, nor those of type 3 their
            // timeref.
            if (item->type != 5) {
                EXPECT_THAT(item->des, HasSubstr(" " + std::to_string(item->effectValue) + "%"));
            }
            if (item->type != 3) {
                EXPECT_THAT(item->des, HasSubstr(" " + std::to_string(item->timeref) + " "));
            }
        }
    }

    // Both ids of a quest have to lead to a hero in the table.
    for (const auto& quest : player().quests)
        EXPECT_TRUE(player().heroes.find(quest->it1) && player().heroes.find(quest->it2)) << quest->name;
    EXPECT_EQ(player().worlds.size(), 6u);
    for (const auto& world : player().worlds)
        EXPECT_THAT(world->it, Not(Contains(0)));
}

} // namespace
