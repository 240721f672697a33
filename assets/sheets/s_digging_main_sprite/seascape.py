"""The tiles of the sky and the sea, and the wet sand behind a wave."""

from drawkit import *
from drawkit.materials.weather import ripples
from shared.tiles import OVERLAP, period, wrapping

SKY_STRETCH = 2  # the game shows the sky twice as high
SKY_HORIZON_Y = 610  # on screen
ZOOMED_HORIZON_Y = 834  # while the camera looks up at the coconuts; at other times the sea hides this part
SEA_HORIZON_Y = 36  # in the water's tile, which holds the far islands above it
SAND_Y = 298  # the sand begins behind this row, so the water may be clear only below it
SHALLOWS = "#7fe6d8"
WET = "#c98f4c"
FAR_HILL = tone("#9cc4d8", "#86b0cc")
FAR_GREEN = tone("#6fbfa4", "#5cad9c")
FAR_CLOUDS = ((30, 150, 56), (112, 186, 62), (196, 164, 48), (276, 128, 52), (360, 112, 50))
NEAR_CLOUDS = ((20, 76, 40), (90, 58, 42), (160, 70, 36), (226, 104, 44), (296, 132, 50), (368, 98, 42))


def _cloud_bank(c, horizon, puffs, colour):
    """Puffs (x, height above the horizon, radius) that join up from tile to tile, and melt into the haze below."""
    bank = union(capsule((x + shift, horizon - top + radius), (x + shift, horizon + 500), radius)
                 for x, top, radius in puffs for shift in (-period(c), 0, period(c)))
    with c.clip(bank):
        c.fill(bank, colour)
        c.fill(bank - bank.moved(-12, 5), colour.shade)
        c.fill(bank, vertical(horizon - 110, horizon, with_alpha(HORIZON, 0), HORIZON))


@picture("sky")
def sky(c):
    """Blue above, warm at the horizon, where fair-weather clouds lie in a bank."""
    with c.at(scale=(1, 1 / SKY_STRETCH)):
        c.fill(rect(0, 0, c.width, c.height * SKY_STRETCH),
               vertical(0, SKY_HORIZON_Y, "#2f9be4", (0.25, "#4fb6ee"), (0.62, SKY_PALE), HORIZON))
        with c.group(alpha=0.3):
            _cloud_bank(c, SKY_HORIZON_Y, FAR_CLOUDS, tone(WHITE, WHITE))
        _cloud_bank(c, SKY_HORIZON_Y, NEAR_CLOUDS, CLOUD)
        _cloud_bank(c, ZOOMED_HORIZON_Y, FAR_CLOUDS, tone(CREAM.base, "#fcecd0"))


def _far_palm(c, x, lean):
    top = (x + lean, -25)
    c.fill(taper([(x, -4), (x + lean * 0.3, -15), top], 3, 2), FAR_GREEN.shade)
    for dx, dy in ((-12, 5), (-10, -3), (0, -7), (10, -3), (12, 5)):
        c.fill(taper([(0, 0), (dx * 0.55, dy * 0.5 - 3), (dx, dy)], 1, 4, 0.5).moved(*top), FAR_GREEN)


def _far_islands(c):
    with c.at(0, SEA_HORIZON_Y + 1):
        c.fill("M120 0C170 -6 190 -33 226 -34C256 -34 266 -16 296 -18C330 -22 350 -4 400 0Z", FAR_HILL)
        c.fill("M226 -34C256 -34 266 -16 296 -18Q276 -8 290 0H244Q250 -20 226 -34Z", FAR_HILL.shade)
        for x, lean in ((792, -5), (818, 6)):
            _far_palm(c, x, lean)
        for x, rx, ry in ((300, 52, 11), (360, 44, 15), (420, 46, 9), (776, 30, 7), (812, 30, 9), (842, 24, 6)):
            c.solid(ellipse(x, 0, rx, ry), FAR_GREEN, outline=0, depth=5)


def _above(c, y, height, bends, shift):
    """All that lies above a wavy line which joins up from tile to tile."""
    edge = [(x, y + height * (wave(bends * x / period(c) + shift) + 0.45 * wave((2 * bends + 1) * x / period(c))))
            for x in range(-20, c.width + 24, 4)]
    return polygon(edge + [(c.width + 24, SEA_HORIZON_Y), (-20, SEA_HORIZON_Y)])


@picture("water")
def water(c):
    """From the horizon to the foam. The game shimmers it by showing a stretched copy through a moving mask."""
    _far_islands(c)
    sea = _above(c, 322, 7, 2, 0.1)
    c.fill(_above(c, 342, 8, 2, 0.06), WET, 0.3)
    clear = (SAND_Y - SEA_HORIZON_Y) / (330 - SEA_HORIZON_Y)
    c.fill(sea, vertical(SEA_HORIZON_Y, 330, SEA.shade, (0.42, SEA.base), (0.72, "#46d3d2"), (clear, SHALLOWS),
                         with_alpha(SEA.light, 0.45)))
    for y, height, bends, shift in ((86, 2, 4, 0.3), (146, 4, 3, 0.7), (214, 6, 2, 0.45)):
        swell = _above(c, y + height * 5, height, bends, shift + 0.2) - _above(c, y, height, bends, shift)
        c.fill(swell, SEA.light, 0.13)
    c.fill(rect(0, SEA_HORIZON_Y, c.width, 3), SKY_PALE, 0.6)
    for _ in wrapping(c):
        ripples(c, rect(30, SEA_HORIZON_Y + 16, period(c) - 60, 190), 24, 76, alpha=0.55, seed=4)
    _foam(c, sea)
    with c.group(blend="erase"):  # two clear edges on top of each other would show as a line
        c.fill(rect(period(c), SAND_Y, OVERLAP, c.height), BLACK)


def _foam(c, sea):
    lace = sea - _above(c, 309, 8, 2, 0.14)
    chance = seeded("foam")
    c.fill(lace, WHITE, 0.92)
    for x in range(24, period(c) - 20, 29):
        y = (lace & rect(x, 0, 1, c.height)).bounds[1]
        c.fill(ellipse(x, y + 2, chance.uniform(10, 20), chance.uniform(3, 6)), WHITE)
        c.fill(ellipse(x + 12, y - chance.uniform(8, 18), chance.uniform(2, 6), 2), WHITE, 0.7)


@picture("wet_sand")
def wet_sand(c):
    """The game stretches it, and lets 40 of its length overlap the next piece."""
    overlap = 40 / c.width
    c.fill(c.box, vertical(0, c.height, with_alpha(WET, 0.6), (0.75, WET), with_alpha(WET, 0.1)))
    with c.group(blend="mask"):
        faded = with_alpha(WHITE, 0)
        c.fill(c.box, linear((0, 0), (c.width, 0), faded, (overlap * 0.8, WHITE), (1 - overlap * 0.8, WHITE), faded))
