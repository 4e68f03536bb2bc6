// Poses a rig by the same rules as the game, for a look at its movements without running it.
#include "bake/Rig.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bake {
namespace {

constexpr int posesPerRow = 10;
constexpr int captionHeight = 16;

// Maps progress from 0 to 1 between two keys to the share of the way covered. "hold" stays at 0
// until the next key takes over, and any name not tested here is smooth: a quarter of the time
// covers 0.156 of the way.
double eased(const std::string& ease, double t) {
    if (ease == "linear")
        return t;
    if (ease == "in")
        return t * t;
    if (ease == "out")
        return 1 - (1 - t) * (1 - t);
    return ease == "hold" ? 0 : t * t * (3 - 2 * t);
}

// Finds the values of a track at a time. Before the first key and after the last, the nearest key
// holds; in between, the earlier key's ease governs the stretch up to the next.
Rig::Key keyAt(const std::vector<Rig::Key>& keys, double frame) {
    const auto next = std::ranges::upper_bound(keys, frame, {}, &Rig::Key::at);
    if (next == keys.begin())
        return keys.front();
    Rig::Key key = *std::prev(next);
    if (next == keys.end())
        return key;
    // The gap cannot be zero, since readTrack insists on increasing times. At frame 15 between
    // keys at 10 and 20, the progress is 0.5.
    const double t = eased(key.ease, (frame - key.at) / (next->at - key.at));
    using Key = Rig::Key;
    for (const auto value : {&Key::x, &Key::y, &Key::turn, &Key::scaleX, &Key::scaleY, &Key::alpha})
        key.*value = std::lerp(key.*value, (*next).*value, t);
    return key;
}

struct BonePose {
    cairo_matrix_t matrix{1, 0, 0, 1, 0, 0};
    double alpha = 1;
};

struct Pose {
    std::string caption;
    std::vector<BonePose> bones;
};

// Works out the matrix and opacity of every bone at one frame. Parents come before their children
// in the rig, so a parent's pose is ready when a child copies it as its starting point.
Pose poseAt(const Rig& rig, const Rig::Movement& movement, double frame) {
    Pose pose{frame == 0 ? movement.name : fmt::format("{:.3g}", frame), {}};
    for (const auto& bone : rig.bones) {
        // The number of bones posed so far is the index of the current one, which is the key of
        // its track.
        const auto track = movement.tracks.find(pose.bones.size());
        const Rig::Key key = track == movement.tracks.end() ? Rig::Key{} : keyAt(track->second, frame);
        BonePose posed = bone.parent ? pose.bones[*bone.parent] : BonePose{};
        // Cairo applies the last call to a point first: the pivot goes to the origin, then come
        // scale, turn, the move back with the key's offset, and at last the parent's matrix.
        cairo_matrix_translate(&posed.matrix, bone.pivotX + key.x, bone.pivotY + key.y);
        cairo_matrix_rotate(&posed.matrix, key.turn * std::numbers::pi / 180);
        cairo_matrix_scale(&posed.matrix, key.scaleX, key.scaleY);
        cairo_matrix_translate(&posed.matrix, -bone.pivotX, -bone.pivotY);
        // Opacity multiplies down the chain, so a bone at 0.5 under a parent at 0.5 shows at 0.25.
        posed.alpha *= key.alpha;
        pose.bones.push_back(posed);
    }
    return pose;
}

// The second test is the determinant. A matrix flattened to nothing cannot be inverted, and cairo
// would put the canvas into an error state that stops all later drawing.
bool isVisible(const BonePose& bone) {
    return bone.alpha > 0 && std::abs(bone.matrix.xx * bone.matrix.yy - bone.matrix.xy * bone.matrix.yx) > 1e-4;
}

/// The area that holds the origin and every part in every pose.
Area reachOf(const Rig& rig, const std::map<std::string, Drawing>& drawings, const std::vector<Pose>& poses) {
    // Starting from zero is what keeps the origin inside the area.
    double left = 0, top = 0, right = 0, bottom = 0;
    for (const auto& pose : poses) {
        for (const auto& part : rig.parts) {
            const BonePose& bone = pose.bones[part.bone];
            const Area& area = drawings.at(part.id).area;
            // All four corners are needed, as a turn can make any of them the outermost. Bit 0
            // picks right over left and bit 1 bottom over top.
            for (int corner = 0; corner < 4 && isVisible(bone); ++corner) {
                double x = corner % 2 ? area.right() : area.x, y = corner / 2 ? area.bottom() : area.y;
                cairo_matrix_transform_point(&bone.matrix, &x, &y);
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x);
                bottom = std::max(bottom, y);
            }
        }
    }
    return {left, top, right - left, bottom - top};
}

void paintPart(cairo_t* canvas, const Rig::Part& part, const Drawing& drawing, const BonePose& bone) {
    cairo_save(canvas);
    cairo_transform(canvas, &bone.matrix);
    cairo_translate(canvas, drawing.area.x, drawing.area.y);
    // Brings image pixels back to drawing units: an area 40 wide drawn at 80 pixels is scaled by
    // 0.5, whatever density it was drawn at.
    cairo_scale(canvas, drawing.area.width / drawing.image.width(), drawing.area.height / drawing.image.height());
    cairo_set_operator(canvas, part.blend == "add" ? CAIRO_OPERATOR_ADD : CAIRO_OPERATOR_OVER);
    cairo_set_source_surface(canvas, drawing.image.surface(), 0, 0);
    cairo_paint_with_alpha(canvas, bone.alpha);
    cairo_restore(canvas);
}

} // namespace

Image drawStrip(const Rig& rig, double pixelsPerUnit) {
    std::vector<Pose> poses;
    for (const auto& movement : rig.movements) {
        // A loop's last frame is its first again.
        const int steps = movement.loop ? posesPerRow : posesPerRow - 1;
        // A loop of 30 frames is shown at 0, 3 and so on to 27, while a movement that ends is
        // divided by 9, so its last pose is frame 30 itself.
        for (int i = 0; i < posesPerRow; ++i)
            poses.push_back(poseAt(rig, movement, movement.frames * i / steps));
    }
    const auto drawings = rig.drawParts(std::max(pixelsPerUnit, defaultDensity));
    // One area serves all the poses, so the cells are equal in size and the origin sits at the
    // same place in each.
    const Area reach = reachOf(rig, drawings, poses);
    const int cellWidth = int(reach.width * pixelsPerUnit) + 2;
    const int cellHeight = int(reach.height * pixelsPerUnit) + 2 + captionHeight;

    Image strip(cellWidth * posesPerRow, cellHeight * int(rig.movements.size()));
    const Canvas owner = strip.canvas();
    cairo_t* canvas = owner.get();
    for (int i = 0; i < std::ssize(poses); ++i) {
        // Every movement adds exactly one row of poses, so the division gives the index of its
        // movement.
        const int column = i % posesPerRow, row = i / posesPerRow;
        // Drops the offset and scale left by the cell before.
        cairo_identity_matrix(canvas);
        cairo_translate(canvas, column * cellWidth, row * cellHeight);
        const double shade = (column + row) % 2 * 0.03;
        cairo_set_source_rgb(canvas, 0.45 + shade, 0.52 + shade, 0.42 + shade);
        cairo_rectangle(canvas, 0, 0, cellWidth, cellHeight);
        cairo_fill(canvas);
        cairo_set_source_rgb(canvas, 1, 1, 1);
        cairo_move_to(canvas, 3, captionHeight - 4);
        cairo_show_text(canvas, poses[i].caption.c_str());

        cairo_translate(canvas, 1, captionHeight);
        cairo_scale(canvas, pixelsPerUnit, pixelsPerUnit);
        cairo_translate(canvas, -reach.x, -reach.y);
        cairo_set_source_rgba(canvas, 0, 0, 0, 0.2);
        // Two faint lines cross at the origin. They are one pixel thick, because the canvas is
        // scaled by pixelsPerUnit here.
        cairo_rectangle(canvas, reach.x, 0, reach.width, 1 / pixelsPerUnit);
        cairo_rectangle(canvas, 0, reach.y, 1 / pixelsPerUnit, reach.height);
        cairo_fill(canvas);
        // Parts are painted in the order of the rig file, later ones on top.
        for (const auto& part : rig.parts) {
            if (const BonePose& bone = poses[i].bones[part.bone]; isVisible(bone))
                paintPart(canvas, part, drawings.at(part.id), bone);
        }
    }
    return strip;
}

} // namespace bake
