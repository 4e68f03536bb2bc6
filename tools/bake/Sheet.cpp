/*
 * Draws a folder of pictures, packs them into one image and writes an XML description of where
 * each frame lies. bakeSheet fills the list of frames in parallel, and writeSheet relies on its
 * order to match frames with their places in the atlas.
 */
#include "bake/Sheet.h"

#include "bake/Atlas.h"

namespace bake {

void writeSheet(Job& job, const std::vector<Frame>& frames, const fs::path& imageName, const fs::path& sheetName) {
    std::vector<const Image*> images;
    for (const auto& frame : frames)
        images.push_back(&frame.drawing.image);
    const Atlas atlas(images);

    pugi::xml_document document;
    auto sheet = document.append_child("sheet");
    sheet.append_attribute("image") = imageName.filename().c_str();
    for (size_t i = 0; i < frames.size(); ++i) {
        const Area& whole = frames[i].whole;
        const Area& ink = frames[i].drawing.area;
        auto element = sheet.append_child("frame");
        element.append_attribute("name") = frames[i].name.c_str();
        atlas.describe(i, element);
        addNumber(element, "width", whole.width);
        // These four edges place the ink within the whole frame, measured from its lower left
        // corner with y upwards. In a frame 100 by 80 at the origin, ink from y 20 to 70 gets
        // bottom 10 and top 60.
        addNumber(element, "height", whole.height);
        addNumber(element, "left", ink.x - whole.x);
        addNumber(element, "bottom", whole.bottom() - ink.bottom());
        addNumber(element, "right", ink.right() - whole.x);
        addNumber(element, "top", whole.bottom() - ink.y);
    }
    atlas.image.save(job.output(imageName));
    saveXml(document, job.output(sheetName));
}

void bakeSheet(Job& job, const std::vector<fs::path>& pictures, const std::string& name) {
    std::vector<Frame> frames(pictures.size());
    // Each task writes only its own slot, so the frames need no lock and keep the order of the
    // pictures.
    inParallel(pictures.size(), [&](size_t i) {
        const Svg svg(pictures[i], job);
        Drawing drawing = svg.draw(svg.density());
        if (svg.root().choice("data-trim", {"yes", "no"}) == "yes")
            drawing = drawing.trimmed();
        frames[i] = {pictures[i].stem().string() + ".png", std::move(drawing), svg.viewBox()};
    });
    writeSheet(job, frames, name + ".png", name + ".plist");
}

} // namespace bake
