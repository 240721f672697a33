"""The near side of the ship, in front of the crew. The origin is the ship's; her bow is on the left."""

from drawkit import *
from drawkit.materials.rope import lashing, rope
from drawkit.materials.wood import grain, plank, rivet
from shared.lagoon import FOAM_SHADE
from shared.ship_fittings import cabin_window, lantern, porthole, scroll

WATERLINE = -198
HAWSE = (-715, -945)  # the anchor chain hangs from 15 above this

# The forecastle, the waist, the quarterdeck and the poop: each just hides the soles, or the legs, of who stands there.
_FORECASTLE = "M-1150-1062Q-900-1004-570-1000"
_WAIST = "C-470-1000-500-800-452-690C-420-616-380-596-300-590Q-60-574 170-588C250-594 282-620 300-690" \
         "C324-790 290-898 380-898"
_QUARTERDECK = "Q600-898 800-914C880-922 850-1070 930-1078"
_POOP = "Q1120-1092 1290-1140"
_GUNWALE = path(_FORECASTLE + _WAIST + _QUARTERDECK + _POOP)
_HULL = path(_FORECASTLE + _WAIST + _QUARTERDECK + _POOP + "Q1310-880 1262-660C1230-500 1070-480 1034-206"
             "H-764C-960-380-1110-680-1150-1062Z")
_WALE_Y = -470
_STRAKE = 62
_TRIM = tone("#2f58ad", "#24428a")


def _sheer(y):
    """A line along the hull, at `y` amidships and rising towards bow and stern."""
    return path(f"M-1300 {y - 150}Q0 {y + 160} 1400 {y - 170}")


def _height_at(curve, x):
    return (curve & rect(x - 0.5, -3000, 1, 3000)).centre[1]


def _moulding(c, curve, width):
    c.fill((curve.moved(0, width * 0.6).stroked(width)) & _HULL, INK, 0.2)
    c.solid((curve & _HULL.grown(5)).stroked(width), GOLD, rim=1)


def _strakes(c):
    """The planking below the wale, darker towards the water."""
    chance = seeded("strakes")
    for index, y in enumerate(range(_WALE_Y, 0, _STRAKE)):
        seam, below = _sheer(y), _sheer(y + _STRAKE)
        joints = range(-1300 + index % 2 * 190, 1400, 380)
        for x in joints:
            board = _sheer(y + _STRAKE / 2).stroked(_STRAKE) & rect(x, -900, 380, 900)
            c.fill(board, chance.choice((WOOD.light, WOOD.shade)), chance.uniform(0.05, 0.3))
        c.stroke(seam.moved(0, 4), WOOD.light, 3, 0.55)
        c.stroke(seam, DARK_WOOD.shade, 4)
        for x in joints[1:]:
            top, bottom = _height_at(seam, x), _height_at(below, x)
            c.stroke(line((x, top), (x, bottom)), DARK_WOOD.shade, 3.5)
            for dx in (-17, 17):
                rivet(c, x + dx, (top + bottom) / 2, 5)
    c.fill(rect(-1300, -330, 2700, 150), vertical(-330, WATERLINE, with_alpha(DARK_WOOD, 0), DARK_WOOD), 0.75)


def _paintwork(c):
    """Red boards above the wale, and a blue frieze on the two castles."""
    red = path(f"M-1300 {_WALE_Y - 150}Q0 {_WALE_Y + 160} 1400 {_WALE_Y - 170}V-1300H-1300Z") & _HULL
    with c.clip(red):
        c.fill(red, RED)
        with c.group(alpha=0.45):
            grain(c, red, RED, seed=3, scale=1.8)
        for y in range(_WALE_Y - _STRAKE, -1100, -_STRAKE):
            c.stroke(_sheer(y).moved(0, 3), RED.light, 2.5, 0.4)
            c.stroke(_sheer(y), RED.shade, 3)
    c.fill(_GUNWALE.moved(0, 20).stroked(34), RED.shade)


def _frieze(c, left, right, y):
    middle = _sheer(y) & rect(left, -2000, right - left, 2000)
    band = middle.stroked(58)
    c.solid(band.grown(9), GOLD, outline=4, depth=5, rim=1)
    with c.inside(band, _TRIM, outline=3.5, depth=0):
        c.stroke(band.moved(3, 6), _TRIM.shade, 12)
        for index, (x, at_y, angle) in enumerate(middle.along(round(middle.length / 84) * 2 + 1)):
            mark = circle(x, at_y, 6) if index % 2 else star(x, at_y, 20, 9, 4, angle).rounded(1.5)
            c.solid(mark, GOLD, outline=0, depth=2.5)


def _balustrade(c, curve, posts):
    rail = path(curve).moved(0, -104)
    for x, y, _ in rail.along(posts):
        c.solid(taper([(x, y), (x, y + 96)], 14, 13, 27, 13), DARK_WOOD, outline=3.5, rim=0.6)
    c.solid(rail.stroked(22), WOOD, outline=4, rim=0.8)
    for x, y, _ in rail.along(2):
        c.solid(circle(x, y - 20, 15), GOLD, outline=4, highlight=0.9)


def _rudder(c):
    plank(c, "M1010-560H1150C1150-420 1212-330 1214-206H1010Z", DARK_WOOD, angle=90, scale=1.2, outline=6)
    for y, length in ((-400, 150), (-280, 180)):
        c.solid(rect(1010, y, length, 26, 12), IRON, outline=4, rim=0.9)
        for x in (length - 18, length - 52):
            rivet(c, 1010 + x, y + 13, 5, STEEL)


def _hawse_hole(c):
    with c.at(*HAWSE):
        c.solid(rect(-52, -33, 104, 92, 30), IRON, rim=1)
        c.solid(rect(-33, -16, 66, 56, 12), INK, outline=3, depth=0)
        for x in (-42, 42):
            rivet(c, x, 13, 4.5, STEEL)


def _life_ring(c, x, y):
    ring = circle(x, y, 58).stroked(38)
    c.fill(ring.moved(7, 10), INK, 0.22)
    c.stroke(circle(x, y, 85), INK, 10)
    c.stroke(circle(x, y, 85), ROPE, 5)
    with c.inside(ring, CREAM, depth=11):
        for angle in range(45, 360, 90):
            c.fill(polygon([(x, y), polar(x, y, 99, angle - 17), polar(x, y, 99, angle + 17)]), SAPPHIRE)
    rivet(c, x, y - 85, 9, GOLD)


def _gun_port(c, x, y):
    """An open port, out of which a cannon peeps."""
    with c.at(x, y):
        c.solid(rect(-58, -52, 116, 104, 12), GOLD, rim=1, depth=7)
        c.solid(rect(-45, -39, 90, 78, 6), DARK_WOOD.shade, outline=4, depth=0)
        plank(c, path("M-58-52L-72-88H72L58-52Z").rounded(4), scale=0.6, outline=4.5)
        c.solid(circle(0, 5, 36), IRON, outline=4.5, rim=1, highlight=0.5)
        c.fill(circle(1, 6, 19), "#1d1f2b")


def _seat_ropes(c):
    """The girl's plank hangs from the gunwale by these."""
    for x in (-6, 214):
        top = _height_at(_GUNWALE, x)
        rope(c, line((x, top), (x, -424)), 13)
        lashing(c, x, top, 30, turns=2, width=13, angle=90)
    c.fill(rect(-10, -390, 270, 70, 30), INK, 0.3, blur=10)


def _starfish(c, x, y):
    with c.at(x, y, rotate=14):
        c.solid(star(0, 0, 46, 19).rounded(6, 5), "#ff9a4c", outline=4, rim=0.7)
        for side in (-1, 1):
            c.fill(circle(side * 7, -4, 3), INK)
        c.stroke("M-6 4Q0 11 6 4", INK, 2.5)


def _wash(c):
    """Foam along the waterline, which hides the hull's straight lower edge."""
    chance = seeded("wash")
    sizes = {x: chance.uniform(12, 18) for x in range(-760, 1230, 22)}
    sizes |= {-822: 11, -794: 22, -758: 31, -718: 22, 1000: 20, 1034: 26, 1180: 20, 1214: 27, 1248: 17, 1272: 9}
    foam = union(circle(x, WATERLINE + 7 - radius, radius) for x, radius in sizes.items()).rounded(2, 6)
    c.fill(foam.moved(4, -7), FOAM_SHADE)
    c.fill(foam, WHITE)


def near_side(c):
    plank(c, taper([(-1060, -1010), (-1392, -1396)], 62, 30), angle=49)
    lashing(c, -1290, -1277, 40, angle=-41, width=13)
    _balustrade(c, "M-1100-1050Q-1070-1044-1030-1037", 3)
    _balustrade(c, "M950-1080Q1110-1092 1262-1132", 7)
    _rudder(c)
    for paint, width in ((INK, 20), (IRON, 11)):
        c.stroke("M1290-1070C1360-1076 1392-1120 1384-1190", paint, width)
    with c.at(1384, -1250, scale=1.2):
        lantern(c, 0, 0, glow=58)
    with c.inside(_HULL, WOOD, outline=7, depth=0):
        grain(c, _HULL & rect(-1300, -680, 2700, 500), scale=1.5)
        _strakes(c)
        _paintwork(c)
        c.fill(_HULL - _HULL.moved(-46, 0) - rect(-1300, -1300, 2250, 1300), INK, 0.2)
        c.fill(_HULL - _HULL.moved(26, 0) - rect(-740, -1300, 2250, 1300), WHITE, 0.14)
    _fittings(c)
    _wash(c)


def _fittings(c):
    _moulding(c, _sheer(_WALE_Y), 28)
    _frieze(c, -1030, -560, -790)
    _frieze(c, 700, 1210, -760)
    c.solid(_GUNWALE.stroked(34), GOLD, rim=1)
    for x, y in ((-1150, -1066), (1292, -1142)):
        with c.at(x, y, scale=1.35):
            scroll(c, 0, 0)
    for x in (990, 1095, 1200):
        with c.at(x, _height_at(_sheer(-880), x), scale=1.1):
            cabin_window(c, 0, 0)
    for x in (-600, -390, -180, 480, 710, 920):
        with c.at(x, _height_at(_sheer(-345), x), scale=1.15):
            porthole(c, 0, 0)
    # The side behind the rod is left bare, so that the rod stands out.
    _life_ring(c, 800, -650)
    _gun_port(c, 1060, -680)
    _hawse_hole(c)
    _seat_ropes(c)
    _starfish(c, -488, -272)
