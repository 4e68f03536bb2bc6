#pragma once

#include "bake/Image.h"
#include "bake/Xml.h"

namespace bake {

/// A rectangle in SVG units: y points down.
struct Area {
    double x = 0, y = 0, width = 0, height = 0;

    double right() const { return x + width; }
    double bottom() const { return y + height; }
};

/// Pixels, and the area of the SVG that they cover.
struct Drawing {
    Image image;
    Area area;

    Drawing trimmed() const;
};

/// An SVG source, with everything it borrows from other files copied in and every reference checked.
class Svg {
public:
    Svg(fs::path sourceFile, Job& job);

    Element root() const { return {document.document_element(), file}; }
    const Area& viewBox() const { return box; }
    /// Pixels to the unit that the source asks for.
    double density() const;
    bool has(const std::string& id) const { return ids.contains(id); }

    Drawing draw(double pixelsPerUnit) const;
    /// One element alone, trimmed, and whole even where it reaches outside the view box.
    Drawing drawElement(const std::string& id, double pixelsPerUnit) const;

private:
    fs::path file;
    pugi::xml_document document;
    std::map<std::string, pugi::xml_node> ids;
    Area box;
};

} // namespace bake
