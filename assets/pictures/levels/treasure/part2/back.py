"""The gold cave's far wall, in two halves that meet at its middle: rows of broken slabs deep in the rock, columns
before them, a high ledge where the crowd of pirates cheers, the waterfall that pours from under it, shafts of
daylight, and far heaps of gold all along its foot, whose light warms the stone above them.
"""

from drawkit import *
from drawkit.materials.ground import boulder, rock
from drawkit.materials.treasure import sparkle

from .hoard import FAR_ROCK, area, heap

WIDTH, HEIGHT = 850, 714
LEDGE = 186  # the ledge's top, where the crowd's feet are, 373 below the layer's top
_HAZE = ("#ffcf7a", 0.2)
_COLUMN_HAZE = ("#ffcf7a", 0.12)
_FALL = 30  # half the waterfall's width
_CLEFT = "#2a120a"
_ROOF = "#2e150c"
_GOLD_LIGHT = "#ffc45c"  # the treasure's light on the rock
_DEEP_ROCK = tone("#8a4a2c", "#5e2f1c", "#b2704a")  # the far wall's own stone, deeper than the columns before it


def _far_wall(c):
    """The whole wall, with the middle at x 0."""
    c.fill(rect(-WIDTH, 0, 2 * WIDTH, HEIGHT), vertical(0, HEIGHT, "#3a1a10", (0.3, "#5e2c19"), (0.65, "#8a4524"),
                                                          "#a8592c"))
    _planes(c)
    chance = seeded("far wall")
    with c.group(tint=_COLUMN_HAZE):
        for index, x in enumerate(range(-WIDTH - 40, WIDTH + 80, 150)):  # columns of rock down the far wall
            width = chance.uniform(90, 150)
            top = chance.uniform(-20, 60)
            column = blob([(x - width / 2, -30, "corner"), (x + width / 2, -30, "corner"),
                           (x + width * 0.4, HEIGHT * 0.4), (x + width * 0.55, HEIGHT + 30, "corner"),
                           (x - width * 0.6, HEIGHT + 30, "corner"), (x - width * 0.35, top + HEIGHT * 0.3)])
            if abs(x) < 260:
                continue
            c.fill(column.grown(12).moved(12, 0), with_alpha(_CLEFT, 0.7), blur=8)  # the cleft beside it
            with c.clip(column):
                rock(c, column, FAR_ROCK, seed=("column", index), cracks=2, depth=28)
                for flute in range(4):  # dripstone runs down the columns in flutes
                    fx = x - width * 0.35 + flute * width * 0.22 + chance.uniform(-6, 6)
                    groove = taper([(fx, -20), (fx + chance.uniform(-8, 8), HEIGHT * 0.5), (fx + 4, HEIGHT)], 3, 9, 5)
                    c.fill(groove, FAR_ROCK.shade, 0.6)
                    c.fill(groove.moved(-4, 0) - groove, FAR_ROCK.light, 0.5)
                # the columns' feet are lit from below by the gold, their tops lost in the dark of the roof
                c.fill(column, vertical(0, HEIGHT, with_alpha(_ROOF, 0.7), (0.5, with_alpha(_ROOF, 0)),
                                        (0.75, with_alpha(_GOLD_LIGHT, 0)), with_alpha(_GOLD_LIGHT, 0.3)))
                # a rim on the side towards the middle, where the far gold's light catches it, brightest at the foot
                rim = column - column.moved(8 if x < 0 else -8, 0)
                c.fill(rim, vertical(HEIGHT * 0.3, HEIGHT, with_alpha(_GOLD_LIGHT, 0), with_alpha(_GOLD_LIGHT, 0.45)))
        for index, x in enumerate(range(-WIDTH, WIDTH + 60, 70)):
            length = chance.uniform(40, 130)
            width = chance.uniform(26, 50)
            drip = blob([(x - width / 2, -10, "corner"), (x + width / 2, -10, "corner"), (x + width * 0.2, length * 0.6),
                         (x + 2, length, "corner"), (x - width * 0.25, length * 0.5)])
            rock(c, drip, _DEEP_ROCK, seed=("drip", index), cracks=0, depth=10)
    _gold_light(c)
    _shafts(c)
    # The wall fades into the dark at its outer ends, where the cave goes on beyond the light.
    for side in (-1, 1):
        c.fill(rect(-WIDTH if side < 0 else WIDTH - 260, 0, 260, HEIGHT),
               linear((side * WIDTH, 0), (side * (WIDTH - 260), 0), "#1a0c08", with_alpha("#1a0c08", 0)))
    _ledge(c)
    _waterfall(c)
    for x, top, width in ((-760, 470, 260), (-560, 520, 300), (-250, 560, 240), (250, 540, 300),
                          (520, 500, 280), (760, 470, 260)):
        hill = blob([(x - width, HEIGHT + 20, "corner"), (x - width * 0.5, top + 40), (x, top),
                     (x + width * 0.5, top + 50), (x + width, HEIGHT + 20, "corner")])
        heap(c, hill, 6, ("far", x), outline=0, haze=("#ffcf7a", 0.4), treasures=3)
    with c.at(-WIDTH, 0):  # the piles' areas are in the left picture's pixels
        heap(c, _mounded(area("4b", "left"), "4b"), 6.5, "4b", outline=2.5, haze=_HAZE, treasures=3)
        heap(c, _mounded(area("4a", "left") | area("4a", "left").moved(0, 30), "4a"), 6.5, "4a", outline=2.5,
             haze=_HAZE, treasures=2)


def _planes(c):
    """The wall behind the columns: blunt masses of rock heaped one over another, each a few lit and shaded planes,
    with the dark of deep clefts between them, and warmer the lower they lie, where the gold lights them."""
    chance = seeded("planes")
    for row, y in enumerate(range(40, HEIGHT + 100, 120)):
        depth = min(1, y / HEIGHT)
        colours = tone(mix(_DEEP_ROCK.base, "#a55f36", depth), mix(_DEEP_ROCK.shade, "#70391f", depth),
                       mix(_DEEP_ROCK.light, "#d99058", depth))
        for x in range(-WIDTH - 160 + (row % 2) * 90, WIDTH + 160, 180):
            cx, cy = x + chance.uniform(-40, 40), y + chance.uniform(-25, 25)
            width, height = chance.uniform(170, 250), chance.uniform(130, 185)
            mass = boulder(cx, cy + height / 2, width, height, seed=("mass", row, x), corners=7)
            mass = mass.rotated(chance.uniform(-18, 18))
            rock(c, mass, colours, seed=("mass", row, x), cracks=2, depth=height * 0.24)
            # its underside looks down at the gold and catches a little of its light
            _, top, _, bottom = mass.bounds
            glow = 0.12 + 0.3 * depth
            c.fill(mass, vertical(lerp(top, bottom, 0.55), bottom, with_alpha(_GOLD_LIGHT, 0),
                                  with_alpha(_GOLD_LIGHT, glow)))
    c.fill(rect(-WIDTH, 0, 2 * WIDTH, HEIGHT), vertical(0, 280, with_alpha(_ROOF, 0.65), with_alpha(_ROOF, 0)))


def _gold_light(c):
    """The glow that the heaps of gold cast up the wall, and a few glints where it strikes wet stone."""
    with c.group(blend="screen"):
        c.fill(rect(-WIDTH, 0, 2 * WIDTH, HEIGHT),
               radial((0, HEIGHT + 80), 620, with_alpha(_GOLD_LIGHT, 0.45), (0.55, with_alpha(_GOLD_LIGHT, 0.16)),
                      with_alpha(_GOLD_LIGHT, 0)))
        for x in (-640, 560):
            c.fill(rect(-WIDTH, 0, 2 * WIDTH, HEIGHT),
                   radial((x, HEIGHT), 320, with_alpha(_GOLD_LIGHT, 0.3), with_alpha(_GOLD_LIGHT, 0)))
    for x, y, radius in ((-150, 330, 5), (170, 390, 6), (-330, 440, 4), (390, 300, 4), (-560, 360, 5),
                         (660, 420, 5), (60, 300, 3)):
        sparkle(c, x, y, radius, _GOLD_LIGHT, glow=0.35)


def _mounded(shape, seed):
    """A pile's area with rounded heaps of coins risen along its top, so that no straight edge shows."""
    chance, (left, top, right, bottom) = seeded("mounds", seed), shape.bounds
    mounds = []
    for x in range(round(left) + 20, round(right) - 10, 46):
        column = shape & rect(x - 1, top - 10, 2, bottom - top + 20)
        if column.is_empty:
            continue
        height = chance.uniform(12, 26)
        mounds.append(ellipse(x, column.bounds[1] + height * 0.4, chance.uniform(34, 46), height))
    return union([shape] + mounds)


def _shafts(c):
    """Daylight falling through cracks in the roof."""
    with c.group(blend="screen", blur=10):
        for x, lean, width in ((-520, 150, 60), (-180, 90, 40), (380, -120, 70), (640, -60, 36)):
            beam = polygon([(x - width / 2, -10), (x + width / 2, -10), (x + lean + width * 1.6, HEIGHT),
                            (x + lean - width * 1.6, HEIGHT)])
            c.fill(beam, vertical(0, HEIGHT, with_alpha("#fff3c4", 0.55), with_alpha("#fff3c4", 0)))


def _ledge(c):
    """The high ledge the crowd stands on, with the notch that the waterfall pours from: a shelf of rock with a lit top
    where the crowd's feet are, a front of layered stone, and dripstones hanging from its shaded underside, which casts
    its shadow on the wall below."""
    body = blob([(-430, LEDGE + 24), (-380, LEDGE - 4), (-120, LEDGE - 2), (0, LEDGE + 4), (150, LEDGE - 4),
                 (370, LEDGE - 6), (440, LEDGE + 22), (410, LEDGE + 60), (300, LEDGE + 86), (120, LEDGE + 70),
                 (0, LEDGE + 96), (-150, LEDGE + 72), (-330, LEDGE + 84), (-410, LEDGE + 58)])
    c.fill(body.moved(18, 34), with_alpha("#3a1a10", 0.4), blur=12)  # its shadow on the wall
    drips = []
    chance = seeded("ledge drips")
    for x in range(-380, 400, 46):
        if abs(x) < _FALL + 30:
            continue
        x += chance.uniform(-12, 12)
        hang = chance.uniform(24, 60)
        width = chance.uniform(12, 22)
        under = LEDGE + 60 + 22 * (1 - abs(x) / 440)
        drips.append(blob([(x - width, under - 10, "corner"), (x + width, under - 10, "corner"),
                           (x + width * 0.3, under + hang * 0.6), (x + 1, under + hang, "corner"),
                           (x - width * 0.4, under + hang * 0.5)]))
    shelf = union([body] + drips)
    colours = tone(FAR_ROCK.base, darker(FAR_ROCK.shade, 0.1), FAR_ROCK.light)
    with c.group(tint=("#ffcf7a", 0.12)):
        with c.inside(shelf, colours, outline=0, depth=18, rim=0.6) as area:
            left, top, right, bottom = area.bounds
            for k, y in enumerate(range(LEDGE + 30, LEDGE + 100, 16)):  # layers along its front
                seam = spline([(left, y + 3), (-150, y - 2 + 3 * (k % 2)), (150, y + 2), (right, y - 3)])
                c.fill(taper(seam.moved(0, 3), 1, 3, 1), colours.light, 0.5)
                c.fill(taper(seam, 1, 3.5, 1), darker(colours.shade, 0.2), 0.55)
            c.fill(area, vertical(LEDGE + 40, bottom, with_alpha(colours.shade, 0), darker(colours.shade, 0.3)), 0.8)
            for drip in drips:  # each dripstone lit down its left side
                dl, dt, dr, db = drip.bounds
                c.fill(drip & rect(dl, dt, (dr - dl) * 0.4, db - dt), colours.light, 0.5)
        top_face = blob([(-410, LEDGE + 18), (-360, LEDGE - 6), (0, LEDGE), (360, LEDGE - 8), (430, LEDGE + 16),
                         (200, LEDGE + 22), (0, LEDGE + 26), (-200, LEDGE + 20)])
        c.fill(top_face, mix(colours.light, "#fff0c8", 0.15), 0.85)
        c.fill(taper(spline([(-400, LEDGE + 22), (0, LEDGE + 28), (420, LEDGE + 20)]), 1, 4, 1),
               darker(colours.shade, 0.1), 0.6)
        for x in (-300, -140, 90, 260):  # pebbles along the brink
            c.solid(lumpy(x, LEDGE + 8, 9, 5, seed=("brink", x)), colours, outline=0, depth=3)


def _waterfall(c):
    fall = path(f"M{-_FALL} {LEDGE + 16}Q0 {LEDGE + 8} {_FALL} {LEDGE + 16}L{_FALL + 14} {HEIGHT}H{-_FALL - 14}Z")
    c.fill(fall, vertical(LEDGE, HEIGHT, with_alpha("#bff4ff", 0.9), with_alpha("#6fd3e6", 0.8),
                          with_alpha("#bff4ff", 0.9)))
    for x in range(-_FALL + 6, _FALL, 11):
        c.fill(taper([(x, LEDGE + 20), (x + 2, HEIGHT * 0.6), (x + 5, HEIGHT)], 1, 4, 2), WHITE, 0.6)
    c.fill(ellipse(0, 572, 80, 18), with_alpha(WHITE, 0.7), blur=6)  # where it strikes the far gold
    for x, y in ((-430, 300), (300, 120), (610, 380), (-700, 260), (120, 430)):
        sparkle(c, x, y, 12, glow=0.4)


@picture("back_left.jpg", (WIDTH, HEIGHT))
def back_left(c):
    with c.at(WIDTH, 0):
        _far_wall(c)


@picture("back_right.jpg", (WIDTH, HEIGHT))
def back_right(c):
    _far_wall(c)
