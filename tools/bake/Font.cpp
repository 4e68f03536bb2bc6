/*
 * Turns a typeface into a bitmap font. bakeFont draws each listed letter with drawGlyph, packs the
 * trimmed pictures into an Atlas and writes an image with a table of glyphs and kernings. A glyph
 * is measured twice: its trimmed area places the picture, and its reach on each pixel row tells
 * how near a neighbour may come. Drawings have y pointing down from the bottom of the line, while
 * typeface outlines and the written table have it pointing up.
 */
#include "bake/Font.h"

#include "bake/Atlas.h"
#include "bake/Svg.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <glib.h>

#include <algorithm>
#include <cmath>
#include <fstream>

namespace bake {
namespace {

constexpr char32_t replacementCode = 0xFFFD;
/// Kernings under a pixel cannot be seen, and would make up most of the file.
constexpr double leastKerning = 1.25 / defaultDensity;

/// A typeface at one size. Lengths are design units.
class Face {
public:
    Face(const fs::path& file, double size) {
        FT_Library opened = nullptr;
        FT_Init_FreeType(&opened);
        // Handed to its owner before the typeface is opened, so the library is released even when
        // the constructor throws.
        library.reset(opened);
        if (FT_New_Face(opened, file.c_str(), 0, &face) != 0)
            throw std::runtime_error(fmt::format("cannot open the typeface {}", file.string()));
        scale = size / face->units_per_EM;
    }

    /// Adds a letter's shape to the path, with the pen at the origin, and returns its advance.
    double trace(char32_t code, cairo_t* canvas) const {
        const FT_UInt index = FT_Get_Char_Index(face, code);
        if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE) != 0)
            throw std::runtime_error(fmt::format("the typeface lacks U+{:04X}", unsigned(code)));
        const FT_Outline_Funcs steps{moveTo, lineTo, conicTo, cubicTo, 0, 0};
        cairo_save(canvas);
        // The negative scale turns the typeface's upward axis into cairo's downward one. Points
        // are transformed as they are added, so restoring afterwards leaves the path in place and
        // the caller's stroke width unscaled.
        cairo_scale(canvas, scale, -scale);
        FT_Outline_Decompose(&face->glyph->outline, &steps, canvas);
        // moveTo closes the contour before it, which leaves the last one to be closed here. An
        // open contour would be stroked with end caps instead of a join.
        cairo_close_path(canvas);
        cairo_restore(canvas);
        return double(face->glyph->advance.x) * scale;
    }

    /// The kerning table leaves out most Vietnamese letters, so they are kerned like the letters under their marks.
    double kerning(char32_t first, char32_t second) const {
        FT_Vector amount{};
        FT_Get_Kerning(face, unmarked(first), unmarked(second), FT_KERNING_UNSCALED, &amount);
        return double(amount.x) * scale;
    }

private:
    using Point = const FT_Vector*;

    FT_UInt unmarked(char32_t code) const {
        gunichar letter = code;
        // Room for one character keeps just the first of the full decomposition, the base letter:
        // ế gives e. A letter that has no decomposition, such as đ, stays itself.
        g_unichar_fully_decompose(code, false, &letter, 1);
        return FT_Get_Char_Index(face, letter);
    }

    static int moveTo(Point to, void* canvas) {
        cairo_close_path(static_cast<cairo_t*>(canvas));
        cairo_move_to(static_cast<cairo_t*>(canvas), to->x, to->y);
        return 0;
    }

    static int lineTo(Point to, void* canvas) {
        cairo_line_to(static_cast<cairo_t*>(canvas), to->x, to->y);
        return 0;
    }

    static int conicTo(Point control, Point to, void* canvas) {
        double x = 0, y = 0;
        cairo_get_current_point(static_cast<cairo_t*>(canvas), &x, &y);
        // Cairo has no quadratic curves, so this one is written as the equal cubic, whose control
        // points lie two thirds of the way from each end to the quadratic one. With start 0,
        // control 90 and end 120 they become 60 and 100.
        const auto towards = [](double end, double middle) { return std::lerp(end, middle, 2.0 / 3); };
        cairo_curve_to(static_cast<cairo_t*>(canvas), towards(x, control->x), towards(y, control->y),
                       towards(to->x, control->x), towards(to->y, control->y), to->x, to->y);
        return 0;
    }

    static int cubicTo(Point first, Point second, Point to, void* canvas) {
        cairo_curve_to(static_cast<cairo_t*>(canvas), first->x, first->y, second->x, second->y, to->x, to->y);
        return 0;
    }

    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> library{nullptr, FT_Done_FreeType};
    FT_Face face = nullptr; // owned by the library
    double scale = 1;
};

struct Style {
    double size = 0, baseline = 0, outline = 0, tracking = 0;
};

/// How far a glyph reaches on one row of pixels, measured from the pen.
struct RowReach {
    // A row with nothing on it keeps the infinities, which lets it drop out of the maximum in
    // tightestKerning.
    double inkLeft = HUGE_VAL, fillRight = -HUGE_VAL;
};

struct Glyph {
    char32_t code = 0;
    double advance = 0;
    /// With the origin at the pen, on the bottom of the line.
    Drawing drawing;
    // Taken from the untrimmed drawing, which has the same size for all glyphs of a font, so that
    // equal indices mean equal heights.
    std::vector<RowReach> rows;
};

std::vector<RowReach> measureRows(const Drawing& drawing) {
    std::vector<RowReach> rows(drawing.image.height());
    for (int y = 0; y < std::ssize(rows); ++y) {
        const auto line = drawing.image.row(y);
        for (int x = 0; x < std::ssize(line); ++x) {
            const double left = drawing.area.x + x / defaultDensity;
            // Outline and fill are both opaque, so alpha finds either, but the blue byte is high
            // only in the white fill: 0xff against 0x0f in the outline.
            const bool isInk = line[x] >> 24 >= 0x80, isFill = (line[x] & 0xFF) >= 0x80;
            if (isInk)
                rows[y].inkLeft = std::min(rows[y].inkLeft, left);
            if (isFill)
                rows[y].fillRight = left + 1 / defaultDensity;
        }
    }
    return rows;
}

Glyph drawGlyph(const Face& face, const Style& style, char32_t code) {
    const double em = std::ceil(style.size);
    const Area area{-em, -2 * em, 3 * em, 3 * em};
    Drawing drawing{Image(int(area.width * defaultDensity), int(area.height * defaultDensity)), area};
    const Canvas owner = drawing.image.canvas();
    cairo_t* canvas = owner.get();
    cairo_scale(canvas, defaultDensity, defaultDensity);
    // Puts the pen on the baseline with half the tracking before the letter; the other half
    // follows it, as the advance includes all of it.
    cairo_translate(canvas, style.tracking / 2 - area.x, -style.baseline - area.y);
    // Lato has no replacement character, and an empty box is what players know as one.
    const double advance = face.trace(code == replacementCode ? U'□' : code, canvas);

    cairo_set_source_rgb(canvas, 0x24 / 255.0, 0x16 / 255.0, 0x0f / 255.0);
    cairo_set_line_join(canvas, CAIRO_LINE_JOIN_ROUND);
    // The stroke is centred on the path, so its inner half is covered by the fill that comes after
    // it. The path has to survive the stroke for that.
    cairo_set_line_width(canvas, 2 * style.outline);
    cairo_stroke_preserve(canvas);
    cairo_set_source_rgb(canvas, 1, 1, 1);
    cairo_fill(canvas);
    // Outlines narrow the gap between words, so the space makes up for one.
    const double spacing = style.tracking + (code == ' ' ? style.outline : 0);
    return {code, advance + spacing, drawing.trimmed(), measureRows(drawing)};
}

/// The tightest kerning at which the second glyph, drawn later, covers none of the first one's fill.
double tightestKerning(const Glyph& first, const Glyph& second) {
    // The second glyph's ink begins at the first's advance plus the kerning plus inkLeft, which
    // must not be left of fillRight. With fillRight 18, advance 20 and inkLeft -3 the kerning must
    // be at least 1. The result stays negative infinity if no row holds both.
    double tightest = -HUGE_VAL;
    for (size_t y = 0; y < first.rows.size(); ++y)
        tightest = std::max(tightest, first.rows[y].fillRight - first.advance - second.rows[y].inkLeft);
    return tightest;
}

/// Every character of a UTF-8 file but its line breaks.
std::set<char32_t> readLetters(const fs::path& file) {
    std::ifstream stream(file);
    const std::string text(std::istreambuf_iterator<char>(stream), {});
    // A file that cannot be opened reads as empty and fails here too. Validation also refuses zero
    // bytes, so the loop below, which stops at one, sees the whole text.
    if (text.empty() || !g_utf8_validate(text.c_str(), std::ssize(text), nullptr))
        throw SourceError(file, "must list the letters in UTF-8");
    // The set drops repeated letters and puts the glyphs in order of their codes.
    std::set<char32_t> letters;
    for (const char* letter = text.c_str(); *letter; letter = g_utf8_next_char(letter)) {
        if (g_utf8_get_char(letter) >= ' ')
            letters.insert(g_utf8_get_char(letter));
    }
    return letters;
}

void describeGlyphs(const std::vector<Glyph>& glyphs, const Atlas& atlas, pugi::xml_node font) {
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const Area& ink = glyphs[i].drawing.area;
        auto element = font.append_child("glyph");
        addNumber(element, "code", glyphs[i].code);
        addNumber(element, "advance", glyphs[i].advance);
        atlas.describe(i, element);
        addNumber(element, "left", ink.x);
        // Signs turn with the axis: an area from -30 to -4 is written as bottom 4 and top 30.
        addNumber(element, "bottom", -ink.bottom());
        addNumber(element, "right", ink.right());
        addNumber(element, "top", -ink.y);
    }
}

void describeKerning(const std::vector<Glyph>& glyphs, const Face& face, pugi::xml_node font) {
    for (const auto& first : glyphs) {
        for (const auto& second : glyphs) {
            // Words stay apart, and digits keep one width so that a running clock does not jiggle.
            if (first.code == ' ' || second.code == ' ' ||
                (g_unichar_isdigit(first.code) && g_unichar_isdigit(second.code)))
                continue;
            // The larger value is the looser one, so the typeface's kerning holds unless it would
            // let an outline cover its neighbour's fill. It also stands in for the negative
            // infinity of glyphs that share no row.
            const double amount = std::max(face.kerning(first.code, second.code), tightestKerning(first, second));
            // Tested before rounding, against 0.625: 0.6 is left out, and 0.66 is written as 0.7.
            if (std::abs(amount) < leastKerning)
                continue;
            auto element = font.append_child("kerning");
            addNumber(element, "first", first.code);
            addNumber(element, "second", second.code);
            addNumber(element, "amount", std::round(amount * 10) / 10);
        }
    }
}

} // namespace

void bakeFont(Job& job, const fs::path& file) {
    const auto description = loadXml(job.input(file), "font");
    const Element source(description.document_element(), file);
    source.allow({"face", "letters", "size", "lineHeight", "baseline", "outline", "tracking", "sheen"});
    const Style style{source.number("size"), source.number("baseline"), source.number("outline", 0),
                      source.number("tracking", 0)};
    const Face face(job.input(file.parent_path() / source.text("face")), style.size);

    std::vector<Glyph> glyphs;
    for (const char32_t code : readLetters(job.input(file.parent_path() / source.text("letters"))))
        glyphs.push_back(drawGlyph(face, style, code));
    // These pointers lead into glyphs, so that vector must not grow from here on.
    std::vector<const Image*> images;
    for (const auto& glyph : glyphs)
        images.push_back(&glyph.drawing.image);
    const Atlas atlas(images);

    const std::string name = file.stem();
    pugi::xml_document document;
    auto font = document.append_child("font");
    font.append_attribute("image") = (name + ".png").c_str();
    addNumber(font, "lineHeight", source.number("lineHeight"));
    addNumber(font, "sheen", source.number("sheen", 0));
    describeGlyphs(glyphs, atlas, font);
    describeKerning(glyphs, face, font);
    atlas.image.save(job.output(name + ".png"));
    saveXml(document, job.output(name + ".fnt"));
}

} // namespace bake
