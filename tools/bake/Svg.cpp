/*
 * Merges an SVG and the files it borrows into one pugixml document, then has librsvg draw all of
 * it or one element. The Svg constructor runs Linker, which edits the tree in place and returns a
 * map from each final id to its node; those nodes belong to the document and need it alive. Each
 * drawing serialises a reframed copy of the tree for its own Renderer, so the stored document
 * stays as linked. For one element, isolate() builds a small document around it, which is measured
 * first and then drawn with growing margins until its ink ends inside the image.
 */
#include "bake/Svg.h"

#include <librsvg/rsvg.h>

#include <cmath>
#include <sstream>

namespace bake {
namespace {

// The space between two <tspan>s is part of the lettering.
constexpr unsigned svgParsing = pugi::parse_default | pugi::parse_ws_pcdata;

/// Copies borrowed files into a document's <defs>, each under its own id prefix, and points references at the copies.
/// librsvg could follow them itself only into subfolders, and says nothing when one dangles.
class Linker {
public:
    Linker(pugi::xml_node documentRoot, Job& bakeJob) : root(documentRoot), job(bakeJob) {}

    std::map<std::string, pugi::xml_node> link(const fs::path& file) {
        // The empty prefix keeps the main file's ids as written, so callers can look them up. The
        // entry also stops a borrowed file that points back here from having the main file copied
        // in.
        prefixes[file] = "";
        rewrite(root, file);
        // Rewriting a borrowed file may add further ones.
        for (size_t i = 0; i < borrowed.size(); ++i) {
            // A copy of the path, because rewrite() may append to borrowed and move its elements
            // while still using this one.
            const fs::path source = borrowed[i];
            const auto other = loadXml(job.input(source), "svg", svgParsing);
            const auto copy = root.append_child("defs").append_copy(other.document_element());
            rewrite(copy, source);
        }
        // Checked only now: a reference may stand before its target, or point into a file copied
        // later.
        for (const auto& reference : references) {
            if (!ids.contains(reference.id))
                throw SourceError(reference.file, "\"{}\" refers to nothing", reference.written);
        }
        return ids;
    }

private:
    struct Reference {
        fs::path file;
        std::string written, id;
    };

    // Must run once per tree, since a second pass would prefix the ids again. The attribute is a
    // handle, so assigning to it changes the document.
    void rewrite(pugi::xml_node element, const fs::path& file) {
        for (auto attribute : element.attributes()) {
            const std::string_view name = attribute.name();
            const std::string value = attribute.value();
            if (name == "id") {
                attribute = (prefixes[file] + value).c_str();
                // The key includes the prefix, so two files may both use "wheel", but one file may
                // not use it twice.
                if (!ids.emplace(attribute.value(), element).second)
                    throw SourceError(file, "the id \"{}\" is used twice", value);
            } else if (name == "href" || name == "xlink:href") {
                attribute = resolve(value, file).c_str();
            } else if (const size_t open = value.find("url("); open != value.npos) {
                attribute = resolveUrls(value, open, file).c_str();
            }
        }
        for (const auto child : element.children())
            rewrite(child, file);
    }

    // Replaces the target inside each url(), leaving quotes and other text alone: with a.svg
    // borrowed first, "url('a.svg#b')" becomes "url('#borrowed1-b')". The replacement starts after
    // open, so searching from open + 1 stays correct when the length changes.
    std::string resolveUrls(std::string value, size_t open, const fs::path& file) {
        for (; open != value.npos; open = value.find("url(", open + 1)) {
            const size_t start = value.find_first_not_of("'\" ", open + 4);
            // If nothing follows the bracket, start is npos and so is end, which leads to the
            // error below.
            const size_t end = value.find_first_of("'\" )", start);
            if (end == value.npos)
                throw SourceError(file, "\"{}\" lacks a closing bracket", value);
            value.replace(start, end - start, resolve(value.substr(start, end - start), file));
        }
        return value;
    }

    // Turns a written reference into one within the merged document. In assets/cart.svg,
    // "art/wheel.svg#rim" gives the target assets/art/wheel.svg and, if that is the first file
    // borrowed, the result "#borrowed1-rim".
    std::string resolve(const std::string& written, const fs::path& file) {
        const size_t hash = written.find('#');
        if (hash == written.npos)
            throw SourceError(file, "\"{}\" must name an element, as in \"file.svg#id\"", written);
        // Normalising gives "b.svg" and "a/../b.svg" the same key, so the file is copied once.
        const fs::path target = hash == 0 ? file : (file.parent_path() / written.substr(0, hash)).lexically_normal();
        if (!prefixes.contains(target)) {
            if (!fs::is_regular_file(target))
                throw SourceError(file, "\"{}\" refers to a file that does not exist", written);
            // Only queued here; link() loads it later. The prefix is fixed at once, so references
            // can already use it.
            borrowed.push_back(target);
            prefixes[target] = fmt::format("borrowed{}-", borrowed.size());
        }
        references.push_back({file, written, prefixes[target] + written.substr(hash + 1)});
        return "#" + references.back().id;
    }

    pugi::xml_node root;
    Job& job;
    std::map<fs::path, std::string> prefixes;
    std::vector<fs::path> borrowed;
    std::vector<Reference> references;
    std::map<std::string, pugi::xml_node> ids;
};

// Removes the old attribute first, as appending alone would leave two of the same name.
void setAttribute(pugi::xml_node element, const char* name, const std::string& value) {
    element.remove_attribute(name);
    element.append_attribute(name) = value.c_str();
}

/// librsvg's view of one area of a document.
class Renderer {
public:
    // Frames a copy of the document on the given area. Without width and height, the viewport
    // passed at drawing time sets the size. The aspect ratio is released because rounding to whole
    // pixels can change it slightly, and the area must still fill the image to its edges.
    Renderer(const pugi::xml_document& document, const Area& shown, const fs::path& sourceFile)
        : area(shown), file(sourceFile) {
        pugi::xml_document framed;
        auto root = framed.append_copy(document.document_element());
        root.remove_attribute("width");
        root.remove_attribute("height");
        setAttribute(root, "viewBox", fmt::format("{} {} {} {}", area.x, area.y, area.width, area.height));
        setAttribute(root, "preserveAspectRatio", "none");
        std::ostringstream stream;
        // Raw output adds no indentation, which would otherwise become spaces in the lettering.
        framed.save(stream, "", pugi::format_raw);
        const std::string text = stream.str();
        handle.reset(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error));
        check();
    }

    Drawing draw(double pixelsPerUnit) {
        // At least one pixel, so a very thin area still gives an image.
        const auto pixels = [&](double units) { return std::max(1, int(std::lround(units * pixelsPerUnit))); };
        Image image(pixels(area.width), pixels(area.height));
        const RsvgRectangle viewport{0, 0, double(image.width()), double(image.height())};
        rsvg_handle_render_document(handle.get(), image.canvas().get(), &viewport, &error);
        check();
        return {std::move(image), area};
    }

    /// The bounds of the shapes and their strokes, which filters may still exceed.
    Area measure() {
        // A viewport as large as the area makes one unit one pixel, so the ink comes back in SVG
        // units, counted from the area's corner. With area.x at -10, an ink.x of 4 means -6.
        const RsvgRectangle viewport{0, 0, area.width, area.height};
        RsvgRectangle ink{};
        rsvg_handle_get_geometry_for_layer(handle.get(), nullptr, &viewport, &ink, nullptr, &error);
        check();
        return {area.x + ink.x, area.y + ink.y, ink.width, ink.height};
    }

private:
    void check() {
        if (!error)
            return;
        // Copied before clearing, which frees the message and resets error to null for the next
        // call.
        const std::string message = error->message;
        g_clear_error(&error);
        throw SourceError(file, "{}", message);
    }

    Area area;
    // A reference, so the path must outlive the renderer.
    const fs::path& file;
    GError* error = nullptr;
    std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle{nullptr, g_object_unref};
};

/// The same document showing one element only, with what it inherits from the groups around it.
pugi::xml_document isolate(pugi::xml_node root, pugi::xml_node element) {
    pugi::xml_document document;
    auto parent = document.append_child("svg");
    for (const auto attribute : root.attributes())
        parent.append_copy(attribute);
    // Everything moves into <defs>, where it is drawn only when referenced but gradients, clips
    // and borrowed copies can still be found.
    auto definitions = parent.append_child("defs");
    for (const auto child : root.children())
        definitions.append_copy(child);

    auto shown = parent.append_child("use");
    setAttribute(shown, "href", fmt::format("#{}", element.attribute("id").value()));
    // Climbs from the innermost group outwards, wrapping what has been built so far: an element in
    // B inside A ends up as A around B around <use>. The climb stops at the first ancestor that is
    // not a <g>.
    for (auto outer = element.parent(); outer.name() == std::string_view("g"); outer = outer.parent()) {
        auto group = parent.append_child("g");
        for (const auto attribute : outer.attributes())
            group.append_copy(attribute);
        // The original group is still in <defs> under this id. Dropping display as well lets an
        // element show although a group around it is hidden.
        group.remove_attribute("id");
        group.remove_attribute("display");
        group.append_move(shown);
        shown = group;
    }
    return document;
}

/// The area with a margin, widened to whole pixels counted from the origin.
Area padded(const Area& area, double margin, double pixelsPerUnit) {
    const auto down = [&](double units) { return std::floor((units - margin) * pixelsPerUnit) / pixelsPerUnit; };
    const auto up = [&](double units) { return std::ceil((units + margin) * pixelsPerUnit) / pixelsPerUnit; };
    return {down(area.x), down(area.y), up(area.right()) - down(area.x), up(area.bottom()) - down(area.y)};
}

} // namespace

Drawing Drawing::trimmed() const {
    const PixelRect ink = image.inkBounds();
    // Units to the pixel: 40 units across 80 pixels give 0.5, so cropping 6 pixels on the left
    // moves x by 3.
    const double unitsX = area.width / image.width(), unitsY = area.height / image.height();
    return {image.cropped(ink),
            {area.x + ink.x * unitsX, area.y + ink.y * unitsY, ink.width * unitsX, ink.height * unitsY}};
}

// The path is normalised to match the keys Linker makes for its targets, and is declared before
// document, which is loaded from it.
Svg::Svg(fs::path sourceFile, Job& job)
    : file(sourceFile.lexically_normal()), document(loadXml(job.input(file), "svg", svgParsing)) {
    const auto numbers = root().numbers("viewBox", 4);
    box = {numbers[0], numbers[1], numbers[2], numbers[3]};
    if (box.width <= 0 || box.height <= 0)
        root().fail("has an empty viewBox");
    ids = Linker(document.document_element(), job).link(file);
}

double Svg::density() const {
    const double pixelsPerUnit = root().number("data-density", defaultDensity);
    if (pixelsPerUnit <= 0)
        root().fail("needs a data-density above 0");
    return pixelsPerUnit;
}

Drawing Svg::draw(double pixelsPerUnit) const {
    return Renderer(document, box, file).draw(pixelsPerUnit);
}

// The id must exist, as has() tells; otherwise at() throws std::out_of_range.
Drawing Svg::drawElement(const std::string& id, double pixelsPerUnit) const {
    constexpr double widestMargin = 256;
    const auto alone = isolate(document.document_element(), ids.at(id));
    const Area shapes = Renderer(alone, box, file).measure();
    // Tries margins of 16, 32, 64, 128 and 256 units, since a filter can reach beyond the measured
    // shapes.
    for (double margin = 16;; margin *= 2) {
        const Drawing drawing = Renderer(alone, padded(shapes, margin, pixelsPerUnit), file).draw(pixelsPerUnit);
        const PixelRect ink = drawing.image.inkBounds();
        // An empty pixel row or column on each side shows that nothing was cut off.
        if (ink.x > 0 && ink.y > 0 && ink.right() < drawing.image.width() && ink.bottom() < drawing.image.height())
            return drawing.trimmed();
        if (margin >= widestMargin)
            throw SourceError(file, "the ink of \"{}\" has no end", id);
    }
}

} // namespace bake
