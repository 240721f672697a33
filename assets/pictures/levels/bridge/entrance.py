"""The volcano's entrance, where the crew waits: a ledge between two rock gateposts, the rope bridge leading away over
the glowing chasm to the far rock, and the volcano beyond it. The two pictures meet in the middle of the screen; the
level puffs smoke and lava out of the crater, which lies just right of that seam."""

import math

from drawkit import *
from drawkit.materials.rope import rope
from drawkit.materials.treasure import sparkle
from drawkit.materials.weather import cloud
from shared.rope_bridge import BOARDS, CORD
from shared.volcano import DARK_STONE, EMBER_LIGHT, LAVA, LAVA_CORE, OVERHEAD, OVERHEAD_Y, air, lava, pits, strata

WIDTH, HEIGHT = 3924, 1536
MIDDLE = WIDTH / 2
CRATER = (MIDDLE + 4, 121)
FAR_LEDGE_Y = 412  # where the crew who have crossed stand, small and far away
NEAR_END, FAR_END = (MIDDLE, 1335), (MIDDLE, 432)
CONE = tone("#d49488", "#b07484", "#f4c4a8")
RANGE = tone("#e2c8d8", "#cbb0c8", "#f6e6ee")
LEDGE = tone("#d9996a", "#a9654c", "#f6c690")


def _sky(c):
    """Deep blue overhead, as over the sea, paling towards the far ranges and warming to the lava's haze behind them:
    the air that the crossing shows, with the top of the pictures where the top of the screen is while its view rests."""
    with c.at(0, -OVERHEAD_Y):
        c.fill(rect(0, OVERHEAD_Y, WIDTH, HEIGHT), air())
    c.glow(*CRATER, 560, "#ffe6b8", 0.45)
    # To meet the sky that the level puts above the pictures in their top colour.
    c.fill(rect(0, 0, WIDTH, 160), vertical(0, 160, OVERHEAD, with_alpha(OVERHEAD, 0)))
    # Two clouds stand clear of the smoke between the gateposts; the others show only as the view zooms out.
    for x, y, width, seed in ((420, 150, 360, 1), (1050, 250, 260, 2), (1400, 270, 300, 5), (2520, 170, 340, 6),
                              (2950, 190, 330, 3), (3560, 300, 240, 4)):
        with c.group(0.85):
            cloud(c, x, y, width, seed=seed)


def _ranges(c):
    """Far mountains on either side of the volcano, pale with distance."""
    for colours, top, seed, alpha in ((RANGE, 330, 1, 0.8), (tone("#dcb8c0", "#c49aac"), 410, 2, 1)):
        chance = seeded("range", seed)
        points = [(-40, 700)]
        for x in range(-40, WIDTH + 80, 180):
            points.append((x, top + chance.uniform(-50, 60) + 90 * math.sin(x / 500 + seed)))
        points.append((WIDTH + 40, 700))
        with c.group(alpha):
            c.solid(blob(points), colours, outline=0, depth=30)


def _cone():
    x, y = CRATER
    return blob([(x - 150, y + 18), (x - 120, y + 4, "corner"), (x - 40, y + 16), (x + 50, y + 12),
                 (x + 130, y + 2, "corner"), (x + 160, y + 22), (x + 420, y + 200), (x + 900, y + 380),
                 (x + 1500, y + 500), (x + 1500, y + 700, "corner"), (x - 1500, y + 700, "corner"),
                 (x - 1500, y + 500), (x - 900, y + 380), (x - 420, y + 200)])


def _volcano(c):
    x, y = CRATER
    cone = _cone()
    with c.inside(cone, CONE, outline=0, depth=90) as area:
        c.fill(area, vertical(y, y + 600, with_alpha("#fff2e0", 0.25), with_alpha("#fff2e0", 0)))
        for k, side in enumerate((-1, 1)):
            for lane in range(4):
                start = (x + side * (20 + 40 * lane), y + 40)
                c.fill(taper([start, (start[0] + side * (120 + 90 * lane), y + 300),
                              (start[0] + side * (300 + 200 * lane), y + 560)], 3, 14, 2), CONE.light, 0.5)
        # Rivers of lava down the slopes, bright at the top and cooling as they go.
        for bend, reach, width in ((-1, 430, 30), (1, 380, 26), (-0.35, 240, 22)):
            river = taper([(x + bend * 30, y + 18), (x + bend * 90, y + 150), (x + bend * 170, y + reach)],
                          width, width * 0.8, 4)
            c.fill(river.grown(10), with_alpha(EMBER_LIGHT, 0.45), blur=8)
            c.fill(river, vertical(y, y + reach, LAVA_CORE, LAVA.base, LAVA.shade))
            c.fill(river.grown(-width * 0.3), LAVA.light, 0.7)
    mouth = ellipse(x + 4, y + 12, 124, 14)
    c.fill(mouth.grown(3), with_alpha(EMBER_LIGHT, 0.9), blur=4)
    c.fill(mouth, vertical(y - 2, y + 26, LAVA_CORE, LAVA.base))
    c.fill(ellipse(x - 16, y + 9, 56, 4), WHITE, 0.6)
    # The crater's near lip hides the lower edge of the lava.
    lip = (ellipse(x + 4, y + 16, 134, 20) - ellipse(x + 4, y + 8, 126, 15)) & rect(x - 200, y + 12, 400, 40)
    c.fill(lip, CONE.base)
    c.fill(lip & rect(x - 200, y + 26, 400, 20), CONE.shade, 0.6)


FAR_ROCK = tone("#cf8a78", "#98586c", "#f6caae")


def _columns(c, area, colours, left, right, top, bottom, count, seed):
    """Columnar stone: dark clefts down the face, each with a lit edge on its left, and every other column in shade."""
    chance = seeded("columns", seed)
    edges = [lerp(left, right, k / count) + chance.uniform(-0.18, 0.18) * (right - left) / count
             for k in range(count + 1)]
    for k, (a, b) in enumerate(zip(edges, edges[1:])):
        start = top + chance.uniform(10, 70)
        spine = [(b, start), (b + chance.uniform(-8, 8), lerp(start, bottom, 0.5)),
                 (b + chance.uniform(-10, 10), bottom)]
        if k % 2:
            face = polygon([(a + 10, start), (b, start), (b, bottom), (a + 14, bottom)])
            c.fill(face, colours.shade, 0.22)
        c.fill(taper([(x + 5, y) for x, y in spine], 1, 4, 3), colours.light, 0.55)
        c.fill(taper(spine, 1.5, 7, 4), darker(colours.shade, 0.25), 0.65)


def _far_ledge(c):
    """The far rock, a butte of columnar stone where the crew waits for the others, and where the gem shines: its top
    flat and lit, its sides stepping out in ledges, its foot glowing from the lava it stands in."""
    top = FAR_LEDGE_Y
    rock = polygon([(MIDDLE - 440, 930), (MIDDLE - 430, 820), (MIDDLE - 400, 790), (MIDDLE - 396, 700),
                    (MIDDLE - 370, 676), (MIDDLE - 378, 600), (MIDDLE - 352, 560), (MIDDLE - 350, 470),
                    (MIDDLE - 326, top + 30), (MIDDLE - 300, top + 6), (MIDDLE - 60, top - 4), (MIDDLE + 180, top + 2),
                    (MIDDLE + 316, top + 8), (MIDDLE + 340, top + 34), (MIDDLE + 344, 520), (MIDDLE + 372, 548),
                    (MIDDLE + 376, 650), (MIDDLE + 404, 690), (MIDDLE + 408, 790), (MIDDLE + 446, 830),
                    (MIDDLE + 460, 930)]).rounded(10, 4)
    colours = FAR_ROCK
    with c.inside(rock, colours, outline=0, depth=34, rim=0.6) as area:
        left, _, right, _ = area.bounds
        _columns(c, area, colours, left + 30, right - 20, top + 30, 930, 11, "far rock")
        strata(c, area, colours, 11, 46, -2, 0.6)
        pits(c, area, colours, 12, scale=0.9)
        # The ledges where the sides step out catch the light on their tops.
        for x0, x1, y in ((MIDDLE - 400, MIDDLE - 350, 790), (MIDDLE - 378, MIDDLE - 350, 676),
                          (MIDDLE + 344, MIDDLE + 376, 548), (MIDDLE + 376, MIDDLE + 404, 690),
                          (MIDDLE + 408, MIDDLE + 446, 830)):
            c.fill(rect(x0 - 6, y - 2, x1 - x0 + 12, 12, 5), colours.light, 0.85)
        # Lit from the upper left: the right-hand flank is in shade.
        c.fill(area - area.moved(-90, 0), colours.shade, 0.45)
        c.fill(area, vertical(top + 120, 930, with_alpha(EMBER_LIGHT, 0), with_alpha(EMBER_LIGHT, 0.8)))
        # The flat top: a lit face with its dark lip below.
        lid = polygon([(MIDDLE - 330, top + 8), (MIDDLE - 60, top - 6), (MIDDLE + 180, top), (MIDDLE + 340, top + 8),
                       (MIDDLE + 330, top + 26), (MIDDLE + 60, top + 22), (MIDDLE - 320, top + 28)]).rounded(6, 3)
        c.fill(lid.moved(0, 10), darker(colours.shade, 0.2), 0.55)
        c.fill(lid, mix(colours.light, WHITE, 0.35), 0.9)
    for k, (dx, size) in enumerate(((-470, 60), (-380, 36), (440, 50), (500, 30))):
        boulder = lumpy(MIDDLE + dx, 915 - size * 0.3, size, size * 0.55, seed=("far foot", k))
        c.fill(boulder.grown(8), with_alpha(EMBER_LIGHT, 0.5), blur=6)
        with c.inside(boulder, colours, outline=0, depth=size * 0.3, rim=0.6):
            c.fill(boulder, vertical(890, 930, with_alpha(EMBER_LIGHT, 0), with_alpha(EMBER_LIGHT, 0.8)))
    gem = (MIDDLE + 250, top - 14)
    c.fill(path(f"M{gem[0]} {gem[1] - 16}L{gem[0] + 9} {gem[1]}L{gem[0]} {gem[1] + 14}L{gem[0] - 9} {gem[1]}Z"),
           "#35cf6e")
    sparkle(c, gem[0] + 4, gem[1] - 10, 16)


def _chasm(c):
    """The gorge under the bridge: its far wall, and the lava river glowing at the bottom."""
    c.fill(rect(0, 560, WIDTH, 980), vertical(560, 1200, "#e8a88c", "#f29a6a", "#ff9a50"))
    river = blob([(-40, 930), (900, 905), (MIDDLE - 200, 880), (MIDDLE + 300, 884), (3100, 910), (WIDTH + 40, 940),
                  (WIDTH + 40, 1140), (-40, 1140)])
    c.fill(river.grown(30), with_alpha(EMBER_LIGHT, 0.6), blur=20)
    lava(c, river, seed=5, scale=1.6, crust=0.15)
    chance = seeded("lava ripples")
    for x, y in river.scatter(40, "lava ripples", 120):
        length = chance.uniform(60, 160) * (y - 820) / 200
        c.fill(taper([(x - length, y), (x, y - 4), (x + length, y)], 1, 6, 1), LAVA.light, 0.7)
    for side in (-1, 1):
        chance = seeded("gorge", side)
        rim = [(MIDDLE + side * 560, 910, "corner"), (MIDDLE + side * 540, 800)]
        for k in range(9):
            rim.append((MIDDLE + side * (640 + 180 * k), 700 + chance.uniform(-50, 30) - 14 * k))
        rim += [(MIDDLE + side * 2100, 600, "corner"), (MIDDLE + side * 2100, 960, "corner"),
                (MIDDLE + side * 900, 930)]
        wall = blob(rim)
        colours = tone("#d08e7c", "#9c6072", "#f4c4a6")
        with c.inside(wall, colours, outline=0, depth=40, rim=0.7) as area:
            left, top, right, _ = area.bounds
            _columns(c, area, colours, left, right, top, 960, 14, ("gorge", side))
            strata(c, area, colours, 20 + side, 40, 4 * side, 0.8)
            # Its brink catches the sky's light, and the face below falls into shade towards the lava.
            c.fill(area - area.moved(0, 26), mix(colours.light, WHITE, 0.3), 0.85)
            c.fill((area - area.moved(0, 44)).moved(0, 26) & area, darker(colours.shade, 0.15), 0.45)
            c.fill(area, vertical(700, 940, with_alpha(EMBER_LIGHT, 0), with_alpha(EMBER_LIGHT, 0.85)))


def _along(t):
    """A point of the bridge from its near end (t 0) to its far end (t 1), seen in depth: near boards far apart."""
    depth = 1 / lerp(1, 9, t)  # how near, from 1 to 1/9
    share = (1 - depth) / (1 - 1 / 9)
    y = lerp(NEAR_END[1], FAR_END[1], share) + 60 * math.sin(math.pi * share) * 1.0
    return y, depth


def _bridge(c):
    """The deck in depth, its boards drawn from far to near, and a hand rope on each side."""
    half_near = 300
    rails = {side: [] for side in (-1, 1)}
    for step in reversed(range(64)):
        t = step / 63
        y, depth = _along(t)
        half = half_near * depth
        thick = 60 * depth
        board = rect(MIDDLE - half, y - thick * 0.7, 2 * half, thick * 0.7, 6 * depth)
        colours = BOARDS if step % 5 else tone("#b27a4a", "#85512f", "#d9a878")
        c.fill(board.moved(0, thick * 0.3), mix(colours.shade, "#5a2e1c", 0.4))
        c.solid(board, colours, outline=0, depth=thick * 0.25, rim=0.5)
        for side in (-1, 1):
            rails[side].append((MIDDLE + side * half * 1.04, y - 190 * depth))
            if step % 3 == 0:
                x = MIDDLE + side * half * 1.02
                rope(c, [(x, y - 190 * depth), (x, y - thick * 0.5)], max(2, 9 * depth), CORD, outline=0)
    for side in (-1, 1):
        rope(c, spline(rails[side]), 9, CORD, outline=0)
        rope(c, spline([(MIDDLE + side * half_near * 1.02 * _along(t)[1], _along(t)[0] - 10 * _along(t)[1])
                        for t in (i / 20 for i in range(21))]), 7, CORD, outline=0)
    for side in (-1, 1):
        x = MIDDLE + side * (half_near + 30)
        shape = rect(x - 34, NEAR_END[1] - 330, 68, 360, 20) | ellipse(x, NEAR_END[1] - 330, 34, 12)
        with c.inside(shape, tone("#a8683c", "#7a4424", "#d49a62"), outline=0, depth=16, rim=0.5):
            pass
        c.fill(ellipse(x, NEAR_END[1] - 330, 26, 8), "#d49a62")
        for turn in range(3):
            level = NEAR_END[1] - 190 + turn * 14
            rope(c, [(x - 38, level - 4), (x, level + 6), (x + 38, level - 4)], 14, CORD, outline=0)


def _near_ledge(c):
    """The ground the crew walks in on, warm rock, darker towards us."""
    edge = [(-40, 1290), (700, 1300), (1300, 1284), (MIDDLE - 340, 1318), (MIDDLE + 340, 1318), (2700, 1290),
            (3300, 1304), (WIDTH + 40, 1288)]
    ground = blob([*edge, (WIDTH + 40, HEIGHT + 40, "corner"), (-40, HEIGHT + 40, "corner")])
    c.fill(ground.moved(0, -16), mix(LEDGE.shade, "#5a2a20", 0.4))
    with c.inside(ground, LEDGE, outline=0, depth=0) as area:
        c.fill(area, vertical(1290, HEIGHT, LEDGE.light, LEDGE.base, mix(LEDGE.base, LEDGE.shade, 0.6)))
        strata(c, area, LEDGE, 30, 60, 1, 1.3)
        pits(c, area, LEDGE, 31, scale=1.4)
        chance = seeded("pebbles")
        for x, y in area.scatter(70, "pebbles", 90):
            size = chance.uniform(10, 28) * (y - 1200) / 300
            c.fill(ellipse(x + size * 0.3, y + size * 0.5, size * 1.2, size * 0.4), with_alpha("#6a3428", 0.3))
            c.solid(lumpy(x, y, size, size * 0.6, seed=chance.random()), LEDGE, outline=0, depth=size * 0.35)


def _gatepost(c, side):
    """A tall rock on each side of the ledge, the nearest and darkest thing."""
    edge = 0 if side < 0 else WIDTH
    inner = 1000 if side < 0 else WIDTH - 1000
    points = [(edge - side * 60, 260), (edge + side * 150, 150), (inner - side * 430, 120), (inner - side * 230, 190),
              (inner - side * 150, 320), (inner - side * 40, 520),
              (inner, 820), (inner - side * 80, 1120), (inner + side * 40, 1330), (edge - side * 60, 1400)]
    shape = polygon(points).rounded(90, 40)
    with c.inside(shape, DARK_STONE, outline=0, depth=70) as area:
        strata(c, area, DARK_STONE, 40 + side, 70, 8 * side, 1.5)
        for level in range(120, 1300, 230):
            ledge = spline([(edge - side * 80, level + 30), (lerp(edge, inner, 0.5), level),
                            (inner + side * 80, level + 24)])
            c.fill(taper(ledge.moved(0, 14), 10, 18, 10), darker(DARK_STONE.shade, 0.15), 0.5)
            c.fill(taper(ledge, 5, 11, 5), DARK_STONE.light, 0.55)
        pits(c, area, DARK_STONE, 41 + side, scale=1.5)
        c.fill(area, vertical(700, 1400, with_alpha(EMBER_LIGHT, 0), with_alpha(EMBER_LIGHT, 0.4)))
        glow_side = area - area.moved(-side * 60, 0)
        c.fill(glow_side, EMBER_LIGHT, 0.55)
    for k in range(3):  # boulders at its foot
        x = inner - side * (120 + 190 * k)
        rock_shape = lumpy(x, 1330 + 40 * k, 120 - 20 * k, 70 - 10 * k, seed=(side, k), lumps=7, roughness=0.2)
        c.fill(ellipse(x + 20, 1390 + 40 * k, 140, 24), with_alpha("#5a2a20", 0.35), blur=8)
        with c.inside(rock_shape, DARK_STONE, outline=0, depth=26, rim=0.5):
            strata(c, rock_shape, DARK_STONE, (side, k), 30, -5, 0.6)


def entrance(c):
    _sky(c)
    _ranges(c)
    _volcano(c)
    _chasm(c)
    _far_ledge(c)
    _bridge(c)
    _near_ledge(c)
    for side in (-1, 1):
        _gatepost(c, side)


@variants({"bridge_front_left.jpg": 0, "bridge_front_right.jpg": MIDDLE}, (1962, 1536))
def half(c, left):
    with c.at(-left, 0):
        entrance(c)
