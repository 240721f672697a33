"""Blocks of rock that the lava run's floors are chained from, and the mesas behind them.

A block is seen from the front and a little from above: a lit strip of top that the granny runs along, a bright lip,
then the front of the rock, warmed from below by the lava. Its ends are shaped for what lies beside it: a "brink"
rolls over and drops away into the lava, a "join" stays high where the next block covers it.
"""

from drawkit import *
from shared.cave import EMBER, SOOT, STONE, TOP, pebbles, pits, strata, vein, jagged

STRIP = 64  # depth of the top strip: its back edge lies this far above the lip


# How far before a brink end the top gives way: within the 160 that the next block of a floor covers, so that the lit
# top runs on unbroken to it, and at a floor's end the rock rolls away just past where the granny waits.
BRINK = 150
SHOULDER = 100  # the rock beyond rolls down gently for this long, then falls away


def _shoulder(distance):
    if distance <= 0:
        return 0
    if distance < SHOULDER:
        return 46 * (distance / SHOULDER) ** 1.6
    return 46 + (distance - SHOULDER) * 3.4


def silhouette(width, height, walk, left, right, seed, bumps=10, lean=0):
    """The block's outline, the points of its lip and of the back edge of its top, and the top's left and right end.

    An end is a "brink" (the top ends well before it and the rock rolls away), a "cliff" (the top runs to the edge,
    which drops straight down) or a "join" (another block covers it).
    """
    chance = seeded(seed, "block")
    lip_y = walk + STRIP / 2
    back_y = walk - STRIP / 2
    top_left = {"brink": BRINK, "cliff": 10 + lean, "join": 0}[left]
    top_right = width - {"brink": BRINK, "cliff": 10 + lean, "join": 0}[right]

    def drop(x, lip=False):
        """The back edge keeps its height over the shoulder and only the lip rolls down, until the rock falls away."""
        distances = ([x - top_right] if right == "brink" else []) + ([top_left - x] if left == "brink" else [])
        d = 0
        for distance in distances:
            d = max(d, _shoulder(distance) if lip or distance > SHOULDER else 0)
        return d

    xs = [*range(round(lean), round(width - lean), 16), round(width - lean)]
    xs = [x for x in xs if drop(x) < lip_y + 300] or [0, width]
    lip = [(x, lip_y + drop(x, lip=True)) for x in xs]
    back = [(x, back_y + drop(x) + (chance.uniform(-bumps, 2) if 40 < x < width - 40 else 0)) for x in xs]
    foot = height + 2
    points = [(0, foot, "corner")]
    if left == "cliff":
        points += [(8 + lean * 0.3, lip_y + 240), (lean, back_y + 30), (14 + lean, back_y, "corner")]
    elif left == "brink":
        points += [(lip[0][0] + 10, lip_y + 400)]
    else:
        points += [(0, back[0][1] + 10, "corner")]
    points += back
    if right == "cliff":
        points += [(width - 14 - lean, back_y, "corner"), (width - lean, back_y + 30),
                   (width - 8 - lean * 0.3, lip_y + 240)]
    elif right == "brink":
        points += [(lip[-1][0] - 10, lip_y + 400)]
    else:
        points += [(width, back[-1][1] + 10, "corner")]
    points += [(width, foot, "corner")]
    return blob(points) & rect(0, 0, width, height), lip, back, (top_left, top_right)


def block(c, walk, left, right, seed, colours=STONE, top=TOP, glow_y=None, bumps=10, lean=0):
    """A block of floor rock filling the picture; `walk` is the height that the granny's feet are at."""
    width, height = c.width, c.height
    outline, lip, back, (top_left, top_right) = silhouette(width, height, walk, left, right, seed, bumps, lean)
    chance = seeded(seed, "block marks")
    front_line = spline(lip)
    top_strip = polygon([(back[0][0] - 40, back[0][1] - 30), *back, (back[-1][0] + 40, back[-1][1] - 30),
                         (lip[-1][0] + 4, lip[-1][1]), *reversed(lip), (lip[0][0] - 4, lip[0][1])])
    with c.inside(outline, colours, outline=0, depth=26) as area:
        face = area - top_strip
        c.fill(face, vertical(walk, walk + 500, colours.base, mix(colours.base, colours.shade, 0.45)))
        with c.clip(face):
            strata(c, face, colours, seed, 44, -3, 1)
            pits(c, face, colours, seed)
            for x, y in face.grown(-50).scatter(9, (seed, "stones"), 180):
                if y < walk + 90:
                    continue
                size = chance.uniform(34, 70)
                stone = lumpy(x, y, size, size * 0.62, seed=chance.random(), lumps=7, roughness=0.16)
                c.solid(stone, tone(mix(colours.base, colours.light, 0.2), colours.shade, colours.light),
                        outline=0, depth=size * 0.3, rim=0.5)
            for x, y in face.grown(-60).scatter(3, (seed, "veins"), 300):
                vein(c, jagged((x, y), chance.uniform(70, 110), 110, 4, chance), 7, 0.3)
            glow_y = glow_y if glow_y is not None else walk + 420
            c.fill(face, vertical(glow_y - 300, glow_y + 80, with_alpha(EMBER, 0), with_alpha(EMBER, 0.7)))
        # The top strip: pale, streaked along its length, with a few loose stones.
        rim = area & top_strip
        c.fill(rim, vertical(walk - STRIP / 2, walk + STRIP / 2, darker(top.shade, 0.04), mix(top.shade, colours.base, 0.5)))
        with c.clip(rim):
            pits(c, rim, colours, (seed, "rim"), scale=0.7)
        strip = rim & rect(top_left, -100, top_right - top_left, height + 200, 26)
        c.fill(strip, vertical(walk - STRIP / 2 - 10, walk + STRIP / 2, darker(top.base, 0.06), top.base, top.light))
        with c.clip(strip):
            for y in range(round(walk - STRIP / 2), round(walk + STRIP / 2), 12):
                x = chance.uniform(-200, 0)
                while x < width:
                    length = chance.uniform(50, 200)
                    c.fill(taper([(x, y), (x + length, y + chance.uniform(-3, 3))], 0.5, 3, 0.5), top.shade, 0.4)
                    x += length + chance.uniform(60, 220)
            pits(c, strip, top, (seed, "top"), scale=0.6, alpha=0.7)
            pebbles(c, strip.grown(-14), colours, (seed, "top"), max(3, width // 140), (6, 13))
        with c.clip(rect(top_left, -100, top_right - top_left, height + 200, 26)):
            c.fill(taper(front_line, 5, 5), top.light, 0.95)
        c.fill(taper(front_line.moved(0, 8), 4, 4), darker(colours.shade, 0.1), 0.35)
    return outline
