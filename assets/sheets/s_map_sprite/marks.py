"""What the map scene lays on the chart: the levels' crosses, the dots between them and the flag's pole."""

from drawkit import *
from drawkit.materials.wood import plank

_CROSSES = ("x-1-4", "x-2", "x-3-5-7-8", "x-6")
_FADED = tone("#cdb892", "#b39a72")


def _cross(c):
    """Two brush strokes that fill the frame."""
    right, bottom = c.width - 9, c.height - 9
    strokes = union(taper([(9, 9), (c.width / 2 + 1, c.height / 2 - 1), (right, bottom)], 14, 17, 13),
                    taper([(right, 9), (c.width / 2 - 1, c.height / 2 - 1), (9, bottom)], 13, 17, 14))
    return strokes.fitted(2.5, 2.5, c.width - 5, c.height - 5, stretch=True)


@variants(dict.fromkeys(_CROSSES))
def open_mark(c, _):
    c.solid(_cross(c), "#f5333f", RED.shade, outline=3.5, depth=4.5, rim=0.9)


@variants(dict.fromkeys(f"{name}-fade" for name in _CROSSES))
def locked_mark(c, _):
    c.solid(_cross(c), _FADED, outline=3, ink="#85694a", depth=3)


@series("dot{1..5}")
def dot(c, frame):
    """Pale, so that little but its outline shows while the scene multiplies it with the chart."""
    pebble = lumpy(10, 10, 8, 8, frame.index, 7, 0.06).fitted(1.5, 1.5, 17, 17)
    c.solid(pebble, "#fff08a", GOLD.base, outline=2.6, ink="#6b3d1e", depth=4)


@picture("flag_pilar")
def pole(c):
    """Its point stands on the mark, and the flag's hoist lies along its upper right side."""
    plank(c, path("M13 20H27L26 232L20 250L14 232Z").rounded(1.5), angle=90, scale=0.4, outline=4, depth=5)
    c.solid(circle(20, 15, 12), GOLD, outline=4, highlight=0.9)
