"""Lettering set from text, as shapes."""

import functools

import cairo
import numpy
from shapely import geometry, ops

from .colours import tone, vertical
from .palette import GOLD, INK
from .shapes import Shape

FACE = "Comfortaa"
_CJK_FACES = {"ja": "JP", "ko": "KR", "ch_tr": "TC"}
_SETTING_SIZE = 200


def text_shape(text, size=100, language="", weight=0.022, align="center"):
    """The outlines of `text` at a font size, centred on x = 0 with the first baseline at y = 0.

    `weight` thickens the strokes by that share of the size. `language` picks the forms of Chinese characters.
    """
    is_dense = any(ord(character) >= 0x2e80 for character in text)
    shape = _outlines(text, _CJK_FACES.get(language, "SC"), align).scaled(size / _SETTING_SIZE, about=(0, 0))
    return shape.grown(size * weight * (0.3 if is_dense else 1)).moved(-shape.centre[0], 0)


def lettering(canvas, text, box, colour=GOLD, outline=5, ink=INK, size=None, drop=None, language="", arch=0):
    """Outlined text, centred in `box` (left, top, width, height) and as large as fits, or at most `size`.

    `drop` is the depth of the shadow below it and `arch` how far its middle rises. Returns the letters' shape.
    """
    left, top, width, height = box
    drop = outline * 0.6 if drop is None else drop
    room = (left + outline, top + outline + arch, width - 2 * outline, height - 2 * outline - drop - arch)
    natural = text_shape(text, size or 100, language)
    letters = natural.fitted(*room)
    if size and letters.size[0] > natural.size[0]:
        letters = letters.scaled(natural.size[0] / letters.size[0])
    if arch:
        middle, half = letters.centre[0], letters.size[0] / 2
        letters = letters.warped(lambda x, y: (x, y - arch * (1 - ((x - middle) / half) ** 2)))
    if outline:
        border = letters.grown(outline)
        canvas.fill(border | border.moved(0, drop), ink)
    colours, (_, highest, _, lowest) = tone(colour), letters.bounds
    canvas.fill(letters, vertical(highest, lowest, (0, colours.light), (0.4, colours.base), (0.65, colours.base),
                                  (1, colours.shade)))
    return letters


def missing_glyphs(text, language=""):
    """How many characters of `text` no installed font can show."""
    return _laid_out(text, _CJK_FACES.get(language, "SC"), "center")[0].get_unknown_glyphs_count()


def _laid_out(text, cjk_face, align):
    """The text's Pango layout, and a cairo context whose path is its outlines."""
    import gi
    gi.require_version("Pango", "1.0")
    gi.require_version("PangoCairo", "1.0")
    from gi.repository import Pango, PangoCairo
    # Unbounded, because cairo leaves out the glyphs that lie far beyond a surface.
    context = cairo.Context(cairo.RecordingSurface(cairo.CONTENT_ALPHA, None))
    layout = PangoCairo.create_layout(context)
    font = Pango.FontDescription.from_string(f"{FACE}, Noto Sans CJK {cjk_face}, Bold")
    font.set_absolute_size(_SETTING_SIZE * Pango.SCALE)
    layout.set_font_description(font)
    layout.set_alignment(getattr(Pango.Alignment, align.upper()))
    layout.set_text(text, -1)
    context.move_to(0, -layout.get_baseline() / Pango.SCALE)
    PangoCairo.layout_path(context, layout)
    return layout, context


@functools.cache
def _outlines(text, cjk_face, align):
    _, context = _laid_out(text, cjk_face, align)
    rings = []
    for kind, point in context.copy_path_flat():
        if kind == cairo.PATH_MOVE_TO:
            rings.append([point])
        elif kind == cairo.PATH_LINE_TO:
            rings[-1].append(point)
    return _wound_area([ring + ring[:1] for ring in rings if len(ring) > 2])


def _wound_area(rings):
    """The area that the rings wind round. A glyph's contours may overlap, so even-odd filling would leave holes."""
    if not rings:
        return Shape(geometry.Polygon())
    x0, y0, x1, y1 = numpy.array([(*a, *b) for ring in rings for a, b in zip(ring, ring[1:])]).T

    def winding(point):
        side = (x1 - x0) * (point.y - y0) - (point.x - x0) * (y1 - y0)
        upwards, downwards = (y0 <= point.y) & (y1 > point.y), (y0 > point.y) & (y1 <= point.y)
        return numpy.sum(upwards & (side > 0)) - numpy.sum(downwards & (side < 0))

    faces = ops.polygonize(ops.unary_union([geometry.LineString(ring) for ring in rings]))
    return Shape(ops.unary_union([face for face in faces if winding(face.representative_point())]))
