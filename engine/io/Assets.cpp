/*
 * Turns the package's XML descriptions and their pictures into frames, rigs and fonts, and keeps
 * these for lookup. Each reader parses a description and gets its texture before it builds
 * anything, because places in the picture are stored as fractions of the texture's size. Frames
 * and rigs have to be loaded before they are asked for, while a font is read on demand. A sheet
 * read for a rig serves only to build that rig and adds nothing to the shared frames.
 */
#include "engine/io/Assets.h"

#include "engine/io/Log.h"

#include <pugixml.hpp>

#include <algorithm>

namespace engine {

namespace {

using Frames = std::map<std::string, Ref<const Frame>, std::less<>>;

// Gives the document's root element, or a null one after logging why not.
pugi::xml_node readRoot(pugi::xml_document& document, const Files& files, std::string_view name, const char* root) {
    // The node handed back points into the caller's document, which has to outlive it. The content
    // need not, as load_buffer parses a copy of its own.
    const std::optional<std::string> content = files.readPackaged(name);
    if (!content)
        return {};
    if (!document.load_buffer(content->data(), content->size()) || !document.child(root)) {
        logError("malformed asset: {}", name);
        return {};
    }
    return document.child(root);
}

std::string besideFile(std::string_view file, std::string_view name) {
    // Without a slash, rfind gives npos, and adding 1 wraps to 0, so the directory part is empty.
    // With "ui/a.xml" and "a.png" the result is "ui/a.png".
    return fmt::format("{}{}", file.substr(0, file.rfind('/') + 1), name);
}

float number(pugi::xml_node element, const char* attribute, float otherwise = 0) {
    return element.attribute(attribute).as_float(otherwise);
}

// Gives where the patch is drawn, then where it lies in the texture, as fractions. In a texture
// 256 wide, x = 64 and w = 32 become 0.25 and 0.375. The source's y counts downwards, so y + h is
// its bottom edge.
Patch readPatch(pugi::xml_node element, const Texture& texture) {
    const auto across = static_cast<float>(texture.width);
    const auto down = static_cast<float>(texture.height);
    const float x = number(element, "x");
    const float y = number(element, "y");
    return {{number(element, "left"), number(element, "bottom"), number(element, "right"), number(element, "top")},
            {x / across, (y + number(element, "h")) / down, (x + number(element, "w")) / across, y / down}};
}

Track readTrack(pugi::xml_node element) {
    static const std::map<std::string_view, Track::Ease> eases{{"linear", Track::Ease::Linear},
                                                               {"in", Track::Ease::In},
                                                               {"out", Track::Ease::Out},
                                                               {"hold", Track::Ease::Hold}};
    Track track;
    for (const pugi::xml_node key : element.children("key")) {
        // A key with no ease, or one that the table lacks, gets Smooth.
        const auto ease = eases.find(key.attribute("ease").as_string());
        track.keys.push_back({number(key, "at"),
                              {{number(key, "x"), number(key, "y")},
                               {number(key, "scaleX", 1), number(key, "scaleY", 1)},
                               number(key, "turn"),
                               number(key, "alpha", 1)},
                              ease == eases.end() ? Track::Ease::Smooth : ease->second});
    }
    // Keys may stand in any order in the description; those with equal times keep the order they
    // have there.
    std::ranges::stable_sort(track.keys, {}, &Track::Key::time);
    return track;
}

// Null when the description names a bone or a frame that does not exist.
Ref<const Rig> readRig(pugi::xml_node root, const Frames& frames) {
    auto rig = std::make_shared<Rig>();
    rig->name = root.attribute("name").as_string();

    // The keys are views into the XML document, which the caller keeps until the rig is built.
    std::map<std::string_view, std::size_t> boneNumbers;
    bool intact = true;
    // One unknown name clears `intact` for good, and from then on each lookup gives 0. Reading
    // goes on, but the rig is dropped at the end.
    const auto boneOf = [&](pugi::xml_attribute name) {
        const auto found = boneNumbers.find(name.as_string());
        intact = intact && found != boneNumbers.end();
        return intact ? found->second : 0;
    };

    for (const pugi::xml_node bone : root.children("bone")) {
        const pugi::xml_attribute parent = bone.attribute("parent");
        // The parent is looked up before the bone itself is entered, so a bone has to be listed
        // after its parent and cannot be its own. In an intact rig each parent's number is
        // therefore lower than its child's.
        const int parentNumber = *parent.as_string() ? static_cast<int>(boneOf(parent)) : Rig::noParent;
        boneNumbers[bone.attribute("name").as_string()] = rig->bones.size();
        rig->bones.push_back({parentNumber, {number(bone, "x"), number(bone, "y")}});
    }
    for (const pugi::xml_node part : root.children("part")) {
        const auto frame = frames.find(part.attribute("frame").as_string());
        if (frame == frames.end())
            return nullptr;
        const Patch& patch = frame->second->patch;
        // The part holds the texture itself, so the rig does not depend on the frame staying
        // loaded.
        rig->parts.push_back({frame->second->texture,
                              {patch.place.moved({number(part, "x"), number(part, "y")}), patch.source},
                              boneOf(part.attribute("bone")),
                              part.attribute("blend").as_string() == std::string_view("add")});
    }
    for (const pugi::xml_node movement : root.children("movement")) {
        // One track for each bone, under the bone's number; a bone that the movement does not
        // mention keeps an empty one.
        std::vector<Track> tracks(rig->bones.size());
        for (const pugi::xml_node track : movement.children("track")) {
            const std::size_t bone = boneOf(track.attribute("bone"));
            // After a failed lookup the number is a mere 0, which would be out of range in a rig
            // without bones.
            if (intact)
                tracks[bone] = readTrack(track);
        }
        rig->movements.push_back({movement.attribute("name").as_string(), movement.attribute("frames").as_int(),
                                  movement.attribute("loop").as_bool(), movement.attribute("blend").as_int(),
                                  std::move(tracks)});
    }
    return intact ? rig : nullptr;
}

} // namespace

void Assets::loadSheet(std::string_view sheet) {
    if (frameNamesOfSheet.contains(sheet))
        return;
    // A sheet that cannot be read gives no frames and so leaves no entry, and the next call tries
    // it again.
    for (const auto& [name, picture] : readSheet(sheet, {})) {
        frames[name] = picture;
        frameNamesOfSheet[std::string(sheet)].push_back(name);
    }
}

void Assets::unloadSheet(std::string_view sheet) {
    // Extracting takes the sheet's entry out together with its list of names, so a later loadSheet
    // reads the sheet anew. A sheet that is not loaded gives an empty handle, and nothing happens.
    if (const auto loaded = frameNamesOfSheet.extract(std::string(sheet))) {
        for (const std::string& name : loaded.mapped())
            frames.erase(name);
    }
}

void Assets::unloadAllSheets() {
    // Both maps go together: a sheet still listed in the second would be taken for loaded, and its
    // frames would not come back.
    frames.clear();
    frameNamesOfSheet.clear();
}

Ref<const Frame> Assets::frame(std::string_view name) const {
    if (const auto found = frames.find(name); found != frames.end())
        return found->second;
    logError("missing asset: frame {}", name);
    return nullptr;
}

void Assets::loadRig(std::string_view image, std::string_view sheet, std::string_view description) {
    if (rigOfDescription.contains(description))
        return;
    pugi::xml_document document;
    const pugi::xml_node root = readRoot(document, files, description, "armature");
    if (!root)
        return;
    // A failed rig is not stored, so a later call reads it again. If the sheet could not be read,
    // its frames are empty and the first part already makes the rig fail.
    if (Ref<const Rig> loaded = readRig(root, readSheet(sheet, image)))
        rigOfDescription.emplace(description, std::move(loaded));
    else
        logError("malformed asset: {}", description);
}

void Assets::unloadRig(std::string_view description) {
    rigOfDescription.erase(std::string(description));
}

Ref<const Rig> Assets::rig(std::string_view name) const {
    // Rigs are stored by description file but asked for by the name inside them, hence the search.
    // If two share a name, the one whose description sorts first is found.
    for (const auto& [description, loaded] : rigOfDescription) {
        if (loaded->name == name)
            return loaded;
    }
    logError("missing asset: armature {}", name);
    return nullptr;
}

Ref<const Font> Assets::font(std::string_view name) {
    auto found = fonts.find(name);
    // A null font is stored as well, so a font that failed is logged once and not read again at
    // each use.
    if (found == fonts.end())
        found = fonts.emplace(name, readFont(name)).first;
    return found->second;
}

Ref<Texture> Assets::loadTexture(std::string_view image) {
    // A missing file is logged by the check itself, so the message below is left for a picture
    // that is there but does not load.
    if (!files.checkPackaged(image))
        return nullptr;
    Ref<Texture> texture = display.loadTexture(files.packagedPath(image));
    if (!texture)
        logError("malformed asset: {}", image);
    return texture;
}

Frames Assets::readSheet(std::string_view sheet, std::string_view image) {
    pugi::xml_document document;
    const pugi::xml_node root = readRoot(document, files, sheet, "sheet");
    if (!root)
        return {};
    // The sheet gives its picture relative to its own directory, whereas a picture given by the
    // caller is already a name within the package.
    const Ref<Texture> texture =
        image.empty() ? loadTexture(besideFile(sheet, root.attribute("image").as_string())) : loadTexture(image);
    if (!texture)
        return {};

    Frames result;
    for (const pugi::xml_node element : root.children("frame")) {
        const std::string name = element.attribute("name").as_string();
        const Size size{number(element, "width"), number(element, "height")};
        // All frames of the sheet share one texture, which lives as long as any of them. Of two
        // frames with the same name, the later one stays.
        result[name] = std::make_shared<Frame>(name, texture, size, readPatch(element, *texture));
    }
    return result;
}

Ref<const Font> Assets::readFont(std::string_view name) {
    pugi::xml_document document;
    const pugi::xml_node root = readRoot(document, files, name, "font");
    if (!root)
        return nullptr;
    auto loaded = std::make_shared<Font>();
    // The texture comes first, since readPatch divides each glyph's place by its size.
    loaded->texture = loadTexture(besideFile(name, root.attribute("image").as_string()));
    if (!loaded->texture)
        return nullptr;

    loaded->lineHeight = number(root, "lineHeight");
    loaded->sheen = number(root, "sheen");
    for (const pugi::xml_node glyph : root.children("glyph"))
        loaded->glyphs[glyph.attribute("code").as_uint()] = {readPatch(glyph, *loaded->texture),
                                                             number(glyph, "advance")};
    // Both codes are joined into a single key, and a pair listed twice keeps its last amount.
    for (const pugi::xml_node kern : root.children("kerning"))
        loaded->kerning[Font::pair(kern.attribute("first").as_uint(), kern.attribute("second").as_uint())] =
            number(kern, "amount");
    return loaded;
}

} // namespace engine
