"""Twisted rope."""

from .. import INK, ROPE, darker, path, taper, tone
from ..shapes import as_shape

_GROOVE = path("M-.42 -.56C-.02 -.4 .02 .4 .42 .56")
_CREST = path("M0 -.34Q.2 -.24 .3 0")


def rope(c, spine, width=16, colour=ROPE, outline=3, ink=INK, twist=None):
    """A rope along a line. `twist` is the length of one turn: let it divide the length of a piece that tiles."""
    spine, colours = as_shape(spine).edge(), tone(colour)
    turns = max(1, round(spine.length / (twist or width * 0.8)))
    groove, crest = taper(_GROOVE, 0.16, 0.1, 0.16), taper(_CREST, 0.08, 0.17, 0.04)
    with c.inside(spine.stroked(width), colours, outline=outline, ink=ink, depth=width * 0.3):
        for x, y, angle in spine.along(turns + 1):
            with c.at(x, y, rotate=angle, scale=width):
                c.fill(groove, darker(colours.shade, 0.22))
                c.fill(crest, colours.light)


def lashing(c, x, y, length, turns=3, width=14, angle=0, colour=ROPE, outline=3):
    """Turns of rope round an upright pole `length` thick, centred on (x, y)."""
    with c.at(x, y, rotate=angle):
        for turn in range(turns):
            level = ((turns - 1) / 2 - turn) * width * 0.9
            rope(c, [(-length / 2, level), (0, level + length * 0.1), (length / 2, level)], width, colour, outline)
