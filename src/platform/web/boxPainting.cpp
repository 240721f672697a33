/*
 * Paints the backgrounds, borders and list bullets of a page's boxes with cairo. The shapes come
 * from `traceBox()`, which adds a closed outline to the current path; the caller then clips, fills
 * or strokes, which also empties the path for the next shape. Clips only ever narrow, so
 * `paintBackground()` and `paintBorders()` wrap their work in a save and a restore, and
 * `clipToBox()` leaves its clip in force for its caller to undo.
 */
#include "platform/web/boxPainting.h"

#include <algorithm>
#include <array>

#include "platform/display/Geometry.h"
#include "platform/text/pango.h"

namespace romp::web {
namespace {

using litehtml::border_radiuses;
using litehtml::position;

/// Clockwise from the top left.
std::array<Point, 4> cornersOf(const position& box) {
    const double left = box.x, top = box.y, right = left + box.width, bottom = top + box.height;
    return {{{left, top}, {right, top}, {right, bottom}, {left, bottom}}};
}

void traceBox(cairo_t* cairo, const position& box, const border_radiuses& radii) {
    constexpr std::array<Point, 4> kInwards{{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};
    // An empty box adds no outline. A clip to it then hides everything, and a border whose inner
    // box is empty fills the whole outer one.
    if (box.width <= 0 || box.height <= 0) return;
    const std::array wanted{radii.top_left_x, radii.top_right_x, radii.bottom_right_x, radii.bottom_left_x};
    const auto corners = cornersOf(box);
    // Without a new sub-path, cairo would draw a line from the end of an earlier outline to this
    // one.
    cairo_new_sub_path(cairo);
    for (int i = 0; i < 4; ++i) {
        // A corner is a quarter circle, at most half the shorter side: a radius of 30 on a box of
        // 100 by 40 becomes 20.
        const double radius = std::clamp<double>(wanted[i], 0, std::min(box.width, box.height) / 2.0);
        const Point centre = corners[i] + kInwards[i] * radius;
        // Cairo joins each arc to the one before by a straight line, which makes the sides. Corner
        // 0 turns from 180 to 270 degrees, from the left side to the top.
        cairo_arc(cairo, centre.x, centre.y, radius, toRadians(180 + 90 * i), toRadians(270 + 90 * i));
    }
    cairo_close_path(cairo);
}

void paintPicture(cairo_t* cairo, const litehtml::background_paint& background, const Bitmap& picture) {
    const position tile{background.position_x, background.position_y, background.image_size.width,
                        background.image_size.height};
    // A tile without a size would give a scale of 0, which cairo cannot invert, and an empty
    // picture a division by 0.
    if (picture.empty() || tile.width <= 0 || tile.height <= 0) return;
    const bool repeats = background.repeat == litehtml::background_repeat_repeat;
    const bool across = repeats || background.repeat == litehtml::background_repeat_repeat_x;
    const bool down = repeats || background.repeat == litehtml::background_repeat_repeat_y;
    const position& room = background.clip_box;
    // The clip spans the whole clip box in a direction that repeats and a single tile in one that
    // does not. It is needed because cairo's repeat below works in both directions at once.
    clipToBox(cairo, {across ? room.x : tile.x, down ? room.y : tile.y, across ? room.width : tile.width,
                      down ? room.height : tile.height});

    // Cairo only reads from a source.
    const auto surface =
        owned(cairo_image_surface_create_for_data(const_cast<std::uint8_t*>(picture.bytes()), CAIRO_FORMAT_ARGB32,
                                                  picture.width(), picture.height(), picture.bytesPerRow()),
              cairo_surface_destroy);
    // From here one unit is one pixel of the picture: one of 32 by 32 on a tile of 64 by 16 is
    // scaled by 2 and 0.5. The caller's restore undoes it.
    cairo_translate(cairo, tile.x, tile.y);
    cairo_scale(cairo, 1.0 * tile.width / picture.width(), 1.0 * tile.height / picture.height());
    cairo_set_source_surface(cairo, surface.get(), 0, 0);
    // Padding repeats the edge pixels, so that a scaled picture does not fade out at its rim.
    cairo_pattern_set_extend(cairo_get_source(cairo), across || down ? CAIRO_EXTEND_REPEAT : CAIRO_EXTEND_PAD);
    cairo_paint(cairo);
}

}  // namespace

void setColour(cairo_t* cairo, litehtml::web_color colour) {
    cairo_set_source_rgba(cairo, colour.red / 255.0, colour.green / 255.0, colour.blue / 255.0, colour.alpha / 255.0);
}

void clipToBox(cairo_t* cairo, const position& box, const border_radiuses& radii) {
    traceBox(cairo, box, radii);
    cairo_clip(cairo);
}

void paintBackground(cairo_t* cairo, const litehtml::background_paint& background, const Bitmap& picture) {
    cairo_save(cairo);
    // The root's colour fills the whole view, however short the page is.
    if (!background.is_root) {
        // The two clips intersect: the first rounds the corners, the second keeps to the area that
        // the background may cover.
        clipToBox(cairo, background.border_box, background.border_radius);
        clipToBox(cairo, background.clip_box);
    }
    setColour(cairo, background.color);
    cairo_paint(cairo);
    paintPicture(cairo, background, picture);
    // This also drops the source, which still refers to the picture's bytes.
    cairo_restore(cairo);
}

void paintBorders(cairo_t* cairo, const litehtml::borders& borders, const position& box) {
    litehtml::margins widths;
    widths.left = borders.left.width;
    widths.top = borders.top.width;
    widths.right = borders.right.width;
    widths.bottom = borders.bottom.width;
    position inner = box;
    inner -= widths;
    border_radiuses innerRadii = borders.radius;
    innerRadii -= widths;

    cairo_save(cairo);
    // Both outlines run clockwise, so the default winding rule would take in the inner box as
    // well. Even-odd leaves just the ring between them.
    cairo_set_fill_rule(cairo, CAIRO_FILL_RULE_EVEN_ODD);
    traceBox(cairo, box, borders.radius);
    traceBox(cairo, inner, innerRadii);
    cairo_clip(cairo);

    // Each side fills its wedge of that ring. The wedges reach as far in as they can, to cover rounded corners too.
    const double reach = std::min(1.0 * box.width / std::max(widths.width(), 1),  //
                                  1.0 * box.height / std::max(widths.height(), 1));
    const auto outside = cornersOf(box);
    const auto inside = cornersOf(inner);
    const auto tip = [&](int corner) { return outside[corner] + (inside[corner] - outside[corner]) * reach; };
    const std::array sides{&borders.top, &borders.right, &borders.bottom, &borders.left};
    // Smoothed wedges would let the background show through along their shared edges. The ring's
    // clip was set earlier and keeps its smooth outline.
    cairo_set_antialias(cairo, CAIRO_ANTIALIAS_NONE);
    for (int side = 0; side < 4; ++side) {
        if (sides[side]->width <= 0 || sides[side]->style <= litehtml::border_style_hidden) continue;
        const int next = (side + 1) % 4;
        for (const Point& point : {outside[side], outside[next], tip(next), tip(side)})
            cairo_line_to(cairo, point.x, point.y);
        setColour(cairo, sides[side]->color);
        cairo_fill(cairo);
    }
    cairo_restore(cairo);
}

void paintBullet(cairo_t* cairo, const litehtml::list_marker& marker) {
    border_radiuses radii;
    // The width is more than `traceBox()` allows as a radius, so it is cut to half the side and a
    // square marker box becomes a circle.
    if (marker.marker_type != litehtml::list_style_type_square)
        radii.top_left_x = radii.top_right_x = radii.bottom_right_x = radii.bottom_left_x = marker.pos.width;
    traceBox(cairo, marker.pos, radii);
    setColour(cairo, marker.color);
    cairo_set_line_width(cairo, 1);
    marker.marker_type == litehtml::list_style_type_circle ? cairo_stroke(cairo) : cairo_fill(cairo);
}

}  // namespace romp::web
