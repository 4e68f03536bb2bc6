/*
 * Packs many images into one sheet and remembers where each one went. The constructor gives every
 * image a cell of whole blocks, smallestLayout tries one width limit after another through arrange
 * and keeps the cheapest result, and the pixels are then copied into their cells. Cells, places
 * and the given images share one index, so describe is asked by an image's position in the
 * constructor's list.
 */
#include "bake/Atlas.h"

#include <algorithm>
#include <numeric>
#include <optional>

namespace bake {
namespace {

constexpr int largestSide = 4096;
// Each image sits in a cell of whole blocks, filled out with its edge pixels. A texel of the second mip level is one
// block, so filtering never reaches a neighbour's cell.
constexpr int block = 4;
constexpr int border = 2;

// Rounds up so that at least the border fits on both sides: an image 10 pixels wide needs 14 and
// gets 16, one of 13 needs 17 and gets 20.
int cellSide(int imageSide) {
    return (imageSide + 2 * border + block - 1) / block * block;
}

bool encloses(const PixelRect& outer, const PixelRect& inner) {
    return outer.x <= inner.x && outer.y <= inner.y && outer.right() >= inner.right() &&
           outer.bottom() >= inner.bottom();
}

/// Takes a cell out of the free space, which is kept as all its largest rectangles.
void occupy(std::vector<PixelRect>& free, const PixelRect& cell) {
    std::vector<PixelRect> pieces;
    // A space the cell overlaps gives way to up to four strips, left, above, right and below, each
    // as long as the space allows. The strips may overlap one another, so a corner can be offered
    // to a later cell in either direction.
    std::erase_if(free, [&](const PixelRect& space) {
        if (cell.x >= space.right() || cell.right() <= space.x || cell.y >= space.bottom() || cell.bottom() <= space.y)
            return false;
        pieces.push_back({space.x, space.y, cell.x - space.x, space.height});
        pieces.push_back({space.x, space.y, space.width, cell.y - space.y});
        pieces.push_back({cell.right(), space.y, space.right() - cell.right(), space.height});
        pieces.push_back({space.x, cell.bottom(), space.width, space.bottom() - cell.bottom()});
        return true;
    });
    std::erase_if(pieces, [](const PixelRect& piece) { return piece.width <= 0 || piece.height <= 0; });
    // Largest first, so a piece is met after those that could enclose it. A space already kept
    // cannot lie inside a piece, since it would then have lain inside the space that was cut, so
    // checking one way is enough.
    std::ranges::stable_sort(pieces, std::greater(), [](const PixelRect& piece) { return piece.width * piece.height; });
    for (const auto& piece : pieces) {
        if (std::ranges::none_of(free, [&](const PixelRect& space) { return encloses(space, piece); }))
            free.push_back(piece);
    }
}

struct Layout {
    std::vector<PixelRect> cells;
    // At least one block each way, so that an empty list still gives a valid sheet.
    int width = block, height = block;
};

/// Puts each cell in turn as near the top as it fits.
std::optional<Layout> arrange(std::vector<PixelRect> cells, const std::vector<size_t>& order, int width) {
    Layout layout{std::move(cells)};
    std::vector<PixelRect> free{{0, 0, width, largestSide}};
    for (const size_t index : order) {
        PixelRect& cell = layout.cells[index];
        const PixelRect* best = nullptr;
        for (const auto& space : free) {
            const bool fits = space.width >= cell.width && space.height >= cell.height;
            if (fits && (!best || std::pair(space.y, space.x) < std::pair(best->y, best->x)))
                best = &space;
        }
        if (!best)
            return std::nullopt;
        // Copied before occupy runs, which changes the list that best points into.
        cell.x = best->x;
        cell.y = best->y;
        occupy(free, cell);
        layout.width = std::max(layout.width, cell.right());
        layout.height = std::max(layout.height, cell.bottom());
    }
    return layout;
}

Layout smallestLayout(const std::vector<PixelRect>& cells) {
    std::vector<size_t> order(cells.size());
    std::iota(order.begin(), order.end(), 0);
    // Tall cells go first, and ties keep the given order.
    std::ranges::stable_sort(order, std::greater(),
                             [&](size_t i) { return std::pair(cells[i].height, cells[i].width); });

    // The longer side counts a little, so that of two equally tight layouts the squarer wins.
    const auto cost = [](const Layout& layout) {
        const double longer = std::max(layout.width, layout.height);
        // Of two layouts with 4096 pixels, 64 x 64 costs 4096 + 40.96 and 128 x 32 costs 4096 +
        // 163.84.
        return layout.width * layout.height + longer * longer / 100;
    };
    std::optional<Layout> best;
    // The step is 64 pixels at 4096 and shrinks to 4 below 512. The width is only a limit; a
    // layout's own size is what its cells reach.
    for (int width = largestSide; width > 0; width -= std::max(1, width / 256) * block) {
        auto layout = arrange(cells, order, width);
        if (layout && (!best || cost(*layout) < cost(*best)))
            best = std::move(layout);
    }
    if (!best)
        throw std::runtime_error(fmt::format("the pictures do not fit in {0} x {0} pixels", largestSide));
    return *best;
}

} // namespace

Atlas::Atlas(const std::vector<const Image*>& images) {
    std::vector<PixelRect> cells;
    for (const Image* source : images)
        cells.push_back({0, 0, cellSide(source->width()), cellSide(source->height())});
    const Layout layout = smallestLayout(cells);

    image = Image(layout.width, layout.height);
    for (size_t i = 0; i < images.size(); ++i) {
        const PixelRect& cell = layout.cells[i];
        const PixelRect place{cell.x + border, cell.y + border, images[i]->width(), images[i]->height()};
        for (int y = cell.y; y < cell.bottom(); ++y) {
            // Rows and columns outside the image repeat its nearest edge: at cell.y the offset is
            // -2, which becomes row 0. An image needs at least one pixel each way, or the clamp's
            // range would be empty.
            const auto from = images[i]->row(std::clamp(y - place.y, 0, place.height - 1));
            const auto to = image.row(y);
            for (int x = cell.x; x < cell.right(); ++x)
                to[x] = from[std::clamp(x - place.x, 0, place.width - 1)];
        }
        places.push_back(place);
    }
}

void Atlas::describe(size_t index, pugi::xml_node element) const {
    element.append_attribute("x") = places[index].x;
    element.append_attribute("y") = places[index].y;
    element.append_attribute("w") = places[index].width;
    element.append_attribute("h") = places[index].height;
}

} // namespace bake
