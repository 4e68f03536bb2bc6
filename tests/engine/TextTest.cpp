#include "Stage.h"

#include "engine/base/Utf8.h"
#include "engine/scene/Label.h"
#include "engine/ui/EditBox.h"

namespace engine {
namespace {

using testing::ElementsAre;

TEST(Utf8, EveryBadByteBecomesAMarkAndSpoilsNothingAfterIt) {
    // Each byte that belongs to no whole character gives one mark, so E1 BA before z gives two.
    // The letter after an escape is z because it is no hexadecimal digit; an a would become part
    // of the escape.
    const std::pair<std::string_view, std::u32string_view> cases[]{
        {"\x80z", U"\uFFFDz"},                             // a stray continuation
        {"\xE1\xBAz", U"\uFFFD\uFFFDz"},                   // broken off
        {"z\xE1\xBA", U"z\uFFFD\uFFFD"},                   // cut by the end
        {"\xC0\xAF", U"\uFFFD\uFFFD"},                     // overlong
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},           // a surrogate
        {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"}, // beyond Unicode
        {"\xFFz", U"\uFFFDz"},
    };
    for (const auto& [bytes, letters] : cases)
        EXPECT_EQ(utf8::decode(bytes), letters);
}

TEST(Utf8, RoundTripsAndCutsBetweenCharacters) {
    // The characters take 1, 2, 3 and 4 bytes, 10 in all. A limit of 5 falls inside the third one,
    // so 3 bytes are kept; a limit of 6 lets it in whole.
    const std::string text = "ađế😀";
    EXPECT_EQ(utf8::decode(text), U"ađế😀");
    EXPECT_EQ(utf8::encode(U"ađế😀"), text);
    std::vector<std::size_t> kept;
    for (std::size_t bytes = 0; bytes <= text.size(); ++bytes)
        kept.push_back(utf8::truncate(text, bytes).size());
    EXPECT_THAT(kept, ElementsAre(0, 1, 1, 3, 3, 3, 6, 6, 6, 6, 10));
}

using Labels = Stage;

TEST_F(Labels, AreAsLargeAsTheirTextAtOnce) {
    struct Case {
        std::string_view text;
        float lineWidth;
        Size size;
    };
    // "a?\xFF" is 10 + 7 + 7 = 24 wide. "abc 1" would fit into 50, but the number must stay with
    // the word after it, so the lines are "abc" and "1 de", 40 wide. "12 cdefg" is 80 wide and
    // cannot stay together in 50, so "ab 12 cdefg" takes three lines.
    const Case cases[]{
        {"abế", 0, {30, 20}},        {"va", 0, {18, 20}},             // kerned
        {"a?\xFF", 0, {24, 20}},                                      // no glyph, and no character
        {"ab\n\ncde", 0, {30, 60}},  {"ab cd", 50, {50, 20}},         // an exact fit
        {"ab cd efg", 50, {50, 40}},                                  // the blank at a break takes no room
        {"ab cde", 50, {30, 40}},    {"a bcdefghijkl", 50, {50, 80}}, // a word longer than a line
        {"abc", 1, {10, 60}},        {"", 50, {0, 0}},
        {"abc 1 de", 50, {40, 40}}, // a number keeps to its word, with its sign, unit or thousands
        {"a 4% bc", 50, {50, 40}},   {"a +1 bc", 50, {50, 40}},
        {"a -5% bc", 60, {60, 40}},  {"a ×2 bc", 50, {50, 40}},
        {"a 3s bc", 50, {50, 40}},   {"a 1,500 bc", 90, {80, 40}},
        {"12 abcde", 50, {50, 40}},  {"ab 12 cdefg", 50, {50, 60}}, // unless they cannot share a line
        {"a 5, bc", 50, {40, 40}},   {"a b1 bc", 50, {40, 40}},     // not numbers
        {"a - bc", 50, {30, 40}},    {"a 1,,5 bc", 70, {60, 40}},
    };
    const auto label = Label::create("old", "font.fnt");
    for (const auto& [text, lineWidth, size] : cases) {
        label->setLineWidth(lineWidth);
        label->setText(text);
        EXPECT_EQ(label->size(), size) << text;
    }
}

TEST_F(Labels, DrawTheirLinesFromTheTopCentredAndTinted) {
    Label* label = show(Label::create("abc d", "font.fnt"));
    label->setLineWidth(40, TextAlign::Centre);
    label->setPosition({100, 100});
    label->setColor({1, 2, 3});
    ASSERT_EQ(drawn().size(), 4);
    // The position is the middle of the label and y grows upwards. Two lines of 20 reach from 80
    // to 120; "abc" is 30 wide and starts at 85, "d" starts at 95. The blank gives no quad.
    EXPECT_EQ(drawn()[0].place, (Rect{85, 100, 95, 120}));
    EXPECT_EQ(drawn()[3].place, (Rect{95, 80, 105, 100}));
    EXPECT_THAT(drawn()[3].color, ElementsAre(1, 2, 3, 255));
}

TEST_F(Labels, TakeTheirFontsSheen) {
    package("pale.fnt", R"(<font image="image.png" lineHeight="20" sheen="0.5">
        <glyph code="97" advance="10" w="8" h="8" right="10" top="20"/></font>)");
    show(Label::create("a", "pale.fnt"))->setColor({255, 0, 55});
    ASSERT_EQ(drawn().size(), 1);
    // A sheen of 0.5 moves each channel halfway to white: 55 becomes 155, and 0 becomes 127 as the
    // fraction is dropped.
    EXPECT_THAT(drawn()[0].color, ElementsAre(255, 127, 155, 255));
}

TEST_F(Labels, ShrinkIntoTheirRoomAndGrowBack) {
    const auto label = Label::create("abcdefghij", "font.fnt");
    // A height of 0 sets no limit. The text is 100 wide, so it is halved both ways, to 50 x 10.
    label->setRoom({50, 0});
    EXPECT_EQ(label->size(), (Size{50, 10}));
    label->setText("ab");
    EXPECT_EQ(label->size(), (Size{20, 20}));

    label->setText("abc def ghi jkl mno pqr");
    label->setLineWidth(100);
    label->setRoom({100, 40});
    EXPECT_LE(label->size().width, 100);
    // At full size the text would take three lines of 70 and stand 60 high. The bounds leave the
    // exact scale open but demand that more than 30 of the 40 are used.
    EXPECT_THAT(label->size().height, testing::AllOf(testing::Gt(30), testing::Le(40)));
}

class Editing : public Stage {
protected:
    // From x 100 to 300; its text starts at 112.
    EditBox* addBox(float y) {
        EditBox* added = show(EditBox::create({200, 40}, "big.png", "font.fnt"));
        added->setPosition({200, y});
        return added;
    }
    void type(std::string_view text) { input.textEntered(text); }
    void keys(std::initializer_list<Key> pressed) {
        for (const Key key : pressed)
            input.keyPressed(key);
    }

    Input& input = core.input();
    EditBox* box = addBox(100);
};

TEST_F(Editing, KeysWorkOnWholeCharactersAndStopAtTheEnds) {
    type("ignored");
    tap({200, 100});
    keys({Key::Backspace, Key::Delete, Key::Left, Key::Right});
    type("aếếb");
    // Right does nothing at the end, Left steps back over b, and Backspace takes the whole second
    // ế although it is three bytes long.
    keys({Key::Right, Key::Left, Key::Backspace});
    type("c");
    keys({Key::Home, Key::Left, Key::Delete, Key::End, Key::Delete});
    type("\td\r\n\x7F\xFF");
    EXPECT_EQ(box->text(), "ếcbd\uFFFD");

    // A point 16 into the text lies between the letter edges at 10 and 20 and nearer to 20, so the
    // caret goes behind the second letter.
    tap({112 + 16, 100});
    type("z");
    EXPECT_EQ(box->text(), "ếczbd\uFFFD");
}

TEST_F(Editing, ACompositionShowsButIsOnlyTextOnceCommittedOrLeft) {
    tap({200, 100});
    const std::size_t emptyQuads = drawn().size();
    input.textComposed("tiee");
    EXPECT_EQ(drawn().size(), emptyQuads + 4);
    EXPECT_EQ(box->text(), "");
    // The committed text takes the place of the composed "tiee", of which nothing stays.
    type("tiế");
    input.textComposed("ng");
    tap({500, 400});
    EXPECT_EQ(box->text(), "tiếng");
}

// Some input methods, and pasted texts, give a letter as its base followed by its marks.
TEST_F(Editing, MarksJoinTheLetterBeforeThemHoweverTheyCome) {
    tap({200, 100});
    for (const char* event : {"t", "i", "e", "\u0302", "\u0301", "n", "g"})
        type(event);
    EXPECT_EQ(box->text(), "tiếng");
    keys({Key::Left, Key::Left, Key::Left});
    type("x"); // the caret went over ế in one
    EXPECT_EQ(box->text(), "tixếng");

    box->setText("ab tieng");
    keys({Key::End, Key::Left, Key::Left});
    type("\u0302\u0301");
    type("z"); // the caret stays after the letter that took the marks
    // The two Deletes take a and b; the Backspace then stands at the start and must change
    // nothing.
    keys({Key::Home, Key::Delete, Key::Delete, Key::Backspace});
    EXPECT_EQ(box->text(), " tiếzng");
    type("e\u0302\u0301");
    EXPECT_EQ(box->text(), "ế tiếzng");

    // What an input method puts together shows composed too, also with the letter before the caret.
    box->setText("e");
    const std::size_t oneLetter = drawn().size();
    input.textComposed("\u0302\u0301");
    // The marks are drawn as one letter with the e before them, so no quad is added.
    EXPECT_EQ(drawn().size(), oneLetter);
    tap({500, 400});
    EXPECT_EQ(box->text(), "ế");
}

TEST_F(Editing, EndsByKeyByATouchElsewhereAndWithTheBox) {
    // The removal comes last because every round needs the box in the scene to tap it.
    const std::function<void()> endings[]{
        [this] { keys({Key::Enter}); },     [this] { keys({Key::Back}); },      [this] { tap({500, 400}); },
        [this] { box->setEnabled(false); }, [this] { box->setVisible(false); }, [this] { box->removeFromParent(); },
    };
    for (const auto& ending : endings) {
        box->setEnabled(true);
        box->setVisible(true);
        tap({200, 100});
        ASSERT_EQ(input.editedBox(), box);
        ending();
        step();
        EXPECT_EQ(input.editedBox(), nullptr);
    }
}

TEST_F(Editing, TabGoesRoundTheEnabledBoxes) {
    addBox(200)->setEnabled(false);
    EditBox* last = addBox(300);
    // With no box edited, Tab begins at the first one. It passes over the disabled box and starts
    // again after the last.
    for (EditBox* expected : {box, last, box}) {
        keys({Key::Tab});
        EXPECT_EQ(input.editedBox(), expected);
    }
    EXPECT_FALSE(last->isEditing());
}

TEST_F(Editing, ALongTextScrollsToKeepTheCaretInTheBox) {
    tap({200, 100});
    type(std::string(60, 'a'));
    // The 60 letters are 600 wide, but the text has only 176 to show in, from 112 to 288. The
    // caret is drawn last, so back() gives its quad.
    EXPECT_EQ(drawn().back().place.centre(), Vec2(288, 100));
    for (const Quad& quad : drawn())
        EXPECT_EQ(quad.place.intersection(box->boundingBox()), quad.place);
    keys({Key::Home});
    EXPECT_EQ(drawn().back().place.centre(), Vec2(112, 100));
}

} // namespace
} // namespace engine
