"""The cliff at each end of the bridge, drawn once in the level units of the near cliff and cut into four pictures.

The near cliff's pictures cover x -1024 to 619; the far end shows them mirrored, and continues them to the right with
an extension that is the part of this drawing left of x -1024, so the extension's pictures are cut from there and
mirrored back. The lower pictures are JPEGs, so where the rock stops they show the chasm's air as the sky behind has it.
"""

from drawkit import *
from drawkit import Canvas
from shared.volcano import DARK_STONE, EMBER_LIGHT, LAVA, STONE, air, pits, strata

LEFT, RIGHT = -2389, 619  # the extension's far edge, and the near cliff's edge over the chasm
TOP, SEAM, FOOT = -1769, -769, 768
EXTENSION_EDGE = -1021

GROUND = tone("#d99a68", "#b06e4e", "#f6c690")
WALL = tone("#b8704e", "#84443a", "#e0a074")

# The top of the wall behind the ledge, and the brink where the ledge drops into the chasm.
_SKYLINE = [(LEFT - 60, TOP - 60), (-640, TOP - 60), (-430, -1712), (-220, -1600), (-40, -1470), (150, -1330),
            (300, -1170), (430, -1010), (530, -880), (RIGHT + 40, -800)]
_BRINK = [(RIGHT + 40, -800), (600, -700), (572, -560), (590, -430), (566, -250), (584, -60), (556, 130),
          (578, 330), (552, 520), (570, 700), (560, FOOT + 60)]
_WALL_FOOT = [(LEFT - 60, -470), (-1900, -455), (-1500, -490), (-1100, -462), (-700, -486), (-300, -458),
              (100, -480), (380, -470), (560, -520)]


def _mass():
    return blob([(LEFT - 60, FOOT + 60), *[(x, y, "corner") if i in (0, len(_SKYLINE) - 1) else (x, y)
                                             for i, (x, y) in enumerate(_SKYLINE)],
                 *_BRINK[1:], (LEFT - 60, FOOT + 60, "corner")])


def _wall(mass):
    foot = spline(_WALL_FOOT)
    below = polygon([*next(foot.contours())[0], (600, FOOT + 100), (LEFT - 100, FOOT + 100)])
    return mass - below


def _cracks(c, area, seed):
    """Cooling cracks that still glow a little."""
    chance = seeded(seed, "glow cracks")
    for x, y in area.scatter(9, (seed, "glow cracks"), 260):
        points = [(x, y)]
        for step in range(chance.randint(3, 5)):
            points.append(polar(*points[-1], chance.uniform(18, 40), 90 + chance.uniform(-50, 50)))
        crack = spline(points)
        c.fill(taper(crack, 1, 7, 1).grown(5), with_alpha(EMBER_LIGHT, 0.35), blur=4)
        c.fill(taper(crack, 1, 5, 1), LAVA.base)
        c.fill(taper(crack, 0.5, 2, 0.5), LAVA.light)


def _pebbles(c, area, seed):
    chance = seeded(seed, "pebbles")
    for x, y in area.scatter(60, (seed, "pebbles"), 70):
        size = chance.uniform(8, 22) * (0.7 + 0.5 * (y + 470) / 1240)
        stone = lumpy(x, y, size, size * 0.6, seed=chance.random())
        c.fill(ellipse(x + size * 0.3, y + size * 0.45, size * 1.1, size * 0.4), with_alpha("#6a3428", 0.3))
        c.solid(stone, GROUND, outline=0, depth=size * 0.35, rim=0.5)


def _boulders(c, seed):
    """Fallen blocks along the foot of the wall."""
    chance = seeded(seed, "boulders")
    for x in range(LEFT + 40, 560, 150):
        if chance.random() < 0.45:
            continue
        width = chance.uniform(70, 170)
        y = -470 + chance.uniform(-10, 30)
        shape = lumpy(x, y - width * 0.22, width / 2, width * 0.32, seed=chance.random(), lumps=7, roughness=0.2)
        c.fill(ellipse(x + 14, y + 8, width * 0.55, 16), with_alpha("#5a2a20", 0.35), blur=5)
        with c.inside(shape, WALL, outline=0, depth=width * 0.16, rim=0.5):
            strata(c, shape, WALL, chance.random(), 22, -4, 0.5)


def cliff(c):
    """All of it, in level units."""
    mass = _mass()
    wall = _wall(mass)
    ground = mass - wall
    with c.inside(ground, GROUND, outline=0, depth=0) as area:
        c.fill(area, vertical(-480, FOOT, mix(GROUND.base, "#f2d4b8", 0.35), GROUND.base, mix(GROUND.base, GROUND.shade,
                                                                                             0.3)))
        strata(c, area, GROUND, 3, 90, 2, 1)
        pits(c, area, GROUND, 4)
        _cracks(c, area, 5)
        _pebbles(c, area, 6)
        c.fill(area, vertical(-480, -380, with_alpha("#6a3428", 0.4), with_alpha("#6a3428", 0)))
        # The side of the brink, in shade and lit by the lava from below.
        side = area - area.moved(-70, 0)
        c.fill(side, WALL.shade)
        c.fill(side, vertical(-200, FOOT, with_alpha(EMBER_LIGHT, 0), with_alpha(EMBER_LIGHT, 0.7)))
        lip = area - area.moved(-10, 6) - side.grown(2)
        c.fill(lip, GROUND.light, 0.9)
    with c.inside(wall, WALL, outline=0, depth=40) as area:
        c.fill(area, vertical(TOP, SEAM, mix(WALL.base, "#f0c8b0", 0.25), WALL.base))
        strata(c, area, WALL, 7, 60, -7, 1.2)
        pits(c, area, WALL, 8, scale=1.2)
        _cracks(c, area, 9)
        side = area - area.moved(-90, 0)
        c.fill(side, vertical(SEAM, -470, with_alpha(EMBER_LIGHT, 0), with_alpha(EMBER_LIGHT, 0.5)))
    _boulders(c, 10)


def window(c, left, top, mirrored=False, with_air=False):
    """Draws the part of the cliff whose top-left corner is at (left, top), mirrored when the level shows it so."""
    sheet = Canvas(c.width, c.height) if mirrored else c
    with sheet.at(-left, -top):
        if with_air:
            sheet.fill(rect(left - 10, top - 10, c.width + 20, c.height + 20), air())
        cliff(sheet)
    if mirrored:
        c.paste(sheet.image().transpose(0))


def near(c, top):
    window(c, -1024, top, with_air=top == SEAM)


def extension(c, top):
    window(c, LEFT, top, mirrored=True, with_air=top == SEAM)
