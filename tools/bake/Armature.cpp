// Writes a rig the way the game reads it: with y pointing up and nothing left to defaults.
#include "bake/Rig.h"
#include "bake/Sheet.h"

namespace bake {
namespace {

// Both the description and the sheet take their frame names from here, so that they agree: part
// "arm" of rig "knight" is "knight/arm" in each.
std::string frameName(const Rig& rig, const std::string& partId) {
    return rig.name + "/" + partId;
}

void describeMovement(const Rig& rig, const Rig::Movement& movement, pugi::xml_node element) {
    element.append_attribute("name") = movement.name.c_str();
    addNumber(element, "frames", movement.frames);
    element.append_attribute("loop") = movement.loop;
    addNumber(element, "blend", movement.blend);
    for (const auto& [bone, keys] : movement.tracks) {
        auto track = element.append_child("track");
        // A track refers to its bone by index, but the file names the bone, so the order of bones
        // does not matter to a track's reader.
        track.append_attribute("bone") = rig.bones[bone].name.c_str();
        for (const auto& key : keys) {
            auto pose = track.append_child("key");
            addNumber(pose, "at", key.at);
            addNumber(pose, "x", key.x);
            // The rig's y points down, so 12 is written as -12. The turn is passed on unchanged.
            addNumber(pose, "y", -key.y);
            addNumber(pose, "turn", key.turn);
            addNumber(pose, "scaleX", key.scaleX);
            addNumber(pose, "scaleY", key.scaleY);
            addNumber(pose, "alpha", key.alpha);
            pose.append_attribute("ease") = key.ease.c_str();
        }
    }
}

pugi::xml_document describe(const Rig& rig, const std::map<std::string, Drawing>& drawings) {
    pugi::xml_document document;
    auto armature = document.append_child("armature");
    armature.append_attribute("name") = rig.name.c_str();
    for (const auto& bone : rig.bones) {
        auto element = armature.append_child("bone");
        element.append_attribute("name") = bone.name.c_str();
        // A bone without a parent gets no such attribute at all, rather than an empty one.
        if (bone.parent)
            element.append_attribute("parent") = rig.bones[*bone.parent].name.c_str();
        addNumber(element, "x", bone.pivotX);
        addNumber(element, "y", -bone.pivotY);
    }
    for (const auto& part : rig.parts) {
        // Each part needs a drawing under its id, as at() throws when there is none.
        const Area& area = drawings.at(part.id).area;
        auto element = armature.append_child("part");
        element.append_attribute("frame") = frameName(rig, part.id).c_str();
        element.append_attribute("bone") = rig.bones[part.bone].name.c_str();
        addNumber(element, "x", area.x);
        // With y pointing up, the lower edge is the one with the smallest y, so a bottom of 40 is
        // written as -40.
        addNumber(element, "y", -area.bottom());
        element.append_attribute("blend") = part.blend.c_str();
    }
    for (const auto& movement : rig.movements)
        describeMovement(rig, movement, armature.append_child("movement"));
    return document;
}

} // namespace

void bakeArmature(Job& job, const fs::path& rigFile) {
    const Rig rig(rigFile, job);
    auto drawings = rig.drawParts(rig.svg.density());
    const std::string stem = rig.folder / rig.name;
    // This must come before the loop below, which moves the drawings away while describe() still
    // needs their areas. An effect's file has another ending, but the same XML inside.
    saveXml(describe(rig, drawings), job.output(stem + (rig.isEffect ? ".ExportJson" : ".xml")));

    std::vector<Frame> frames;
    for (auto& [id, drawing] : drawings) {
        // Copied before the drawing is moved into the frame.
        const Area area = drawing.area;
        frames.push_back({frameName(rig, id), std::move(drawing), area});
    }
    // An effect called "spark" gets spark0.png and spark0.plist; any other rig of that name gets
    // spark.pvr.ccz and spark.plist.
    if (rig.isEffect)
        writeSheet(job, frames, stem + "0.png", stem + "0.plist");
    else
        writeSheet(job, frames, stem + ".pvr.ccz", stem + ".plist");
}

} // namespace bake
