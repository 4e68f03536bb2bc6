/*
 * Checks what happens to packaged assets, music and saved files when something is absent,
 * malformed or too large, and how IdMap orders its records. All cases but the last run on a Stage,
 * whose list of errors is emptied each time it is read, so every check sees only what was logged
 * since the one before. A typical case provokes a failure, then demands a message that names the
 * culprit and a result that lets the program carry on.
 */
#include "Stage.h"

#include "engine/base/IdMap.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"

#include <sys/resource.h>

#include <csignal>

namespace engine {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using Package = Stage;
using Saving = Stage;

// The texture is watched through big.png while the sprite shows small.png, so the test also proves
// that both frames of the sheet share one texture. After the unloading it is the sprite that keeps
// the texture alive.
TEST_F(Package, AFrameOutlivesItsSheetForAsLongAsASpriteShowsIt) {
    Sprite* sprite = show(Sprite::create("small.png", {100, 100}));
    const std::weak_ptr<Texture> texture = assets().frame("big.png")->texture;
    assets().unloadSheet("sheet.plist");
    EXPECT_EQ(assets().frame("small.png"), nullptr);
    EXPECT_THAT(errors(), ElementsAre(HasSubstr("small.png")));
    EXPECT_EQ(drawn().size(), 1);
    EXPECT_FALSE(texture.expired());

    sprite->removeFromParent();
    step();
    EXPECT_TRUE(texture.expired());
    assets().loadSheet("sheet.plist");
    EXPECT_NE(assets().frame("small.png"), nullptr);
}

TEST_F(Package, BrokenSheetsAndFontsAreLoggedByName) {
    package("text.png", "This is no picture, however long it goes on.");
    // Each content is tried as a sheet and then as a font, with {0} replaced by the root tag:
    // "<{0} image='absent.png'/>" becomes "<sheet image='absent.png'/>". Each round expects one
    // error from each of the two loads.
    const std::pair<std::string, std::string> contentAndCulprit[]{
        {"", "broken"},
        {"<{0} image='image.png'><frame", "broken"},
        {"<other/>", "broken"},
        {"<{0} image='absent.png'/>", "absent.png"},
        {"<{0} image='text.png'/>", "text.png"},
    };
    int number = 0;
    for (const auto& [content, culprit] : contentAndCulprit) {
        const std::string name = "broken" + std::to_string(++number);
        package(name, fmt::format(fmt::runtime(content), "sheet"));
        assets().loadSheet(name);
        package(name, fmt::format(fmt::runtime(content), "font"));
        EXPECT_EQ(assets().font(name), nullptr);
        EXPECT_THAT(errors(), ElementsAre(HasSubstr(culprit), HasSubstr(culprit))) << content;
    }
}

TEST_F(Package, ARigThatNamesWhatDoesNotExistIsRefused) {
    // In turn: a bone that is its own parent, a parent listed after its child, a part on an
    // unknown bone, a part with an unknown frame, and a track for an unknown bone. Parents must
    // therefore come before their children.
    for (const char* content : {"<bone name='a' parent='a'/>", "<bone name='a' parent='b'/><bone name='b'/>",
                                "<part frame='small.png' bone='a'/>", "<bone name='a'/><part frame='no' bone='a'/>",
                                "<movement><track bone='a'/></movement>"}) {
        package("bad.xml", fmt::format("<armature name='bad'>{}</armature>", content));
        assets().loadRig("image.png", "sheet.plist", "bad.xml");
        EXPECT_EQ(assets().rig("bad"), nullptr) << content;
        EXPECT_THAT(errors(), Contains(HasSubstr("bad.xml"))) << content;
    }
}

TEST_F(Package, NodesWhoseAssetsAreMissingShowNothingAndCarryOn) {
    show(Sprite::create("sprite.png"));
    show(Button::create("button.png", {}, {}));
    show(Label::create("text", "label.fnt"))->setLineWidth(10);
    show(EditBox::create({100, 40}, "back.png", "box.fnt"));
    tap({10, 10});
    core.input().textEntered("typed");
    audio().playEffect("effect.ogg");
    step();
    EXPECT_TRUE(drawn().empty());
    EXPECT_TRUE(speaker.heard.empty());
    // The list is exact, so tapping, typing, stepping and drawing must not log a missing asset a
    // second time.
    EXPECT_THAT(errors(), ElementsAre(HasSubstr("sprite.png"), HasSubstr("button.png"), HasSubstr("label.fnt"),
                                      HasSubstr("back.png"), HasSubstr("box.fnt"), HasSubstr("effect.ogg")));
}

TEST_F(Package, ResumingNeverRestartsMusicThatWasStopped) {
    // This is tried before any music, while it plays, and after a stop that came during a pause.
    // Only the middle round may reach the speaker.
    const auto awayAndBack = [] {
        audio().pauseMusic();
        audio().resumeMusic();
    };
    package("march.mp3", "");
    awayAndBack();
    audio().playMusic("march.mp3");
    awayAndBack();
    audio().pauseMusic();
    audio().stopMusic();
    awayAndBack();
    EXPECT_THAT(speaker.heard, ElementsAre("play", "pause", "resume", "pause", "stop"));
}

TEST_F(Saving, AFullDiskLeavesTheOldFileAndNoLitter) {
    const std::string old("old\0save", 8);
    ASSERT_TRUE(files().write("\\save.xml", old));
    const auto fileCount = [this] { return std::distance(std::filesystem::directory_iterator(folder), {}); };
    const auto filesBefore = fileCount();

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit drops, to 100 bytes, because a process may raise it again up to the hard
    // one. SIGXFSZ would end the process by default; ignored, it lets the write fail with an error
    // instead.
    const rlimit tight{100, usual.rlim_max};
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    // The first fails only when it is flushed, the second while it is written.
    const bool written =
        files().write("\\save.xml", std::string(200, 'x')) || files().write("\\save.xml", std::string(100'000, 'x'));
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);

    EXPECT_FALSE(written);
    // Two errors show that both writes were tried, as || reaches the second only after the first
    // has failed.
    EXPECT_THAT(errors(), ElementsAre(HasSubstr("\\save.xml"), HasSubstr("\\save.xml")));
    EXPECT_EQ(files().readWritable("\\save.xml"), old);
    EXPECT_EQ(fileCount(), filesBefore);
}

TEST_F(Saving, AFolderInTheFilesPlaceFailsBothWays) {
    std::filesystem::create_directory(folder / "save.xml");
    EXPECT_FALSE(files().write("save.xml", "new"));
    EXPECT_EQ(files().readWritable("save.xml"), std::nullopt);
    EXPECT_THAT(errors(), ElementsAre(HasSubstr("cannot write"), HasSubstr("cannot read")));
}

TEST(IdMap, IteratesInInsertionOrder) {
    struct Record {
        int id;
        char letter;
    };
    IdMap<Record> map;
    // The second record with id 2 takes the place of the first, so a b c d becomes a e c d, and
    // "aed" once 5 is erased.
    for (const Record record : {Record{9, 'a'}, {2, 'b'}, {5, 'c'}, {1, 'd'}, {2, 'e'}})
        map.insert(std::make_shared<Record>(record));
    map.erase(5);

    std::string letters;
    for (const Ref<Record>& record : map)
        letters += record->letter;
    EXPECT_EQ(letters, "aed");
    EXPECT_EQ(map.find(5), nullptr);
}

} // namespace
} // namespace engine
