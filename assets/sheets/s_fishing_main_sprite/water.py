"""The sea's surface and its depths, with the light and the hull that are seen in them."""

from drawkit import *
from drawkit.materials.weather import ripples
from shared.lagoon import DEPTHS, HORIZON_BLUE, SHALLOWS

SEEN_ROWS = 282  # of the depths; the rest lies below the screen
_STRETCH = (9.5, 2.5)  # about how far the level stretches the depths
_DUSK = "#0a3f80"
_WET_WOOD = tone("#4a4660", "#2a3054")


def _sea_grass(x, height):
    """A tuft of upright blades: what leans would show twice, because the level's second copy lies a little lower."""
    return union(taper([(x + side * 30, 0), (x + side * 48, -length * 0.5), (x + side * 56, -length)], 26, 40, 8)
                 for side, length in ((-1, height * 0.7), (0, height), (1, height * 0.8)))


def _reef(c, seed, level, colour, alpha):
    """A row of dunes and weed in silhouette, standing on the row `level`."""
    chance, shapes = seeded("reef", seed), [rect(-200, 0, 5200, 900)]
    for x in range(seed * 280, 4900, 560):
        shapes.append(ellipse(x, 30, chance.uniform(240, 380), chance.uniform(60, 110)))
        shapes.append(_sea_grass(x + chance.uniform(120, 260), chance.uniform(130, 230)))
    with c.at(0, level, scale=(1 / _STRETCH[0], 1 / _STRETCH[1])):
        c.fill(union(shapes).rounded(1, 4), vertical(-260, -40, with_alpha(colour, 0.35), colour), alpha)


@picture("water_back")
def depths(c):
    """The level also lays it over the fish. It is partly clear where they swim, so that they keep their colours."""
    c.fill(c.box, vertical(0, SEEN_ROWS, SHALLOWS, (0.05, SHALLOWS), (0.17, "#00bcdca0"), (0.55, "#0096d498"),
                           "#0062bcb8"))
    _reef(c, 0, 260, DEPTHS, 0.26)
    _reef(c, 1, 278, darker(DEPTHS, 0.2), 0.42)


@variants({"water_left": (1, 9), "water_right": (2, 9), "water_right_norefl": (2, 0)})
def surface(c, look):
    """From the horizon to the front waves. Its colours do not change from left to right, so any two pieces meet."""
    seed, glints = look
    c.fill(c.box, vertical(0, c.height, (0.14, HORIZON_BLUE), (0.55, SEA.base), (0.84, SHALLOWS)))
    ripples(c, rect(30, 20, c.width - 60, 76), 34, 44, alpha=0.55, seed=seed)
    for x, y in rect(30, 18, c.width - 60, 70).scatter(glints, ("glints", seed), 60):
        c.fill(ellipse(x, y, 9, 1.1), WHITE, 0.85)


@variants({"beam_1": 16, "beam_2": 44})
def sunbeam(c, width):
    """A slanting shaft of light that fades at both ends."""
    foot = c.width - 24
    shaft = polygon([(18, 0), (18 + width, 0), (foot, c.height), (foot - width * 2.4, c.height)])
    clear = with_alpha(SEA.light, 0)
    c.fill(shaft, vertical(10, c.height - 10, clear, (0.14, SEA.light), clear), 0.8, blur=4)


@picture("shadow")
def hull_shadow(c):
    """The dusk under the hull."""
    clear = with_alpha(_DUSK, 0)
    c.fill(path("M40-30H560L630 200H150Z"), vertical(36, 190, clear, (0.25, _DUSK), clear), 0.35, blur=10)


@picture("ship_bot")
def keel(c):
    """The hull under water, going on from where the picture above the water ends: the belly rounds up into the stem
    and the sternpost, a keel runs beneath it, and the rudder hangs behind."""
    with c.at(c.width / 2 - 260, c.height / 2):
        rudder = path("M1016-190H1206C1214-70 1200 34 1164 88Q1128 128 1070 122Q1030 112 1020 60Z").rounded(12)
        with c.inside(rudder, _WET_WOOD, outline=0, depth=20):
            for y in (-60, 30):
                c.stroke(f"M1010 {y}H1200", IRON.shade, 20)
                for x in (1060, 1150):
                    c.fill(circle(x, y, 5), IRON.light, 0.6)
        belly = "M-692-190C-640-50-520 76-300 116Q100 156 620 140Q900 128 980 76Q1030 30 1036-190Z"
        c.solid(path(belly).grown(18), _WET_WOOD.shade, outline=0)  # the keel
        with c.inside(belly, _WET_WOOD, outline=0, depth=30):
            for step in range(5):
                y = -140 + step * 52
                c.stroke(f"M-720 {y - 60}Q180 {y + 74} 1060 {y - 70}", _WET_WOOD.shade, 5)
            chance = seeded("barnacles")
            for _ in range(14):
                x = chance.uniform(-300, 900)
                y = chance.uniform(60, 120) - abs(x - 300) * 0.05
                c.fill(circle(x, y, chance.uniform(4, 7)), _WET_WOOD.light, 0.35)
    with c.group(blend="erase"):  # it comes into view below the front waves
        c.fill(c.box, vertical(110, 200, BLACK, with_alpha(BLACK, 0)))
