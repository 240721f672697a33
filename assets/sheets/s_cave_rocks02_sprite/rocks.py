"""The ceiling of the lava run, the rocks halfway back, and the rock that holds the cyan gem.

The ceiling hangs from above the screen: only the lower part of each block shows, its underside warmed by the lava.
A ceiling segment starts with block 1 and goes on in blocks 2, each covering 158 of the one before; a fireball drops
out of each gap between segments, so the end of a block glows where the rock is hot.
"""

from drawkit import *
from drawkit.materials.treasure import coin_heap, gem, gem_outline, sparkle
from shared import chest
from shared.cave import EMBER, LAVA, LAVA_CORE, MIDDLE, MIDDLE_TOP, SOOT, STONE, TOP, jagged, pits, strata, vein
from shared.cave_floor import block
from shared.gems import GEM_RADIUS, GEMS

CEILING = tone("#b0644e", "#7e3c42", "#d99072")
FAR_CEILING = tone("#8e4e50", "#683446", "#b27464")
CYAN = GEMS["cyan"][0]


def _hanging(c, width, height, seed, colours, left_end=True, right_end=True, hot=False, spikes=(4, 7)):
    """A mass of rock hanging from above the picture, with a knobbly underside and dripstones."""
    chance = seeded(seed, "hanging")
    base = height * 0.55
    points = [(-20, -20, "corner"), (width + 20, -20, "corner")]
    if right_end:
        points += [(width - 8, base * 0.4), (width - 40, base * 0.85)]
    else:
        points += [(width + 20, base)]
    x = width - (40 if right_end else -20)
    while x > (40 if left_end else -20):
        x -= chance.uniform(60, 140)
        points.append((x, base + chance.uniform(-20, 24)))
    if left_end:
        points += [(40, base * 0.85), (8, base * 0.4)]
    else:
        points += [(-20, base)]
    mass = blob(points)
    drips = []
    for k in range(chance.randint(*spikes)):
        x = chance.uniform(60 if left_end else 0, width - (60 if right_end else 0))
        length = chance.uniform(0.25, 0.45) * height
        girth = chance.uniform(28, 60)
        drips.append(taper([(x, base - 30), (x + chance.uniform(-8, 8), base + length * 0.5), (x, base + length)],
                           girth, girth * 0.55, 5))
    shape = (mass | union(drips)).rounded(1, 14) & rect(0, 0, width, height)
    with c.inside(shape, colours, outline=0, depth=22) as area:
        strata(c, area, colours, seed, 40, -2, 1)
        pits(c, area, colours, seed)
        c.fill(area, vertical(0, base * 0.6, with_alpha(SOOT, 0.35), with_alpha(SOOT, 0)))
        c.fill(area, vertical(base - 60, height, with_alpha(EMBER, 0), with_alpha(EMBER, 0.65)))
        if hot:
            # The end that a fireball breaks out beside: cracked and glowing.
            for k in range(3):
                start = (width - chance.uniform(40, 120), base * chance.uniform(0.3, 0.7))
                vein(c, jagged(start, chance.uniform(60, 110), base * 0.5, 4, chance), 12, 0.7)
            c.glow(width - 30, base * 0.9, 120, EMBER, 0.5)
    return shape


@picture("top_piece1")
def top_piece1(c):
    """The first block of a ceiling segment, rounded off where the segment starts."""
    _hanging(c, c.width, c.height, 1, CEILING, left_end=True, right_end=False)


@picture("top_piece2")
def top_piece2(c):
    """The blocks after the first; the last one's right end is where a fireball breaks out."""
    _hanging(c, c.width, c.height, 2, CEILING, left_end=False, right_end=True, hot=True)


@picture("top_piece3")
def top_piece3(c):
    """A long run of ceiling halfway back, lapped over itself in clusters."""
    _hanging(c, c.width - 8, c.height - 6, 3, FAR_CEILING, spikes=(6, 10))


@picture("top_piece4")
def top_piece4(c):
    _hanging(c, c.width, c.height, 4, FAR_CEILING, spikes=(2, 3))




@picture("floor_piece5")
def floor_piece5(c):
    """A rock halfway back, flat on top where a pouch may lie."""
    block(c, 96, "cliff", "cliff", 5, MIDDLE, MIDDLE_TOP, 640, bumps=26, lean=36)


@picture("floor_piece6")
def floor_piece6(c):
    """A pillar halfway back."""
    block(c, 96, "cliff", "cliff", 6, MIDDLE, MIDDLE_TOP, 700, bumps=26, lean=30)


HOLDER_GEM = (10, 130)  # the gem's middle from the holder's middle and bottom
# The level stands the two stones that hold the gem with their middles 22 left and 43 right of the holder's middle.


@picture("gem_rock_holder")
def gem_rock_holder(c):
    """A rock hanging from the ceiling with a glowing hollow, in which the gem rests on two cracked stones."""
    width, height = c.width, c.height
    middle = width / 2
    gem_x, gem_y = middle + HOLDER_GEM[0], height - HOLDER_GEM[1]
    outline = path(f"M-10 -10H{width + 10}V60C{width} 160 {width - 47} 220 {width - 37} 300"
                   f"C{width - 25} 390 {width - 67} 460 {middle + 92} {height}H{middle - 88}"
                   f"C70 460 28 390 40 300C50 220 0 160 -10 60Z")
    shape = outline & rect(0, 0, width, height)
    hollow = ellipse(gem_x, gem_y - 10, 104, 116) | rect(gem_x - 86, gem_y, 172, 200)
    hollow = hollow & shape.grown(-10)
    with c.inside(shape, CEILING, outline=0, depth=24) as area:
        strata(c, area, CEILING, "holder", 40, -2, 1)
        pits(c, area, CEILING, "holder")
        c.fill(area, vertical(0, 160, with_alpha(SOOT, 0.35), with_alpha(SOOT, 0)))
        c.fill(hollow.grown(14), mix(CEILING.shade, SOOT, 0.3), 0.8)
        c.fill(hollow, vertical(gem_y - 130, height, "#3c5a78", "#3a8aa8"))
        c.glow(gem_x, gem_y, 150, CYAN.light, 0.6)
        c.fill(hollow - hollow.moved(-14, 16), with_alpha(SOOT, 0.35))
        c.fill(area, vertical(height - 160, height, with_alpha(EMBER, 0), with_alpha(EMBER, 0.5)))
    sparkle(c, gem_x - 80, gem_y - 90, 16)
    sparkle(c, gem_x + 90, gem_y - 40, 12)


def _crack_piece(c, seed):
    """A chunk of the holder's rock that a stone can knock out."""
    width, height = c.width, c.height
    chance = seeded(seed, "crack piece")
    points = [(chance.uniform(4, 14), chance.uniform(8, 20)), (width * 0.5, chance.uniform(3, 8)),
              (width - chance.uniform(4, 12), chance.uniform(10, 22)), (width - 4, height * 0.6),
              (width - chance.uniform(12, 24), height - 5), (width * 0.4, height - 4), (5, height * 0.7)]
    stone = polygon(points).rounded(10, 6)
    with c.inside(stone, CEILING, outline=4, depth=14, rim=0.6) as area:
        pits(c, area, CEILING, seed, 4)
        crack = jagged((width * 0.45, 8), 80, height * 0.8, 4, chance, 34)
        c.fill(taper(line(*crack), 2, 6, 1), INK, 0.8)
        c.fill(taper(line(*crack).moved(2, 1), 1, 2, 0.5), CEILING.light, 0.6)


@picture("rock_crack1")
def rock_crack1(c):
    _crack_piece(c, 1)


@picture("rock_crack2")
def rock_crack2(c):
    _crack_piece(c, 2)


@picture("gem_cyan")
def gem_cyan(c):
    colours, cut = GEMS["cyan"]
    c.fill(gem_outline(cut, *c.centre, GEM_RADIUS).grown(3), colours.light, 0.8, blur=3.5)
    gem(c, *c.centre, GEM_RADIUS, colours, cut)


def _chest(c, lid):
    """The big chest at a fraction of its size, standing on the picture's bottom edge, with what shows over it."""
    body_width, body_height = chest.BODY_SIZE
    scale = c.width / body_width
    with c.at(0, c.height - body_height * scale, scale=scale):
        lid(c)
        chest.body(c)


@picture("chest_empty")
def chest_empty(c):
    def lid(c):
        with c.at(4, chest.BODY_SIZE[1] - 278 - chest.OPEN_LID_SIZE[1] + 12):
            chest.open_lid(c)

    _chest(c, lid)


@picture("chest_coins")
def chest_coins(c):
    def heap(c):
        coin_heap(c, path("M40 40Q300 -170 555 40Z"), 26, seed=2)

    _chest(c, heap)
