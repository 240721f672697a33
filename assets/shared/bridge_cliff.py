"""The cliff at each end of the bridge, drawn once in the level units of the near cliff and cut into four pictures.

The near cliff's pictures cover x -1024 to 619; the far end shows them mirrored, and continues them to the right with
an extension that is the part of this drawing left of x -1024, so the extension's pictures are cut from there and
mirrored back. The lower pictures are JPEGs, so where the rock stops they show the chasm's air as the sky behind has it.
"""

from drawkit import *
from drawkit import Canvas
from shared.volcano import EMBER_LIGHT, LAVA, air, pits, strata

LEFT, RIGHT = -2389, 619  # the extension's far edge, and the near cliff's edge over the chasm
TOP, SEAM, FOOT = -1769, -769, 768

GROUND = tone("#e3a771", "#b9775a", "#fad4a0")
WALL = tone("#b4604a", "#7c3a42", "#e49a72")

# The top of the wall behind the ledge, and the brink where the ledge drops into the chasm.
_SKYLINE = [(LEFT - 60, TOP - 60), (-640, TOP - 60), (-430, -1712), (-220, -1600), (-40, -1470), (150, -1330),
            (300, -1170), (430, -1010), (520, -880), (574, -770)]
_BRINK = [(574, -770), (596, -660), (572, -560), (590, -430), (566, -250), (584, -60), (556, 130),
          (578, 330), (552, 520), (570, 700), (560, FOOT + 60)]
_WALL_FOOT = [(LEFT - 60, -470), (-1900, -455), (-1500, -490), (-1100, -462), (-700, -486), (-300, -458),
              (100, -480), (380, -470), (560, -520)]


def _mass():
    return blob([(LEFT - 60, FOOT + 60), *[(x, y, "corner") if i == 0 else (x, y) for i, (x, y) in enumerate(_SKYLINE)],
                 *_BRINK[1:], (LEFT - 60, FOOT + 60, "corner")])


def _wall(mass):
    foot = spline(_WALL_FOOT)
    below = polygon([*next(foot.contours())[0], (600, FOOT + 100), (LEFT - 100, FOOT + 100)])
    return mass - below


def _cracks(c, area, seed, count=6):
    """Jagged cracks that still glow a little from the heat inside."""
    chance = seeded(seed, "glow cracks")
    for x, y in area.scatter(count, (seed, "glow cracks"), 300):
        points, heading = [(x, y)], chance.uniform(60, 120)
        for step in range(chance.randint(3, 5)):
            points.append(polar(*points[-1], chance.uniform(22, 48), heading + (-1) ** step * chance.uniform(20, 45)))
        crack = line(*points)
        c.fill(taper(crack, 2, 9, 1).grown(7), with_alpha(EMBER_LIGHT, 0.3), blur=6)
        c.fill(taper(crack, 2, 8, 1), darker(WALL.shade, 0.3))
        c.fill(taper(crack, 1, 3.5, 0.5), LAVA.base, 0.9)


def _ground_marks(c, area, seed):
    """Streaks and ridges that lie flat, far apart near us and close together far away."""
    chance = seeded(seed, "ground")
    y = -455
    while y < FOOT + 40:
        near = (y + 480) / 1250  # 0 at the wall, 1 at the bottom
        x = LEFT + chance.uniform(-200, 0)
        while x < RIGHT:
            length = chance.uniform(80, 260) * (0.6 + near)
            seam = spline([(x, y), (x + length * 0.5, y + chance.uniform(-3, 3)),
                           (x + length, y + chance.uniform(-5, 5))])
            c.fill(taper(seam.moved(0, 3 + 3 * near), 0.5, 3 + 4 * near, 0.5), GROUND.light, 0.5)
            c.fill(taper(seam, 0.5, 3 + 4 * near, 0.5), darker(GROUND.shade, 0.05), 0.4)
            x += length + chance.uniform(60, 260) * (0.6 + near)
        y += 16 + 70 * near * chance.uniform(0.8, 1.2)


def _clefts(c, area, seed):
    """Tall cracks down the wall, in shade on their right, that break up its layers."""
    chance = seeded(seed, "clefts")
    for x in range(LEFT + 160, RIGHT - 100, 430):
        x += chance.uniform(-90, 90)
        top = chance.uniform(TOP, -1000)
        points = [(x, top)]
        while points[-1][1] < top + chance.uniform(300, 700) and points[-1][1] < -520:
            points.append((points[-1][0] + chance.uniform(-40, 40), points[-1][1] + chance.uniform(50, 110)))
        crack = line(*points)
        c.fill(taper(crack.moved(5, 0), 2, 12, 4), WALL.light, 0.35)
        c.fill(taper(crack, 2, 10, 3), darker(WALL.shade, 0.25), 0.6)


def _bands(c, area, seed):
    """Layers of stone, each a little lighter or darker than the next, with a lit lip over a dark seam between them."""
    chance = seeded(seed, "bands")
    y, index = TOP - 40, 0
    edges = []
    while y < -440:
        edges.append([(x, y + chance.uniform(-14, 14) + 0.035 * (x - LEFT))
                      for x in range(LEFT - 160, RIGHT + 260, 150)])
        y += chance.uniform(70, 160)
    for upper, lower in zip(edges, edges[1:]):
        index += 1
        band = polygon(next(spline(upper).contours())[0] + next(spline(lower).contours())[0][::-1])
        towards = WALL.light if index % 2 else WALL.shade
        c.fill(band, mix(WALL.base, towards, chance.uniform(0.12, 0.3)), 0.8)
        strata(c, band, WALL, (seed, index), 34, 1, 0.6)
    for edge in edges[1:]:
        seam = spline(edge)
        c.fill(taper(seam.moved(0, 7), 4, 9, 4), WALL.light, 0.55)
        c.fill(taper(seam, 3, 8, 3), darker(WALL.shade, 0.15), 0.7)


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
        if chance.random() < 0.45 or abs(x - CAVE[0]) < CAVE[2] + 60:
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
        c.fill(area, vertical(-480, FOOT, mix(GROUND.base, "#fbe2c4", 0.3), GROUND.base,
                              mix(GROUND.base, GROUND.shade, 0.45)))
        _ground_marks(c, area, 3)
        pits(c, area, GROUND, 4)
        _cracks(c, area, 5, 4)
        _pebbles(c, area, 6)
        c.fill(area, vertical(-480, -390, with_alpha("#6a3428", 0.45), with_alpha("#6a3428", 0)))
        # The side of the brink, in shade and lit by the lava from below.
        side = area - area.moved(-64, 0)
        c.fill(side, mix(WALL.shade, WALL.base, 0.3))
        with c.clip(side):
            strata(c, side, WALL, 12, 40, 80, 0.6)
        c.fill(side, vertical(-300, FOOT, with_alpha(EMBER_LIGHT, 0.1), with_alpha(EMBER_LIGHT, 0.75)))
        c.fill(area - area.moved(-12, 0) - side.moved(12, 0), GROUND.light, 0.9)  # the lit lip of the brink
    with c.inside(wall, WALL, outline=0, depth=40) as area:
        c.fill(area, vertical(TOP, SEAM, mix(WALL.base, "#f2c4b0", 0.3), WALL.base))
        _bands(c, area, 13)
        _clefts(c, area, 14)
        pits(c, area, WALL, 8, scale=1.2)
        _cracks(c, area, 9, 7)
        side = area - area.moved(-90, 0)
        c.fill(side, vertical(SEAM - 200, -470, with_alpha(EMBER_LIGHT, 0), with_alpha(EMBER_LIGHT, 0.55)))
        c.fill(area, vertical(-640, -470, with_alpha("#5a2a30", 0), with_alpha("#5a2a30", 0.3)))
    _cave(c)
    _boulders(c, 10)
    _rocks_about(c)
    _gem_stone(c)


GEM_STONE = (-1754, -92)  # where the far rock holds the gem, seen mirrored at the far end


def _gem_stone(c):
    """The stone at the foot of the gem: a chipped block, lit on its top, with a hollow worn into it where the gem sits
    and a ring of old carving round its face."""
    x, top = GEM_STONE
    c.fill(ellipse(x - 12, top + 66, 160, 24), with_alpha("#6a3428", 0.45), blur=6)
    block = polygon([(x - 132, top + 70), (x - 138, top + 40), (x - 124, top + 14), (x - 96, top + 2),
                     (x - 40, top - 4), (x - 24, top + 4), (x + 30, top - 2), (x + 92, top + 2), (x + 126, top + 12),
                     (x + 134, top + 30), (x + 122, top + 52), (x + 128, top + 70)]).rounded(8, 3)
    with c.inside(block, WALL, outline=0, depth=18, rim=0.7) as area:
        strata(c, area, WALL, "gem stone", 18, 0, 0.5)
        # The top face, lit, with its hollow in shade.
        lid = ellipse(x, top + 10, 122, 16) & area
        c.fill(lid, WALL.light, 0.85)
        c.fill(ellipse(x + 4, top + 10, 54, 8), darker(WALL.shade, 0.15), 0.8)
        c.fill(ellipse(x + 8, top + 13, 46, 5), mix(WALL.shade, "#3e1c22", 0.3), 0.6)
        # A ring of carving on the face: a groove in shade with its lower lip lit.
        for dx in (-76, 0, 76):
            ring = circle(x + dx, top + 44, 13) - circle(x + dx, top + 44, 7)
            c.fill(ring.moved(0, 2), WALL.light, 0.6)
            c.fill(ring, darker(WALL.shade, 0.2), 0.7)
        c.fill(taper([(x - 100, top + 46), (x - 36, top + 46)], 2, 3, 2), darker(WALL.shade, 0.2), 0.6)
        c.fill(taper([(x + 36, top + 46), (x + 100, top + 46)], 2, 3, 2), darker(WALL.shade, 0.2), 0.6)
        # A chip out of its right-hand corner and a crack down from it.
        c.fill(polygon([(x + 100, top + 8), (x + 136, top + 14), (x + 126, top + 34)]), WALL.shade, 0.8)
        c.fill(taper([(x + 110, top + 24), (x + 100, top + 44), (x + 108, top + 68)], 1, 4, 1), darker(WALL.shade, 0.3))
        c.fill(area - area.moved(-40, 0), WALL.shade, 0.45)
        c.fill(area, vertical(top + 40, top + 72, with_alpha(EMBER_LIGHT, 0), with_alpha(EMBER_LIGHT, 0.35)))
    from drawkit.materials.foliage import grass
    grass(c, x - 126, top + 70, 30, tone("#a8b84e", "#6f8a3a"), 5, "gem stone")


# Rocks and tufts on the ledge, clear of where the crew stands (at both ends, the far one seen mirrored).
_ABOUT = ((-180, 640, 120), (300, 700, 90), (80, -330, 80), (400, -380, 64), (-1400, 620, 110), (-2100, -300, 90),
          (-1900, 300, 70), (-260, 420, 56))


def _rocks_about(c):
    from drawkit.materials.foliage import grass
    for k, (x, y, size) in enumerate(_ABOUT):
        c.fill(ellipse(x + size * 0.25, y + size * 0.08, size * 1.1, size * 0.26), with_alpha("#6a3428", 0.35), blur=5)
        shape = lumpy(x, y - size * 0.4, size, size * 0.62, seed=("about", k), lumps=7, roughness=0.22)
        with c.inside(shape, WALL, outline=0, depth=size * 0.3, rim=0.6):
            strata(c, shape, WALL, ("about", k), size * 0.35, -5, size / 140)
        for side in (-1, 1):
            grass(c, x + side * size * 0.9, y + 4, size * 0.45, tone("#a8b84e", "#6f8a3a"), 5, (k, side))


CAVE = (-600, -468, 230, 330)  # the foot's middle, half its width and its height: the way the crew came out


def _cave(c):
    """The mouth of the tunnel out of the volcano, warm with the light of the lava inside."""
    x, foot, half, height = CAVE
    mouth = blob([(x - half, foot + 6, "corner"), (x - half * 0.92, foot - height * 0.55),
                  (x - half * 0.55, foot - height),
                  (x + half * 0.2, foot - height * 1.04), (x + half * 0.78, foot - height * 0.7),
                  (x + half, foot + 6, "corner")])
    rim = mouth.grown(26)
    above_foot = rect(x - 400, foot - 600, 800, 608)
    c.solid(rim & above_foot, WALL, outline=0, depth=22, rim=0.8)
    c.fill(mouth, vertical(foot - height, foot, "#6a2c2e", "#9a4032", "#ff9a48"))
    c.glow(x + 10, foot - 10, half * 1.1, "#ffb060", 0.6)
    c.fill(mouth - mouth.moved(-22, 16), with_alpha("#3e1c22", 0.45))
    for k, (dx, size) in enumerate(((-150, 34), (120, 26), (170, 18))):
        stone_shape = lumpy(x + dx, foot - size * 0.3, size, size * 0.55, seed=("cave", k))
        c.solid(stone_shape, tone("#9a4c3c", "#6e3032", "#c87858"), outline=0, depth=size * 0.3)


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
