/*
 * Gives engine tests a complete core that needs no screen, sound or network. The constructor
 * writes a few small assets to a temporary folder, opens a view and loads the sheet; tests then
 * step the core and read what it draws as simple boxes. Logged errors are gathered on the way, and
 * the destructor fails the test if some were not collected.
 */
#include "Stage.h"

#include "engine/io/Log.h"

#include <fstream>

namespace engine {

namespace {

std::filesystem::path temporaryFolder() {
    // mkdtemp writes the folder's final name over the six X characters, so it needs a string it
    // can change.
    std::string path = std::filesystem::temp_directory_path() / "bannerfield-engine-XXXXXX";
    return mkdtemp(path.data());
}

std::string glyph(char32_t letter, int width) {
    // The remainder keeps x within the image's 128 columns, even for letters with large codes.
    return fmt::format(R"(<glyph code="{0}" advance="{1}" x="{2}" w="1" h="1" right="{1}" top="20"/>)",
                       std::uint32_t{letter}, width, letter % 128);
}

} // namespace

void PrintTo(Vec2 point, std::ostream* out) {
    *out << fmt::format("({}, {})", point.x, point.y);
}

void PrintTo(Size size, std::ostream* out) {
    *out << fmt::format("{} x {}", size.width, size.height);
}

void PrintTo(const Rect& box, std::ostream* out) {
    *out << fmt::format("({}, {}) to ({}, {})", box.left, box.bottom, box.right, box.top);
}

Stage::Stage()
    : folder(temporaryFolder()),
      core({{folder, folder}, display, speaker, network, [] { return Timestamp{}; }, Random::seeded(1)}) {
    // Set before the assets are loaded, so errors from the setup are caught as well.
    setLogSink([this](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error)
            logged.emplace_back(line);
    });
    packageImage("image.png");
    package("sheet.plist", R"(<sheet image="image.png">
        <frame name="small.png" x="0" y="0" w="64" h="32" width="40" height="20" right="40" top="20"/>
        <frame name="big.png" x="0" y="32" w="128" h="96" width="80" height="60" right="80" top="60"/>
    </sheet>)");
    // The replacement glyph is 7 wide and the others 10, so a measured text shows which was used.
    std::string glyphs = glyph(U'\uFFFD', 7);
    for (const char32_t letter : std::u32string_view(U"abcdefghijklmnopqrstuvwxyzế 0123456789|%+-×,"))
        glyphs += glyph(letter, 10);
    package("font.fnt", fmt::format(R"(<font image="image.png" lineHeight="20">{}
        <kerning first="118" second="97" amount="-2"/></font>)",
                                    glyphs));

    core.openView("test", {});
    core.assets().loadSheet("sheet.plist");
}

Stage::~Stage() {
    EXPECT_THAT(logged, testing::IsEmpty());
    // The sink holds a pointer to this stage and must be gone before the stage is.
    setLogSink({});
    std::filesystem::remove_all(folder);
}

void Stage::package(const std::string& name, std::string_view content) const {
    std::ofstream(folder / name, std::ios::binary) << content;
}

// The head of a PNG of 128 x 128, which is all that a display without pixels reads.
void Stage::packageImage(const std::string& name) const {
    using namespace std::string_view_literals;
    package(name, "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x80\0\0\0\x80"sv);
}

void Stage::step(int count) {
    for (int i = 0; i < count; ++i)
        core.step();
}

std::vector<Stage::Quad> Stage::drawn() const {
    DrawList list;
    core.draw(list);
    std::vector<Quad> quads;
    for (std::size_t i = 0; i < list.vertices().size(); i += 4) {
        const DrawList::Vertex& first = list.vertices()[i];
        // The boxes start as a point at the first corner and grow to hold the other three, so a
        // turned quad yields its bounding box. The colour is the first corner's.
        Quad quad{Rect{}.moved(first.position), Rect{}.moved(first.texel), first.color};
        const auto widen = [](Rect& box, Vec2 p) {
            box = {std::min(box.left, p.x), std::min(box.bottom, p.y), std::max(box.right, p.x),
                   std::max(box.top, p.y)};
        };
        for (std::size_t corner = i + 1; corner < i + 4; ++corner) {
            widen(quad.place, list.vertices()[corner].position);
            widen(quad.source, list.vertices()[corner].texel);
        }
        quads.push_back(quad);
    }
    return quads;
}

void Stage::tap(Vec2 point) {
    press(point);
    release(point);
}

std::function<void()> Stage::note(std::string name) {
    // The name is copied into the function, but the stage is not, so the function must not be
    // called after the stage has gone.
    return [this, name] { happened.push_back(name); };
}

} // namespace engine
