"""Level one: under the ship, where the fish eye the bait and the bottle glints."""

from drawkit import *
from drawkit.materials.faces import eye
from drawkit.materials.foliage import leaf
from drawkit.materials.ground import boulder, rock, sand_grains
from drawkit.materials.treasure import sparkle
from drawkit.materials.weather import bubble
from pictures.levels.fishing import fish
from shared import bottle, seashore
from shared.whole_ship import whole_ship

from .stage import LEFT, backdrop, band, clouds, rays, rolling, wash

_SURFACE_Y = 250
_WORM = tone("#ff9fb0", "#e5708c")
# Body, its size, tail, its size, and the height of the joint in the body's picture.
_CLOWN = (fish.clownfish, (292, 165), fish.clownfish_tail, (98, 93), 59.5)
_PARROT = (fish.parrotfish, (293, 165), fish.parrotfish_tail, (89, 114), 105.5)
_ANGEL = (fish.angelfish, (243, 218), fish.angelfish_tail, (89, 85), 149)
_PIKE = (fish.pike, (388, 115), fish.pike_tail, (66, 67), 72.5)
_SHOAL = (  # kind, x, y, tilt, scale, and whether it heads right
    (_ANGEL, 1710, 990, -8, 1.05, True), (_CLOWN, 1780, 1220, -14, 1, True), (_PIKE, 1200, 1200, -4, 1.1, True),
    (_PARROT, 700, 1220, 6, 1.1, False), (_CLOWN, -170, 800, 8, 0.85, True), (_PARROT, 2220, 700, -8, 0.85, False),
    (_ANGEL, 130, 420, 6, 0.7, True), (_PIKE, -180, 540, 0, 0.65, True))


def _fish(c, body, body_size, tail, tail_size, joint_y):
    """Heading left, about its middle."""
    left, top = -body_size[0] * 0.6, -body_size[1] / 2
    for draw, size, x, y in ((tail, tail_size, left + body_size[0] - 8, top + joint_y - tail_size[1] / 2),
                             (body, body_size, left, top)):
        part = Canvas(*size)
        draw(part)
        c.paste(part.image(), x, y)


def _coral(c, x, y, size, colour):
    def branches(start, angle, length, forks):
        end = polar(*start, length, angle)
        yield capsule(start, end, size * (0.05 + forks * 0.015), size * (0.05 + forks * 0.008))
        for turn in (-30, 27) if forks else ():
            yield from branches(end, angle + turn + chance.uniform(-8, 8), length * chance.uniform(0.7, 0.9), forks - 1)

    chance = seeded(x)
    c.solid(union(branches((x, y), -90, size * 0.34, 3)).rounded(1, 8), colour, outline=0, rim=0.8)


def _kelp(c, x, y, height, colour):
    for blade, lean in enumerate((-0.22, 0.2, 0)):
        spine = [(x + lean * height * step / 4 + 26 * wave(step * 0.3 + blade * 0.4) * (step > 0),
                  y - height * (1 - abs(lean)) * step / 4) for step in range(5)]
        leaf(c, spine, 62, colour, veins=0)


def _sea_bed(c):
    c.fill(rolling(1180, 70, 330, 1), "#2497cc")
    with c.group(tint=("#2497cc", 0.8)):
        for x in range(-480, 2600, 370):
            _kelp(c, x, 1230, 300 + x % 170, DARK_LEAF)
    floor = rolling(1340, 30, 420, 2)
    c.fill(floor, vertical(1300, 1540, "#f6e6b4", "#d9bd84"))
    sand_grains(c, floor & band(1300))
    for x, height in ((-400, 640), (30, 480), (2120, 560), (2500, 700)):
        _kelp(c, x, 1400, height, LEAF)
    for seed, (x, width, height) in enumerate(((-250, 340, 190), (2330, 380, 210), (1690, 190, 100))):
        rock(c, boulder(x, 1430, width, height, seed), tone("#8fa6c4"), seed)
    for x, size, colour in ((-90, 300, "#ff7fa8"), (480, 210, "#ff9a4d"), (1560, 230, "#c78cf5"),
                            (2240, 280, "#ff7fa8")):
        _coral(c, x, 1440, size, tone(colour))
    seashore.starfish(c, 900, 1430, 62, 10, squash=0.7)
    seashore.scallop(c, 1180, 1460, 66, 12)
    seashore.scallop(c, 250, 1480, 46, -16)


def _bait(c, x, y):
    c.stroke(line((x, 0), (x, y - 70)), WHITE, 4)
    with c.inside(circle(x, _SURFACE_Y, 32), WHITE, highlight=0.8):
        c.fill(rect(x - 40, _SURFACE_Y - 40, 80, 40), RED)
    with c.at(x, y):
        c.solid(path("M0-70V30C0 84-66 84-66 26").stroked(11) | circle(0, -80, 12).stroked(8), STEEL, outline=4, rim=1)
        c.solid(taper("M-70 96C-30 110-40 44 0 44S56 30 52-20", 22, 32, 42), _WORM, outline=4.5, highlight=0.6)
        for side in (42, 64):
            eye(c, side, -30, 12, look=(-0.5, 0.3), outline=3)
        c.stroke("M42-6Q52 4 64-6", INK, 3.5)


@backdrop("a_fishing")
def fishing(c):
    wash(c, 0, 320, SKY, SKY_PALE, HORIZON)
    clouds(c, (-200, 150, 380), (300, 170, 340), (2200, 110, 320), (2480, 190, 220))
    with c.at(1300, _SURFACE_Y + 10, scale=0.46):
        whole_ship(c)
    water = path(f"M{LEFT - 60} {_SURFACE_Y - 10}" + "q80 56 160 0" * 21 + f"V1540H{LEFT - 60}Z")
    c.fill(water, vertical(_SURFACE_Y, 1400, "#62e2e2", (0.45, "#2fb8e0"), "#2088cc"))
    c.fill(ellipse(1316, _SURFACE_Y + 10, 480, 150) & water, SEA.shade, 0.5)
    c.fill((water - water.moved(0, 14)).grown(2), WHITE)
    with c.clip(water):
        rays(c, (700, -900), range(32, 130, 9), 3.6, 2500, alpha=0.6)
    _sea_bed(c)
    c.glow(270, 1020, 420)
    with c.at(270, 1020, -24, 1.2):
        bottle.bottle(c)
    for x, y, radius in ((80, 1080, 36), (420, 880, 44), (470, 1080, 24)):
        sparkle(c, x, y, radius)
    _bait(c, 1930, 900)
    for kind, x, y, tilt, scale, flip in _SHOAL:
        with c.at(x, y, tilt, scale, flip):
            _fish(c, *kind)
    for x, y in band(330, 1300).scatter(46, 5, 90):
        bubble(c, x, y, 8 + x % 17)
