/*
 * Reads a rig's XML into bones, parts and movements, checking names and order as it goes. The
 * constructor loads the drawing first, then hands the half-built rig to a reader for each child
 * element, so a part or track can refer only to bones declared above it. References are resolved
 * to indexes into the list of bones, which later code uses without searching again.
 */
#include "bake/Rig.h"

#include <algorithm>

namespace bake {
namespace {

// Finds a bone among those read so far and gives its index, which stays valid while the vector
// grows, as a pointer would not.
size_t boneNamed(const Rig& rig, const Element& element, const char* attribute) {
    const std::string name = element.text(attribute);
    const auto bone = std::ranges::find(rig.bones, name, &Rig::Bone::name);
    if (bone == rig.bones.end())
        element.fail(fmt::format("names the bone \"{}\", which is not declared before it", name));
    return bone - rig.bones.begin();
}

Rig::Bone readBone(const Rig& rig, const Element& element) {
    element.allow({"name", "parent", "pivot"});
    const auto pivot = element.has("pivot") ? element.numbers("pivot", 2) : std::vector<double>{0, 0};
    Rig::Bone bone{element.text("name"), std::nullopt, pivot[0], pivot[1]};
    if (std::ranges::count(rig.bones, bone.name, &Rig::Bone::name) > 0)
        element.fail(fmt::format("repeats the name \"{}\"", bone.name));
    // The bone is not in the list yet, so it cannot be its own parent, and a parent's index is
    // always lower than its child's. Posing relies on this to go through the bones in one pass.
    if (element.has("parent"))
        bone.parent = boneNamed(rig, element, "parent");
    return bone;
}

Rig::Part readPart(const Rig& rig, const Element& element) {
    element.allow({"id", "bone", "blend"});
    if (!rig.svg.has(element.text("id")))
        element.fail(fmt::format("names \"{}\", which is not in the drawing", element.text("id")));
    return {element.text("id"), boneNamed(rig, element, "bone"), element.choice("blend", {"normal", "add"})};
}

std::vector<Rig::Key> readTrack(const Element& track) {
    track.allow({"bone"}, {"key"});
    std::vector<Rig::Key> keys;
    for (const auto& key : track.children()) {
        key.allow({"at", "x", "y", "turn", "scale", "scaleX", "scaleY", "alpha", "ease"});
        // Times must strictly increase, because interpolation searches the keys by time and
        // divides by the gap between two neighbours.
        if (!keys.empty() && key.number("at") <= keys.back().at)
            key.fail("must come later than the key before it");
        // The common scale is the fallback for each axis: scale 2 with scaleX 1 gives 1 across and
        // 2 down.
        const double scale = key.number("scale", 1);
        keys.push_back({key.number("at"), key.number("x", 0), key.number("y", 0), key.number("turn", 0),
                        key.number("scaleX", scale), key.number("scaleY", scale), key.number("alpha", 1),
                        key.choice("ease", {"smooth", "linear", "in", "out", "hold"})});
    }
    if (keys.empty())
        track.fail("has no keys");
    return keys;
}

Rig::Movement readMovement(const Rig& rig, const Element& element) {
    element.allow({"name", "frames", "loop", "blend"}, {"track"});
    Rig::Movement movement{element.text("name"),
                           element.number("frames"),
                           element.choice("loop", {"false", "true"}) == "true",
                           element.number("blend", 0),
                           {}};
    if (movement.frames < 1)
        element.fail("must last at least one frame");
    for (const auto& track : element.children()) {
        // A map holds one track per bone, so a failed insertion reveals the duplicate.
        if (!movement.tracks.emplace(boneNamed(rig, track, "bone"), readTrack(track)).second)
            track.fail("is the second track of its bone");
    }
    return movement;
}

} // namespace

// The drawing is loaded before the body runs, since readPart looks up ids in it.
Rig::Rig(const fs::path& file, Job& job) : svg(fs::path(file).replace_extension(".svg"), job) {
    const auto document = loadXml(job.input(file), "rig");
    const Element root(document.document_element(), file);
    root.allow({"name", "kind", "folder"}, {"bone", "part", "movement"});
    name = root.text("name");
    isEffect = root.choice("kind", {"figure", "effect"}) == "effect";
    folder = root.text("folder", "");
    for (const auto& element : root.children()) {
        if (element.tag() == "bone")
            bones.push_back(readBone(*this, element));
        else if (element.tag() == "part")
            parts.push_back(readPart(*this, element));
        else
            movements.push_back(readMovement(*this, element));
    }
    if (parts.empty() || movements.empty())
        root.fail("needs at least one part and one movement");
}

// Several parts may share an id. The check comes before the drawing, because emplace alone would
// draw the element again and then discard it.
std::map<std::string, Drawing> Rig::drawParts(double pixelsPerUnit) const {
    std::map<std::string, Drawing> drawings;
    for (const auto& part : parts) {
        if (!drawings.contains(part.id))
            drawings.emplace(part.id, svg.drawElement(part.id, pixelsPerUnit));
    }
    return drawings;
}

} // namespace bake
