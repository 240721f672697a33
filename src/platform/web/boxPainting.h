#pragma once

#include <cairo.h>
#include <litehtml/litehtml.h>

#include "platform/display/render/Bitmap.h"

// How the boxes of a web page are painted, in the page's own pixels.
namespace romp::web {

void setColour(cairo_t* cairo, litehtml::web_color colour);
void clipToBox(cairo_t* cairo, const litehtml::position& box, const litehtml::border_radiuses& radii = {});

/// The picture may be empty.
void paintBackground(cairo_t* cairo, const litehtml::background_paint& background, const Bitmap& picture);
/// Every visible style is painted solid.
void paintBorders(cairo_t* cairo, const litehtml::borders& borders, const litehtml::position& box);
void paintBullet(cairo_t* cairo, const litehtml::list_marker& marker);

}  // namespace romp::web
