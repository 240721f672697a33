"""Level eight: the cave of gold at the end of the voyage."""

from drawkit import *
from drawkit.materials.treasure import coin, coin_heap, gem, pearl, sparkle
from shared import landmarks
from shared.crew import cheering
from shared.gems import GEMS

from .cavern import crystals, dripstones
from .stage import backdrop, band, rays, rolling

_ROOF = tone("#4f9aa8", "#37738c", "#86c8c4")


def _crown(c):
    points = [(-96, -120), (-50, -62), (0, -146), (50, -62), (96, -120)]
    c.solid(polygon([(-76, 0), *points, (76, 0)]).rounded(4), GOLD, rim=1)
    c.solid(rect(-84, -22, 168, 32, 12), RED, rim=0.8)
    for x, y in points[::2]:
        pearl(c, x, y, 15, 4)
    gem(c, 0, -58, 22, SAPPHIRE, "lozenge", outline=3, sparkles=False)


def _gold_hills(c):
    for seed, (y, height, haze) in enumerate(((800, 170, 0.55), (1060, 110, 0.25))):
        hills = rolling(y, height, 400, seed + 3) & band(0, y + 420).grown(30)
        with c.group(tint=(GLOW, haze)), c.inside(hills, GOLD, outline=0, depth=0):
            c.fill(hills, vertical(y - height, y + 400, GOLD, GOLD.shade))
            for index, (u, v) in enumerate(hills.scatter(620, seed, 34)):
                coin(c, u, v, 17 + seed * 6, 0.55, index * 37 % 60 - 30, 1.5)


def _hoard(c, y, seed):
    coin_heap(c, rolling(y, 34, 330, seed) & band(0).grown(30), 36, seed, sparkles=8)


@backdrop("a_treasure")
def treasure(c):
    c.fill(band(0), radial((1024, 700), 1800, GLOW, (0.4, "#ffd98a"), (0.7, "#6fbcb4"), _ROOF.shade))
    rays(c, (1024, 760), range(0, 360, 15), 7, 1800, WHITE, 0.55)
    _gold_hills(c)
    dripstones(c, 50, 230, _ROOF, 5)
    for x, name in ((-520, "cyan"), (2560, "purple")):
        crystals(c, x, 1180, 480, GEMS[name][0])
    for index, (name, style) in enumerate(GEMS.items()):
        x, y = 364 + index * 220, 196 + 7 * (index - 3) ** 2
        c.glow(x, y, 130, style[0].light)
        gem(c, x, y, 66, *style, angle=(index - 3) * 6)
    _hoard(c, 1260, 1)
    for draw, x, y, scale, flip in ((cheering.dufus_cheering, -225, 1320, 0.72, False),
                                    (cheering.captain_cheering, 270, 1350, 0.76, False),
                                    (cheering.granny_cheering, 1810, 1340, 0.82, True),
                                    (cheering.girl_cheering, 2245, 1320, 0.8, True)):
        with c.at(x, y, scale=scale, flip=flip):
            draw(c)
    with c.at(1024, 1430, scale=0.56):
        landmarks.open_chest(c, "magenda")
    _hoard(c, 1460, 2)
    with c.at(670, 1330, -12):
        _crown(c)
    for x, y, _ in spline([(1270, 1260), (1330, 1360), (1450, 1370), (1510, 1270)]).along(12):
        pearl(c, x, y, 17, 3)
    for x, y in band(300, 1400).scatter(44, 3, 170):
        sparkle(c, x, y, 14 + x % 22)
