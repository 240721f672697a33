"""The surface that a picture is drawn on."""

import math
from contextlib import contextmanager

import cairo
from PIL import Image, ImageFilter

from .colours import radial, rgba, tone, with_alpha
from .palette import GLOW, INK, WHITE
from .shapes import as_shape, ellipse, rect

OUTLINE_WIDTH = 5
_TOWARDS_LIGHT = (-0.66, -0.75)
_BLENDS = {"normal": cairo.OPERATOR_OVER, "multiply": cairo.OPERATOR_MULTIPLY, "screen": cairo.OPERATOR_SCREEN,
           "add": cairo.OPERATOR_ADD, "erase": cairo.OPERATOR_DEST_OUT, "atop": cairo.OPERATOR_ATOP,
           "behind": cairo.OPERATOR_DEST_OVER, "mask": cairo.OPERATOR_DEST_IN}


class Canvas:
    """A shape is a Shape, SVG path data or a list of points; a paint is a colour or a gradient."""

    def __init__(self, width, height):
        self.width, self.height = width, height
        self._surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, width, height)
        self.context = _context(self._surface)  # for what the kit does not offer
        self._silhouette = None  # what has been drawn within `outlined`

    @property
    def centre(self):
        return self.width / 2, self.height / 2

    @property
    def box(self):
        """The whole picture as a shape."""
        return rect(0, 0, self.width, self.height)

    def image(self):
        """The picture as a straight-alpha PIL image."""
        self._surface.flush()
        return Image.frombytes("RGBA", (self.width, self.height), bytes(self._surface.get_data()), "raw", "BGRa")

    def fill(self, shape, paint, alpha=1, blur=0):
        if blur:
            with self.group(alpha, blur=blur):
                self.fill(shape, paint)
            return
        self._trace(shape, pen=0 if alpha == 1 else None)
        self._set_paint(paint, alpha)
        self.context.fill()

    def stroke(self, shape, paint=INK, width=OUTLINE_WIDTH, alpha=1, dash=()):
        self._trace(shape, pen=width if alpha == 1 else None)
        self._set_paint(paint, alpha)
        self.context.set_line_width(width)
        self.context.set_dash(dash)
        self.context.stroke()

    def solid(self, shape, colour, shade=None, **style):
        """A shape with its shade and outline, lit from the upper left. Takes the options of `inside`."""
        with self.inside(shape, colour, shade, **style) as area:
            return area

    @contextmanager
    def inside(self, shape, colour, shade=None, *, outline=OUTLINE_WIDTH, ink=INK, depth=None, highlight=0, rim=0):
        """A solid with marks: what the block draws is clipped to the shape and lies under its shade and outline.

        `outline` is a width (0 for scenery), `depth` the width of the shade (by default it suits the shape),
        `highlight` the strength of a white gleam and `rim` that of a light edge, both from 0 to 1.
        """
        shape, colours = as_shape(shape).filled(), tone(colour, shade)
        depth = min(0.3 * shape.thickness, 26) + outline / 2 if depth is None else depth
        dx, dy = self._towards_light()
        with self.clip(shape):
            self.context.set_source_rgba(*rgba(colours.base))
            self.context.paint()
            yield shape
            if rim:
                reach = depth * 0.45 + outline / 2
                self.fill(shape.grown(1) - shape.moved(-dx * reach, -dy * reach), colours.light, rim)
            if depth:
                self._shade(shape.grown(1) - shape.moved(dx * depth, dy * depth), colours)
            if highlight:
                self.gleam(shape, highlight, inset=outline / 2)
        self._trace(shape, pen=0)
        self.context.new_path()
        if outline:
            self.stroke(shape, ink, outline)

    def gleam(self, shape, alpha=0.8, inset=0):
        """A curved highlight just inside the edge that faces the light."""
        shape = as_shape(shape).filled()
        core = shape.grown(-inset - shape.thickness * 0.17)
        if core.is_empty:
            return
        (dx, dy), (x, y), (width, height) = self._towards_light(), core.centre, core.size
        reach = shape.thickness * 0.2
        lit_side = ellipse(x + dx * width * 0.45, y + dy * height * 0.45, width * 0.36, height * 0.36)
        self.fill(((core - core.moved(-dx * reach, -dy * reach)) & lit_side).rounded(reach * 0.28), WHITE, alpha)

    def shadow(self, x, y, rx, ry=None, alpha=0.25, colour=INK):
        """The soft shadow under something that stands at (x, y)."""
        with self.at(x, y, scale=(rx, ry or rx * 0.2)):
            self._spot(radial((0, 0), 1, (0.6, with_alpha(colour, alpha)), (1, with_alpha(colour, 0))))

    def glow(self, x, y, radius, colour=GLOW, alpha=1):
        """A round light that fades to nothing at `radius`."""
        stops = [with_alpha(colour, alpha * (1 - (step / 12) ** 2) ** 3) for step in range(13)]
        with self.at(x, y, scale=radius):
            self._spot(radial((0, 0), 1, *stops))

    def paste(self, image, x=0, y=0):
        """Draws a PIL image with its top-left corner at (x, y)."""
        self.context.set_source_surface(_surface_of(image), x, y)
        self.context.paint()

    @contextmanager
    def at(self, x=0, y=0, rotate=0, scale=1, flip=False):
        """Draws about a new origin. `scale` is a number or (x, y). The light still comes from the upper left."""
        scale_x, scale_y = scale if isinstance(scale, tuple) else (scale, scale)
        self.context.save()
        self.context.translate(x, y)
        self.context.rotate(math.radians(rotate))
        self.context.scale((-scale_x if flip else scale_x) or 1e-4, scale_y or 1e-4)
        yield
        self.context.restore()

    @contextmanager
    def clip(self, shape):
        """Shows what the block draws only within the shape."""
        shape = as_shape(shape)
        silhouette, self._silhouette = self._silhouette, None
        left, top, right, bottom = shape.bounds
        self.context.save()
        self._clip_to_pixels(left, top, right, bottom)
        # One masking of the whole block, unlike a clip of each stroke, lets no lower colour through at the edge.
        self.context.push_group()
        yield
        self.context.pop_group_to_source()
        self._trace(shape)
        self.context.fill()
        self.context.restore()
        self._silhouette = silhouette

    @contextmanager
    def group(self, alpha=1, blur=0, blend="normal", tint=None):
        """Draws the block as one layer. `tint` is (colour, amount): haze for far things, or 1 for a silhouette.

        `blend` is normal, multiply, screen, add, erase, atop (only on what is there), behind or mask.
        """
        outer, silhouette = self.context, self._silhouette
        margin = math.ceil(3 * blur * self._scale())
        left, top, right, bottom = self._visible_pixels(margin)
        layer = cairo.ImageSurface(cairo.FORMAT_ARGB32, max(1, right - left), max(1, bottom - top))
        layer.set_device_offset(-left, -top)
        self.context = _context(layer)
        self.context.set_matrix(outer.get_matrix())
        self._silhouette = silhouette if alpha == 1 and not blur and blend == "normal" else None
        yield
        if tint:
            self.context.set_operator(cairo.OPERATOR_ATOP)
            self.context.set_source_rgba(*with_alpha(*tint))
            self.context.paint()
        self.context, self._silhouette = outer, silhouette
        layer.set_device_offset(0, 0)
        if blur:
            _blur(layer, blur * self._scale())
        outer.save()
        outer.identity_matrix()
        outer.set_operator(_BLENDS[blend])
        outer.set_source_surface(layer, left, top)
        outer.paint_with_alpha(alpha)
        outer.restore()

    @contextmanager
    def outlined(self, width=OUTLINE_WIDTH, ink=INK):
        """Puts one outline round everything opaque that the block draws."""
        outer, self._silhouette = self._silhouette, []
        reach = 2 * width * self._scale()
        self.context.push_group()
        yield
        drawing = self.context.pop_group()
        traced, self._silhouette = self._silhouette, outer
        self.context.save()
        for shape, matrix, pen in traced:
            self.context.set_matrix(matrix)
            self.stroke(shape, ink, pen + reach / self._scale())
        self.context.restore()
        self.context.set_source(drawing)
        self.context.paint()

    def _shade(self, band, colours):
        """Multiplies, so that the marks on a solid darken with it, by what turns the base into the shade."""
        base, shade = rgba(colours.base)[:3], rgba(colours.shade)[:3]
        self.context.save()
        self.context.set_operator(cairo.OPERATOR_MULTIPLY)
        self.fill(band, [min(1, s / b) if b else 1 for s, b in zip(shade, base)], rgba(colours.base)[3])
        self.context.restore()

    def _spot(self, gradient):
        self.context.rectangle(-1, -1, 2, 2)
        self.context.set_source(gradient)
        self.context.fill()

    def _scale(self):
        matrix = self.context.get_matrix()
        return math.sqrt(abs(matrix.xx * matrix.yy - matrix.xy * matrix.yx))

    def _towards_light(self):
        dx, dy = self.context.device_to_user_distance(*_TOWARDS_LIGHT)
        length = math.hypot(dx, dy)
        return dx / length, dy / length

    def _visible_pixels(self, margin):
        self.context.save()
        self.context.identity_matrix()
        left, top, right, bottom = (round(side) for side in self.context.clip_extents())
        self.context.restore()
        return left - margin, top - margin, right + margin, bottom + margin

    def _clip_to_pixels(self, left, top, right, bottom):
        """Keeps the layer of a small shape small."""
        xs, ys = zip(*(self.context.user_to_device(x, y) for x in (left, right) for y in (top, bottom)))
        matrix, x, y = self.context.get_matrix(), math.floor(min(xs)), math.floor(min(ys))
        self.context.identity_matrix()
        self.context.rectangle(x, y, math.ceil(max(xs)) - x, math.ceil(max(ys)) - y)
        self.context.clip()
        self.context.set_matrix(matrix)

    def _trace(self, shape, pen=None):
        """Makes the shape the current path. With a `pen` width it also counts towards the silhouette."""
        shape, context = as_shape(shape), self.context
        if pen is not None and self._silhouette is not None:
            self._silhouette.append((shape, context.get_matrix(), pen))
        for points, closed in shape.contours():
            context.new_sub_path()
            for x, y in points:
                context.line_to(x, y)
            if closed:
                context.close_path()

    def _set_paint(self, paint, alpha):
        if not isinstance(paint, cairo.Gradient):
            *rgb, own_alpha = rgba(paint)
            self.context.set_source_rgba(*rgb, own_alpha * alpha)
            return
        is_linear = isinstance(paint, cairo.LinearGradient)
        faded = type(paint)(*(paint.get_linear_points() if is_linear else paint.get_radial_circles()))
        for *offset_and_rgb, own_alpha in paint.get_color_stops_rgba():
            faded.add_color_stop_rgba(*offset_and_rgb, own_alpha * alpha)
        self.context.set_source(faded)


def _context(surface):
    context = cairo.Context(surface)
    context.set_fill_rule(cairo.FILL_RULE_EVEN_ODD)
    context.set_line_join(cairo.LINE_JOIN_ROUND)
    context.set_line_cap(cairo.LINE_CAP_ROUND)
    return context


def _surface_of(image):
    pixels = bytearray(image.convert("RGBA").tobytes("raw", "BGRa"))
    return cairo.ImageSurface.create_for_data(pixels, cairo.FORMAT_ARGB32, *image.size)


def _blur(surface, radius):
    """In place. The channels are premultiplied, so each can be blurred on its own."""
    surface.flush()
    image = Image.frombytes("RGBA", (surface.get_width(), surface.get_height()), bytes(surface.get_data()))
    inked = image.getbbox()
    if inked:
        margin = math.ceil(3 * radius)
        box = (max(0, inked[0] - margin), max(0, inked[1] - margin),
               min(image.width, inked[2] + margin), min(image.height, inked[3] + margin))
        image.paste(image.crop(box).filter(ImageFilter.GaussianBlur(radius)), box)
        surface.get_data()[:] = image.tobytes()
        surface.mark_dirty()
