"""The crew's ship under sail, seen from her port side with her bow on the right, cut into the ten pieces that the sea
levels stack and that fly apart when she is wrecked.

She is the ship of the fishing level, mirrored and drawn at 0.155 of its size about the same waterline, which here
lies 135 below her origin. The sea levels place each piece with its middle at a fixed point of the ship (`pieces.PIECES`),
so each picture is centred on that point and is as large as the part of the drawing that it shows. The crew stand
between "sail_bot" and "ship_rear": the gunwale hides the captain's soles on the forecastle (at y 8 near x 190), the
granny's on the quarterdeck (y 27) and the dufus's legs in the waist (y 74).
"""

from drawkit import *
from drawkit.shapes import as_shape
from drawkit.materials.rope import lashing, rope
from drawkit.materials.wood import barrel, grain, plank, rivet
from shared.ship_fittings import LAMPLIGHT, anchor

K = 0.155  # of the fishing level's ship
WATERLINE = 135
MAST_X = -12
_MAST_TOP = -207  # the flagstaff is stepped on its cap
_MAIN_YARD = -118
_TOP_YARD = -178
_STAFF = ((-11, -204), (-42, -291))  # along the flag's hoist, which leans 20 degrees aft
_BOWSPRIT_TIP = (262, -100)
_STERN_POST = (-196, -40)  # the lantern hangs from it
_TRIM = tone("#2f58ad", "#24428a")
_WET_WOOD = tone("#6b4a3c", "#4a3040")
_PENNANTS = (RED, GOLD, SAPPHIRE, EMERALD, CREAM)
OUTLINE = 4


def _fishing(data):
    """A shape of the fishing level's ship, in this ship's place."""
    return path(data).scaled(-K, K, about=(0, 0)).moved(82 * K, 198 * K + WATERLINE)


# The gunwale in the fishing level's drawing: forecastle, waist, quarterdeck and poop, from her bow.
_GUNWALE_DATA = ("M-1150-1062Q-900-1004-570-1000C-470-1000-500-800-452-690C-420-616-380-596-300-590"
                 "Q-60-574 170-588C250-594 282-620 300-690C324-790 290-898 380-898Q600-898 800-914"
                 "C880-922 850-1070 930-1078Q1120-1092 1290-1140")
GUNWALE = _fishing(_GUNWALE_DATA)
_ABOVE_WATER = _fishing(_GUNWALE_DATA + "Q1310-880 1262-660C1230-500 1070-480 1034-180H-764C-960-380-1110-680-1150-1062Z")
_BELLY = path("M-148 128C-140 160-100 184-20 189C60 190 112 172 134 128Z")
HULL = (_ABOVE_WATER | _BELLY).rounded(1, 6)
_WALE_Y = 94  # amidships; the wale rises towards the ends like every strake


def _sheer(y):
    """A line along the hull, at `y` amidships and rising towards bow and stern."""
    return path(f"M-215 {y - 24}Q0 {y + 25} 215 {y - 26}")


def _height_at(curve, x):
    return (curve & rect(x - 0.5, -400, 1, 800)).centre[1]


# Where the pieces of the hull meet. Each is a region of the drawing; neighbours overlap by a little, and since they
# show the same drawing there, the overlap cannot be seen. The bow reaches down over the top of the lower bow.
_STERN_CUT = -92
_BOW_CUT = 86
_BOTTOM_CUT = _sheer(152)
_LOW_BOW = path("M58 96H200V200H58Z")


def _below(curve, y_bottom=400):
    """All that lies below a line that runs from left to right."""
    points = next(curve.contours())[0]
    return polygon([*points, (points[-1][0], y_bottom), (points[0][0], y_bottom)])


def _regions():
    everything = rect(-400, -400, 800, 800)
    bottom = _below(_BOTTOM_CUT)
    stern_castle = (rect(-400, -400, 400 + _STERN_CUT, 800) - _below(_sheer(104)))
    bow = rect(_BOW_CUT, -400, 400, 800) - bottom
    low_bow = _LOW_BOW - bottom
    middle = everything - stern_castle - bow - bottom
    return {"ship_rear": stern_castle, "ship_mid": middle, "ship_front": bow - low_bow.moved(0, 30),
            "ship_front_bot": low_bow, "ship_bot": bottom}


REGIONS = _regions()


# ---------------------------------------------------------------------------------------------------------- the hull

def _strakes(c):
    """The planking below the wale, darker towards the keel."""
    chance = seeded("strakes")
    for index, y in enumerate(range(_WALE_Y + 4, 200, 11)):
        seam = _sheer(y)
        for x in range(-215 + index % 2 * 30, 215, 60):
            board = _sheer(y + 5.5).stroked(11) & rect(x, -400, 60, 800)
            c.fill(board, chance.choice((WOOD.light, WOOD.shade)), chance.uniform(0.05, 0.3))
            if x > -200:
                top = _height_at(seam, x)
                c.stroke(line((x, top), (x, top + 11)), DARK_WOOD.shade, 1.5)
        c.stroke(seam.moved(0, 1), WOOD.light, 1, 0.5)
        c.stroke(seam, DARK_WOOD.shade, 1.6)
    c.fill(rect(-220, 100, 440, 100), vertical(108, 196, with_alpha(DARK_WOOD, 0), (0.45, DARK_WOOD), _WET_WOOD), 0.8)


def _paintwork(c):
    """Red boards above the wale."""
    red = (HULL - _below(_sheer(_WALE_Y)))
    with c.clip(red):
        c.fill(red, RED)
        with c.group(alpha=0.4):
            grain(c, red, RED, seed=3, scale=0.5)
        for y in range(_WALE_Y - 10, -40, -10):
            c.stroke(_sheer(y).moved(0, 1), RED.light, 1, 0.4)
            c.stroke(_sheer(y), RED.shade, 1.5)
    c.fill(GUNWALE.moved(0, 3).stroked(6), RED.shade)


def _frieze(c, left, right, y):
    middle = _sheer(y) & rect(left, -400, right - left, 800)
    band = middle.stroked(10)
    c.solid(band.grown(2), GOLD, outline=2, depth=1.5)
    with c.inside(band, _TRIM, outline=1.5, depth=0):
        c.stroke(band.moved(0.6, 1.2), _TRIM.shade, 2.5)
        for index, (x, at_y, angle) in enumerate(middle.along(round(middle.length / 14) * 2 + 1)):
            mark = circle(x, at_y, 1.2) if index % 2 else star(x, at_y, 3.6, 1.6, 4, angle)
            c.fill(mark, GOLD)


def _porthole(c, x, y):
    c.solid(circle(x, y, 8.5), GOLD, outline=2.5, depth=2, rim=1)
    c.solid(circle(x, y, 5.2), SAPPHIRE, outline=2, depth=1.5, highlight=0.9)


def _cabin_window(c, x, y):
    pane = path("M-4.5 7V-2C-4.5-8 4.5-8 4.5-2V7Z").moved(x, y)
    c.solid(pane.grown(2), GOLD, outline=2, depth=1)
    with c.inside(pane, LAMPLIGHT, outline=2, depth=1.5):
        c.stroke(path("M0-9V7M-5 0.5H5").moved(x, y), DARK_WOOD, 1.2)


def _life_ring(c, x, y):
    ring = circle(x, y, 9).stroked(6)
    c.stroke(circle(x, y, 13), INK, 2.5)
    c.stroke(circle(x, y, 13), ROPE, 1.2)
    with c.inside(ring, CREAM, outline=2, depth=1.5):
        for angle in range(45, 360, 90):
            c.fill(polygon([(x, y), polar(x, y, 16, angle - 17), polar(x, y, 16, angle + 17)]), SAPPHIRE)
    rivet(c, x, y - 13, 1.8, GOLD)


def _gun_port(c, x, y):
    with c.at(x, y):
        c.solid(rect(-9, -8, 18, 16, 2.5), GOLD, outline=2, depth=1.5)
        c.solid(rect(-6.5, -5.5, 13, 11, 1.5), DARK_WOOD.shade, outline=1.5, depth=0)
        plank(c, path("M-9-8L-11-13H11L9-8Z"), scale=0.2, outline=1.8)
        c.solid(circle(0, 0.8, 5.2), IRON, outline=1.8, depth=1, highlight=0.5)
        c.fill(circle(0.2, 1, 2.6), "#1d1f2b")


def _hawse_hole(c, x, y):
    c.solid(rect(x - 8, y - 5, 16, 13, 4.5), IRON, outline=2, depth=1.5, rim=1)
    c.solid(rect(x - 5, y - 2.5, 10, 8, 2), INK, outline=0, depth=0)


def _scroll(c, x, y):
    """The gilt curl in which the gunwale ends."""
    c.solid(circle(x, y, 6.5), GOLD, outline=2.5, depth=1.5, rim=1)
    c.stroke(path("M3 1.5C1.8 5-3.5 3.5-3.3-0.5C-2.8-3.5 1.3-3.5 1.3-0.6").moved(x, y), GOLD.shade, 1.3)


def _balustrade(c, curve, posts):
    rail = as_shape(curve).moved(0, -15)
    for x, y, _ in rail.along(posts):
        c.solid(taper([(x, y), (x, y + 14)], 3, 2.8, 5, 2.8), DARK_WOOD, outline=1.8, depth=1)
    c.solid(rail.stroked(4.5), WOOD, outline=2.2, depth=1.2, rim=0.8)
    for x, y, _ in rail.along(2):
        c.solid(circle(x, y - 3, 3.2), GOLD, outline=2, depth=1, highlight=0.9)


def _starfish(c, x, y):
    with c.at(x, y, rotate=-14):
        c.solid(star(0, 0, 9, 4).rounded(1.2, 1), "#ff9a4c", outline=2, depth=1.5)
        for side in (-1, 1):
            c.fill(circle(side * 1.5, -0.8, 0.8), INK)
        c.stroke("M-1.3 1Q0 2.4 1.3 1", INK, 0.8)


def _beakhead(c):
    """The little deck before the bow, on which the captain stands."""
    knee = path("M178 46C198 40 212 28 219 12H180Z").rounded(1.5)
    plank(c, knee, DARK_WOOD, angle=-30, scale=0.25, outline=2.6)
    plank(c, rect(174, 5, 48, 8, 2.5), angle=0, scale=0.25, outline=2.6)
    c.solid(rect(176, 11, 44, 3.4, 1.5), GOLD, outline=1.6, depth=0.8)
    for x in (204, 218):
        c.solid(circle(x, 3.5, 2.4), GOLD, outline=1.6, depth=0.8, highlight=0.8)


def _lantern(c):
    x, y = _STERN_POST
    for paint, width in ((INK, 4.5), (IRON, 2.2)):
        c.stroke(f"M-184-8C-195-8-200-16-199-30", paint, width)
    with c.at(x - 3, y - 6):
        c.glow(0, 0, 26, alpha=0.7)
        with c.inside("M-6.5-6.5H6.5L4.5 8H-4.5Z", LAMPLIGHT, outline=2.2, depth=1.5):
            c.stroke("M-2.4-6.5L-1.6 8M2.4-6.5L1.6 8", GOLD.shade, 1)
        c.solid(path("M-8.5-6Q-2.5-9-1-14H1Q2.5-9 8.5-6Z") | rect(-5.5, 7, 11, 3, 1.2), GOLD, outline=2, depth=1)


def _rudder(c):
    blade = path("M-146 72H-168C-170 100-177 128-180 152Q-174 172-150 174Z").rounded(2)
    with c.inside(blade, DARK_WOOD, outline=OUTLINE, depth=3):
        grain(c, blade, DARK_WOOD, 90, 5, 0.3)
    for y, left in ((92, -172), (126, -176)):
        c.solid(rect(left, y, 30, 5, 2.4), IRON, outline=2, depth=1)
        rivet(c, left + 5, y + 2.5, 1.4, STEEL)


def near_side(c):
    """The hull, all of it, with its gilt and its fittings."""
    _balustrade(c, _fishing("M-1100-1050Q-1070-1044-1030-1037").edge(), 2)
    _balustrade(c, _fishing("M950-1080Q1110-1092 1262-1132").edge(), 4)
    with c.inside(HULL, WOOD, outline=0, depth=0):
        grain(c, HULL & rect(-220, 80, 440, 120), scale=0.4)
        _strakes(c)
        _paintwork(c)
        c.fill(HULL - HULL.moved(8, 0) - rect(-400, -400, 550, 800), INK, 0.2)
        c.fill(HULL - HULL.moved(-5, 0) - rect(-115, -400, 500, 800), WHITE, 0.14)
        c.fill(HULL - HULL.moved(0, -7) - rect(-400, -400, 800, 460), INK, 0.25)
    c.fill(_sheer(_WALE_Y).moved(0, 3).stroked(4.4) & HULL, INK, 0.2)
    c.solid(_sheer(_WALE_Y).stroked(4.4) & HULL.grown(1), GOLD, outline=1.6, depth=1, rim=1)
    _frieze(c, 138, 180, 21)
    _frieze(c, -176, -96, 29)
    c.solid(GUNWALE.stroked(5.5), GOLD, outline=2, depth=1.2, rim=1)
    c.stroke(HULL, INK, OUTLINE)
    _beakhead(c)
    for x, y in ((-1150, -1066), (1292, -1142)):
        _scroll(c, *_fishing(f"M{x} {y}h1").at(0)[:2])
    for x in (-143, -159, -175):
        _cabin_window(c, x, _height_at(_sheer(8), x))
    for x in (-96, -60, -24, 48, 84):
        _porthole(c, x, _height_at(_sheer(117), x))
    _life_ring(c, -112, 61)
    _gun_port(c, -150, 64)
    _hawse_hole(c, 120, 26)
    _starfish(c, 112, 142)
    _lantern(c)
    # The joints at which the pieces part, as the butts of the planks.
    for top, bottom, x in ((_height_at(GUNWALE, _STERN_CUT) + 3, 104, _STERN_CUT),
                           (_height_at(GUNWALE, _BOW_CUT) + 3, 126, _BOW_CUT)):
        c.stroke(line((x, top), (x, bottom)), DARK_WOOD.shade, 1.6)


# ---------------------------------------------------------------------------------------------- behind the crew

def far_side(c):
    """The inside of the far bulwark with its rail, seen across the waist, and the rudder."""
    rail = _fishing("M-560-780Q-60-740 420-780")
    for x, y, _ in rail.along(10):
        c.solid(taper([(x, y), (x, y + 15)], 2.6, 2.4, 4.6, 2.4), DARK_WOOD, outline=1.6, depth=1)
    plank(c, _fishing("M-560-690Q-60-650 420-690V-470H-560Z"), DARK_WOOD, scale=0.35, outline=0, depth=0, rim=0)
    c.solid(rail.moved(0, 14).stroked(4), WOOD, outline=2, depth=1, rim=0.8)
    c.solid(rail.stroked(4), WOOD, outline=2, depth=1, rim=0.8)
    _rudder(c)


def _line(c, spine, width=2.6):
    rope(c, spine, width, outline=1, ink=DARK_WOOD.base)


def _sail(c, top, half_width, height, stripe_count, patch=None):
    """A square sail in red and cream stripes, bellying towards the bow."""
    def filled(x, y):
        across, down = x / half_width, y / height
        belly = wave(down / 2)
        return (MAST_X + x * (1 + 0.06 * down + 0.04 * belly) + 0.07 * half_width * belly,
                top + y - down ** 2 * (1 - across ** 2) * height * 0.15)

    cloth, pitch = rect(-half_width, 0, 2 * half_width, height), 2 * half_width / stripe_count
    with c.inside(cloth.warped(filled, 3), CREAM, outline=OUTLINE, depth=height * 0.07):
        for index in range(1, stripe_count, 2):
            c.fill(rect(index * pitch - half_width, 0, pitch, height).warped(filled, 3), RED)
        for index in range(stripe_count):
            x = (index + 0.5) * pitch - half_width
            crease = [filled(x, 0), filled(x - 1, height * 0.1), filled(x - 0.5, height * 0.22)]
            c.fill(taper(crease, 3, 1.8, 0), INK, 0.13)
        c.fill(rect(-half_width, 0, 2 * half_width, 8).warped(filled, 3), INK, 0.12)
        c.stroke(cloth.grown(-4).warped(filled, 3), CREAM.shade, 1.2, dash=(3.5, 3))
        if patch:
            square = rect(*patch, 17, 15, 2).rotated(9).warped(filled)
            c.solid(square, GOLD, outline=1.8, depth=1.5)
            c.stroke(square.grown(-2.5), INK, 0.9, 0.7, dash=(2, 2.5))
    return filled(-half_width, height), filled(half_width, height)


def _yard(c, top, half_width):
    reach = half_width + 9
    plank(c, taper([(MAST_X - reach, top + 1), (MAST_X, top), (MAST_X + reach, top + 1)], 5, 7.5, 5),
          scale=0.3, outline=2.5)
    for x in (MAST_X - half_width * 0.7, MAST_X, MAST_X + half_width * 0.7):
        lashing(c, x, top + 0.5, 6.5, turns=2, width=2.6, angle=90, outline=0.9)


def _mast(c, top, bottom, half_top, half_bottom):
    plank(c, f"M{MAST_X - half_top} {top}h{2 * half_top}L{MAST_X + half_bottom} {bottom}h{-2 * half_bottom}Z",
          angle=90, scale=0.3, outline=2.8)


def _shrouds(c, top, feet):
    for share in (step / 9 for step in range(2, 9)):
        ends = lerp(top, feet[0], share), lerp(top, feet[-1], share)
        c.stroke(line(*ends), DARK_WOOD, 2.4)
        c.stroke(line(*ends), ROPE, 1.2)
    for foot in feet:
        _line(c, line(top, foot), 2.6)


def _wheel(c, x, y):
    plank(c, f"M{x - 3} {y}h6l2 24h-10Z", DARK_WOOD, angle=90, scale=0.3, outline=2)
    for angle in range(10, 370, 45):
        c.solid(taper([(x, y), polar(x, y, 16.5, angle)], 2.2, 1.8, 1.8, 2, 3.2), WOOD, outline=1.5, depth=0.8)
    c.solid(circle(x, y, 10).stroked(3.6), WOOD, outline=1.8, depth=1, rim=0.8)
    c.solid(circle(x, y, 3), GOLD, outline=1.6, depth=1, highlight=0.9)


def _bowsprit(c):
    plank(c, taper([(176, 6), _BOWSPRIT_TIP], 10, 5), angle=-52, scale=0.3, outline=3)
    lashing(c, 214, -42, 8, angle=-52 + 90 - 90, width=2.6, turns=2, outline=0.9)
    c.solid(circle(*_BOWSPRIT_TIP, 3), GOLD, outline=2, depth=1, highlight=0.9)


def _jib(c):
    """The headsail, set from the stay to the bowsprit."""
    head, tack, clew = (44, -180), (226, -56), (112, -26)
    cloth = blob([(*head, "corner"), lerp(head, tack, 0.5), (*tack, "corner"), (156, -34), (*clew, "corner"),
                  (92, -90)])
    with c.inside(cloth, CREAM, outline=OUTLINE, depth=8):
        for share in (0.3, 0.55, 0.8):
            c.stroke(line(lerp(head, tack, share), lerp(head, clew, share + 0.1)), CREAM.shade, 1.6)
        c.stroke(cloth.grown(-4), CREAM.shade, 1.2, dash=(3.5, 3))
    _line(c, line(clew, (100, 8)), 2.2)


def lower_rig(c):
    """The lower mast and the main sail, the jib and the bowsprit, the far shrouds, a barrel and the wheel."""
    _bowsprit(c)
    _jib(c)
    _shrouds(c, (MAST_X, -112), [(-56, 54), (-42, 53)])
    _shrouds(c, (MAST_X, -112), [(22, 52), (36, 52)])
    far_rail_y = _height_at(_fishing("M-560-780Q-60-740 420-780"), 80)
    barrel(c, 74, far_rail_y - 9, 24, 30, outline=2.4)
    _mast(c, _MAIN_YARD - 4, 80, 4.4, 6.4)
    lashing(c, MAST_X, -20, 13, turns=3, width=3, outline=1)
    for y, half in ((-58, 7), (20, 8)):
        c.solid(rect(MAST_X - half, y, 2 * half, 4.5, 1.6), IRON, outline=1.8, depth=1, rim=1)
    corners = _sail(c, _MAIN_YARD, 92, 106, 9, patch=(-48, 58))
    for corner, foot in zip(corners, ((-126, 28), (96, 14))):
        _line(c, line(corner, foot), 2.4)
        c.solid(circle(*corner, 2.4).stroked(1.8), GOLD, outline=1, depth=0.5)
    _wheel(c, -104, 10)


def upper_rig(c):
    """The topmast with its crow's nest, the top sail, the two yards and the flagstaff."""
    x0, y0 = _STAFF[0]
    plank(c, taper(list(_STAFF), 4.2, 2.6), angle=-70, scale=0.25, outline=2.4)
    c.solid(circle(*_STAFF[1], 3.4), GOLD, outline=2, depth=1, highlight=0.9)
    _mast(c, _MAST_TOP, _MAIN_YARD + 4, 3, 4.4)
    c.solid(rect(MAST_X - 5, _MAST_TOP - 1, 10, 4.5, 1.6), GOLD, outline=2, depth=1, rim=1)
    lashing(c, x0 + 1, y0 + 1, 6, turns=2, width=2.5, angle=20, outline=0.9)
    corners = _sail(c, _TOP_YARD, 56, 50, 7)
    for corner, foot in zip(corners, ((MAST_X - 88, _MAIN_YARD), (MAST_X + 100, _MAIN_YARD))):
        _line(c, line(corner, foot), 2.2)
    _yard(c, _TOP_YARD, 56)
    with c.at(MAST_X, -198):
        plank(c, path("M-17 0H17L14 17Q0 20-14 17Z").rounded(1), scale=0.25, outline=2.4)
        c.solid(path("M-15 12Q0 15 15 12").stroked(2.8), IRON, outline=1.4, depth=0.6)
        c.solid(path("M-17.5 0Q0 2 17.5 0").stroked(4.4), GOLD, outline=1.8, depth=1, rim=1)
    _yard(c, _MAIN_YARD, 92)


# --------------------------------------------------------------------------------------------- in front of all

def _bunting(c, spine, size=11, first=0):
    spine = spline(spine)
    for index, (x, y, angle) in enumerate(spine.along(round(spine.length / (size * 1.35)))[1:-1]):
        with c.at(x, y):
            corners = [polar(0, 0, size / 2, angle), (0, size * 1.15), polar(0, 0, -size / 2, angle)]
            c.solid(polygon(corners).rounded(0.6), _PENNANTS[(first + index) % len(_PENNANTS)], outline=1.8,
                    depth=1.5)
    _line(c, spine, 2.4)


def ropes(c):
    """The stays from the masthead to the bowsprit and to the stern, dressed with pennants."""
    _bunting(c, [(MAST_X, -196), (120, -168), _BOWSPRIT_TIP])
    _bunting(c, [(MAST_X, -196), (-110, -128), (_STERN_POST[0] + 2, _STERN_POST[1] - 14)], first=2)


def hanging_anchor(c, top_x, top_y):
    """The anchor, catted at the bow, its ring at (top_x, top_y)."""
    scale = 0.17
    with c.outlined(1.6), c.at(top_x, top_y - 4 * scale, scale=scale), c.at(-205.5, 0):
        anchor(c)
