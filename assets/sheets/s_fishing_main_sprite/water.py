"""The sea's surface and its depths, with the light and the hull that are seen in them."""

from drawkit import *
from drawkit.materials.weather import ripples
from shared.lagoon import DEPTHS, HORIZON_BLUE, SHALLOWS

SEEN_ROWS = 282  # of the depths; the rest lies below the screen
_WET_WOOD = tone("#5a4634", "#3c3230")


@picture("water_back")
def depths(c):
    """The level stretches it about ten times across and under three times down, so its far reefs are drawn narrow."""
    c.fill(c.box, vertical(0, SEEN_ROWS + 30, SHALLOWS, (0.12, SHALLOWS), (0.5, mix(SEA.base, SEA.shade, 0.6)), DEPTHS))
    for seed, (level, height, alpha) in enumerate(((250, 52, 0.1), (276, 40, 0.16))):
        chance = seeded("reef", seed)
        mounds = [ellipse(x + chance.uniform(-8, 8), level + 14, chance.uniform(14, 30), chance.uniform(0.4, 1) * height)
                  for x in range(0, c.width + 30, 30)]
        c.fill(union(mounds, rect(-40, level, 600, 300)).rounded(1, 6), "#0b4f96", alpha)


@variants({"water_left": (1, 9), "water_right": (2, 9), "water_right_norefl": (2, 0)})
def surface(c, look):
    """From the horizon to the front waves. Its colours do not change from left to right, so any two pieces meet."""
    seed, glints = look
    c.fill(c.box, vertical(0, c.height, HORIZON_BLUE, (0.14, HORIZON_BLUE), (0.55, SEA.base), (0.84, SHALLOWS), SHALLOWS))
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
    c.fill(path("M40-30H560L630 200H150Z"), vertical(0, 190, "#0a3f80", with_alpha("#0a3f80", 0)), 0.4, blur=10)


@picture("ship_bot")
def keel(c):
    """The hull under water, going on from where the picture above the water ends."""
    with c.at(c.width / 2 - 260, c.height / 2):
        with c.inside("M1020-190H1212C1216-80 1200 40 1150 96Q1090 120 1010 110Z", _WET_WOOD, outline=0, depth=22):
            for y in (-60, 40):
                c.stroke(f"M1000 {y}H1140", IRON.shade, 22)
        c.solid(path("M-692-190C-620 0-480 140-240 164Q400 200 1020 140V-190Z").rounded(14), _WET_WOOD.shade, outline=0)
        with c.inside("M-670-190C-590-10-460 112-230 134Q400 168 930 112Q1010 20 1020-190Z", _WET_WOOD, outline=0,
                      depth=30):
            for y in range(-100, 140, 52):
                c.stroke(f"M-700 {y - 50}Q200 {y + 70} 1100 {y - 50}", _WET_WOOD.shade, 5)
            for x, y in ((-380, 40), (120, 96), (700, 60)):
                for dx, dy, radius in ((0, 0, 14), (26, 10, 10), (-18, 18, 8)):
                    c.fill(circle(x + dx, y + dy, radius).stroked(radius * 0.8), CREAM.shade)
