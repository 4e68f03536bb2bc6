/*
 * Tests the baking of drawings, rigs, fonts, sounds and data into a package, and the reading of
 * scores. A Baking test writes sources into a temporary assets folder, runs bakePackage on it, and
 * reads the package back as XML through find or as colours through pixel. The folders last for the
 * whole test, so a later bake sees what an earlier one left, which the tests of repeated bakes
 * rely on. The score test needs no files and parses its XML from a string.
 */
#include "bake/Image.h"
#include "bake/Package.h"
#include "bake/Score.h"

#include <gmock/gmock.h>

#include <cmath>
#include <fstream>

namespace bake {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Cairo's 32-bit pixels have alpha in the top byte, so these are opaque, and 0 is fully
// transparent.
constexpr uint32_t red = 0xFFFF0000, blue = 0xFF0000FF;

// The view box of 20 by 10 is what the expected sizes and edges in the tests are worked out from.
std::string svg(const std::string& content) {
    return R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 20 10">)" + content + "</svg>";
}

std::string rig(const std::string& content) {
    return R"(<rig name="doll" folder="spine"><bone name="body"/>)" + content + "</rig>";
}

// A missing attribute becomes NaN, which equals no number, so it fails a comparison instead of
// passing for 0.
std::vector<double> numbers(pugi::xml_node element, std::initializer_list<const char*> names) {
    std::vector<double> values;
    for (const char* name : names)
        values.push_back(element.attribute(name).as_double(NAN));
    return values;
}

class Baking : public testing::Test {
protected:
    Baking() {
        // mkdtemp writes the folder's final name over the X's, so it needs a string that it may
        // change.
        std::string pattern = testing::TempDir() + "baking-XXXXXX";
        folder = mkdtemp(pattern.data());
        assets = folder / "assets";
        package = folder / "package";
    }
    ~Baking() override { fs::remove_all(folder); }

    void write(const fs::path& name, const std::string& content) {
        fs::create_directories((assets / name).parent_path());
        std::ofstream(assets / name) << content;
    }

    // For sources that should be in order: any error fails the test. Returns only what this run
    // baked, not what was already up to date.
    std::vector<std::string> bake() {
        const auto report = bakePackage(assets, package);
        EXPECT_THAT(report.errors, IsEmpty());
        return report.baked;
    }

    /// An element of a baked description, good until the next call.
    pugi::xml_node find(const fs::path& name, const std::string& xpath) {
        description.load_file((package / name).c_str());
        return description.select_node(xpath.c_str()).node();
    }

    /// A pixel of a sheet, counted from the top left corner of a frame's pixels.
    uint32_t pixel(const std::string& sheet, const std::string& name, int x, int y) {
        // The node belongs to the description, so a further find here would invalidate it.
        const auto frame = find(sheet + ".plist", "//frame[@name='" + name + "']");
        cairo_surface_t* image = cairo_image_surface_create_from_png((package / (sheet + ".png")).c_str());
        Image one;
        const Canvas canvas = one.canvas();
        // Shifts the sheet so that the wanted pixel lands on the corner of `one`. For a frame at x
        // 30 and an x of -2 the shift is -28, which brings the sheet's column 28 to column 0.
        cairo_set_source_surface(canvas.get(), image, -frame.attribute("x").as_int() - x,
                                 -frame.attribute("y").as_int() - y);
        cairo_paint(canvas.get());
        cairo_surface_destroy(image);
        return one.row(0)[0];
    }

    fs::path folder, assets, package;
    pugi::xml_document description;
};

TEST_F(Baking, FramesAreTrimmedAndTheirEdgesFillTheGaps) {
    write("art/ui/dot.svg", svg(R"(<rect x="2" y="1" width="4" height="3" fill="red"/>)"));
    write("art/ui/wall.svg", svg(R"(<rect width="20" height="10" fill="blue"/>)"));
    write("art/ui/nothing.svg", svg(""));
    write("art/ui/flat.svg", R"(<svg viewBox="0 0 20 10" data-density="0.5" data-trim="no"/>)");
    bake();

    const auto shape = [&](const std::string& name) {
        return numbers(find("ui.plist", "//frame[@name='" + name + "']"),
                       {"w", "h", "width", "height", "left", "bottom", "right", "top"});
    };
    // At 2 pixels to the unit the rectangle covers 8 by 6 pixels, and a margin of one pixel on
    // each side makes 10 by 8. That margin is half a unit, so left is 2 - 0.5 = 1.5 and right 6.5.
    // Heights count from the bottom: top is 10 - 1 + 0.5 = 9.5 and bottom 10 - 4 - 0.5 = 5.5.
    EXPECT_THAT(shape("dot.png"), ElementsAre(10, 8, 20, 10, 1.5, 5.5, 6.5, 9.5));
    EXPECT_THAT(shape("wall.png"), ElementsAre(40, 20, 20, 10, 0, 0, 20, 10));
    // An empty drawing still gets a frame, of one pixel at the middle of its view box.
    EXPECT_THAT(shape("nothing.png"), ElementsAre(1, 1, 20, 10, 10, 4.5, 10.5, 5));
    // Untrimmed, it keeps the whole view box although it is empty, and half a pixel to the unit
    // makes 20 by 10 into 10 by 5.
    EXPECT_THAT(shape("flat.png"), ElementsAre(10, 5, 20, 10, 0, 0, 20, 10));
    EXPECT_EQ(pixel("ui", "dot.png", 1, 1), red);
    // Two pixels outside the frame. The dot's edge is transparent, and so is the gap beside it;
    // the wall's edge is blue and is carried on into the gap, so that blending at its border picks
    // up no other colour.
    EXPECT_EQ(pixel("ui", "dot.png", -2, -2), 0);
    EXPECT_EQ(pixel("ui", "wall.png", -2, -2), blue);
    EXPECT_EQ(pixel("ui", "wall.png", 41, 21), blue);
}

TEST_F(Baking, OnlyWhatChangedIsBakedAgainAndBorrowedFilesCount) {
    // All three files call their element "it", and must not take each other's.
    const auto paint = [](const std::string& colour) {
        return svg(R"(<linearGradient id="paint"><stop stop-color=")" + colour +
                   R"x("/></linearGradient><rect id="it" width="20" height="10" fill="url(#paint)"/>)x");
    };
    write("art/motifs/paint.svg", paint("red"));
    write("art/motifs/motif.svg", svg(R"(<use id="it" href="paint.svg#it"/>)"));
    write("art/ui/badge.svg", svg(R"(<use id="it" href="../motifs/motif.svg#it"/>)"));
    write("art/map/hill.svg", svg(""));
    write("data/names/bots.txt", "Lan");
    // The motifs folder gives no sheet of its own; its files only count as sources of the badge.
    EXPECT_THAT(bake(), ElementsAre("art/map", "art/ui", "data/names/bots.txt"));
    EXPECT_EQ(pixel("ui", "badge.png", 5, 5), red);
    EXPECT_TRUE(fs::exists(package / "names/bots.txt"));
    EXPECT_THAT(bake(), IsEmpty());

    // The badge reaches this file only through motif.svg, so a change two steps away must still
    // bake its sheet again, and leave the map alone.
    write("art/motifs/paint.svg", paint("blue"));
    EXPECT_THAT(bake(), ElementsAre("art/ui"));
    EXPECT_EQ(pixel("ui", "badge.png", 5, 5), blue);

    write("art/map/pond.svg", svg(""));
    EXPECT_THAT(bake(), ElementsAre("art/map"));
    fs::remove(assets / "art/map/hill.svg");
    EXPECT_THAT(bake(), ElementsAre("art/map"));
    EXPECT_FALSE(find("map.plist", "//frame[@name='hill.png']"));
    // A missing result is made again even though no source has changed.
    fs::remove(package / "ui.png");
    EXPECT_THAT(bake(), ElementsAre("art/ui"));

    // With its source folder gone, a sheet is removed from the package, which does not count as
    // baking.
    fs::remove_all(assets / "art/map");
    EXPECT_THAT(bake(), IsEmpty());
    EXPECT_FALSE(fs::exists(package / "map.png"));
    EXPECT_TRUE(fs::exists(package / "ui.png"));
}

TEST_F(Baking, ARigIsTurnedYUpAndItsPartsStayWholeOutsideTheViewBox) {
    write("rigs/doll.svg",
          svg(R"(<rect width="20" height="10"/><g id="arm"><rect x="90" y="-60" width="6" height="20"/></g>)"));
    write("rigs/doll.xml", rig(R"(<bone name="arm" parent="body" pivot="8 -52"/><part id="arm" bone="arm"/>
        <movement name="wave" frames="9"><track bone="arm">
          <key at="4" x="1" y="-2" turn="12" scale="3" scaleY="2"/>
        </track></movement>)"));
    bake();

    // Sources measure y downwards and the baked rig upwards, so the pivot's -52 becomes 52.
    EXPECT_THAT(numbers(find("spine/doll.xml", "//bone[@parent='body']"), {"x", "y"}), ElementsAre(8, 52));
    // The arm covers y -60 to -40, which turned is 40 to 60. Its lower left corner is (90, 40),
    // less the margin of half a unit. The same margin on both sides makes the size 7 by 21 below.
    EXPECT_THAT(numbers(find("spine/doll.xml", "//part"), {"x", "y"}), ElementsAre(89.5, 39.5));
    // `scale` sets both directions unless scaleY overrides one, y is turned like the pivot, and
    // alpha is 1 when not given.
    EXPECT_THAT(numbers(find("spine/doll.xml", "//key"), {"at", "x", "y", "turn", "scaleX", "scaleY", "alpha"}),
                ElementsAre(4, 1, 2, 12, 3, 2, 1));
    EXPECT_THAT(numbers(find("spine/doll.plist", "//frame[@name='doll/arm']"), {"width", "height"}),
                ElementsAre(7, 21));
}

// Each case adds one faulty file to sources that are otherwise good, and expects exactly one
// error, which starts with that file's path.
TEST_F(Baking, AFaultySourceFailsEveryBakeUnderItsOwnName) {
    const std::string still = R"(<part id="arm" bone="body"/><movement name="still" frames="1"/>)";
    const struct {
        std::string file, content, complaint;
    } cases[] = {
        {"art/ui/bad.svg", svg("\n\n<g>"), "line 3"},
        {"art/ui/bad.svg", "<svg/>", "viewBox"},
        {"art/ui/bad.svg", svg(R"(<use href="good.svg#gone"/>)"), "good.svg#gone"},
        {"art/ui/bad.svg", svg(R"(<use href="gone.svg#arm"/>)"), "gone.svg"},
        {"art/ui/bad.svg", svg(R"x(<g fill="url(#gone)"/>)x"), "#gone"},
        {"art/world/good.svg", svg(""), "ui/good.svg"},
        {"rigs/doll.xml", rig(R"(<part id="arm" bone="tail"/>)"), "tail"},
        {"rigs/doll.xml", rig(R"(<part id="wing" bone="body"/>)"), "wing"},
        {"rigs/doll.xml", rig(R"(<bone name="arm" pivto="1 2"/>)"), "pivto"},
        {"rigs/doll.xml", R"(<rig name="doll" folder=".."><bone name="body"/>)" + still + "</rig>", "outside"},
        {"fonts/bad.xml", R"(<font face="gone.ttf" size="9" baseline="1"/>)", "gone.ttf"},
        {"sound/bad.xml", R"(<sound><voice name="a"/><section><play voice="a">H4</play></section></sound>)", "H4"},
        {"sound/bad.xml", R"(<sound seconds="1" level="-1"><synth>1 sine 440</synth></sound>)", "clip"},
        {"sound/bad.xml", R"(<sound seconds="1" level="-9"><synth>1 kazoo</synth></sound>)", "sox"},
    };
    write("art/ui/good.svg", svg(""));
    write("rigs/doll.svg", svg(R"(<g id="arm"/>)"));
    for (const auto& [file, content, complaint] : cases) {
        SCOPED_TRACE(content);
        write(file, content);
        // The second attempt shows that a failed source is not taken for up to date.
        for (int attempt = 0; attempt < 2; ++attempt)
            EXPECT_THAT(bakePackage(assets, package).errors,
                        ElementsAre(AllOf(HasSubstr(file + ": "), HasSubstr(complaint))));
        // Without the faulty file the rest must bake with no errors, so that no case affects the
        // next.
        fs::remove(assets / file);
        bake();
    }
}

TEST(Scores, StepsShareTheirBarAndPhrasesRepeatToFillTheirSection) {
    pugi::xml_document document;
    document.load_string(R"(<sound>
        <voice name="flute"/>
        <phrase name="tune">C4+G4 - .,D4>F4! - | - . |</phrase>
        <section><play voice="flute">. A#3?</play></section>
        <section bars="4"><play voice="flute" phrase="tune" shift="12" velocity="80"/></section>
    </sound>)");
    const Score score(Element(document.document_element(), "tune.xml"));

    // A slide is in semitones, from the note's own key to the one it starts on.
    const auto note = [](double start, double length, int key, int velocity, int slide = 0) {
        return FieldsAre(0, start, length, key, velocity, slide, false, false);
    };
    // The first section is one bar of 4 beats, and the second has 4 bars, so 4 + 16 = 20.
    EXPECT_EQ(score.beats, 20);
    // A bar's steps share its 4 beats evenly: two steps put A#3 at beat 2, for 2 beats. The phrase
    // fills two bars and is played at beats 4 and 12. In its third step the comma halves the beat,
    // so the slide starts at 6.5, and the dashes hold it across the bar line until 10, for 3.5
    // beats. With the shift of 12, F4 is 65 + 12 = 77, reached from D4, 3 lower; the exclamation
    // mark raises 80 to 100.
    EXPECT_THAT(score.notes,
                ElementsAre(note(2, 2, 58, 68), note(4, 2, 72, 80), note(4, 2, 79, 80), note(6.5, 3.5, 77, 100, -3),
                            note(12, 2, 72, 80), note(12, 2, 79, 80), note(14.5, 3.5, 77, 100, -3)));
}

} // namespace
} // namespace bake
