"""What stands behind the crew: mast, sails, ropes and the far side of the deck. The origin is the ship's."""

from drawkit import *
from drawkit.materials.faces import eye
from drawkit.materials.rope import lashing, rope
from drawkit.materials.weather import cloud
from drawkit.materials.wood import barrel, boards, plank, rivet

MAST_X = 45
_MAST_TOP = -2499  # the flagpole stands on it
_MAIN_YARD_Y = -1838  # the dufus's bucket stands on it
_TOP_YARD_Y = -2230
_STAY_TOP = (MAST_X, -2450)
_CLOUDS = ((-1130, -1770, 460), (1190, -1640, 440), (-520, -2310, 400), (640, -2130, 340), (-130, -965, 520))
_PENNANTS = (RED, GOLD, SAPPHIRE, EMERALD, CREAM)


def _line(c, spine, width=10):
    rope(c, spine, width, outline=2.2, ink=DARK_WOOD.base)


def _bunting(c, spine, size=56, first=0):
    spine = spline(spine)
    for index, (x, y, angle) in enumerate(spine.along(round(spine.length / (size * 1.3)))[1:-1]):
        with c.at(x, y):
            corners = [polar(0, 0, size / 2, angle), (0, size * 1.15), polar(0, 0, -size / 2, angle)]
            c.solid(polygon(corners).rounded(2), _PENNANTS[(first + index) % len(_PENNANTS)], outline=3.5, depth=6)
    _line(c, spine, 9)


def _shrouds(c, top, feet):
    for share in (step / 20 for step in range(3, 20)):
        ends = lerp(top, feet[0], share), lerp(top, feet[-1], share)
        rung = spline([ends[0], lerp(*[(x, y + 7) for x, y in ends], 0.5), ends[1]])
        c.stroke(rung, DARK_WOOD, 9)
        c.stroke(rung, ROPE, 5)
    for foot in feet:
        _line(c, line(top, foot), 11)


def _sail(c, top, half_width, height, stripe_count, patch=None):
    """A square sail in red and cream stripes, bellying towards the bow."""
    def filled(x, y):
        across, down = x / half_width, y / height
        belly = wave(down / 2)
        return (MAST_X + x * (1 + 0.06 * down + 0.04 * belly) - 0.07 * half_width * belly,
                top + y - down ** 2 * (1 - across ** 2) * height * 0.15)

    cloth, pitch = rect(-half_width, 0, 2 * half_width, height), 2 * half_width / stripe_count
    with c.inside(cloth.warped(filled, 12), CREAM, outline=6, depth=height * 0.06):
        for index in range(0, stripe_count, 2):
            c.fill(rect(index * pitch - half_width, 0, pitch, height).warped(filled, 12), RED)
        for index in range(stripe_count):
            x = (index + 0.5) * pitch - half_width
            crease = [filled(x, 0), filled(x + 5, height * 0.1), filled(x + 3, height * 0.22)]
            c.fill(taper(crease, 14, 8, 0), INK, 0.13)
        c.fill(rect(-half_width, 0, 2 * half_width, 46).warped(filled, 12), INK, 0.12)
        c.stroke(cloth.grown(-20).warped(filled, 12), CREAM.shade, 4, dash=(15, 14))
        if patch:
            square = rect(*patch, 104, 92, 8).rotated(-9).warped(filled)
            c.solid(square, GOLD, outline=4, depth=6)
            c.stroke(square.grown(-12), INK, 3, 0.7, dash=(9, 11))
    reach = half_width + 50
    plank(c, taper([(MAST_X - reach, top + 4), (MAST_X, top), (MAST_X + reach, top + 4)], 28, 44, 28))
    for index in range(stripe_count + 1):
        lashing(c, MAST_X + index * pitch - half_width, top + 2, 34, turns=2, width=11, angle=90, outline=2.5)
    return filled(-half_width, height), filled(half_width, height)


def _mast(c):
    plank(c, f"M{MAST_X - 17} {_MAST_TOP + 3}h34L{MAST_X + 46}-460h-92Z", angle=90, scale=1.2, outline=6)
    c.solid(rect(MAST_X - 27, _MAST_TOP + 3, 54, 22, 9), GOLD, outline=4, rim=1)
    lashing(c, MAST_X, -1010, 78, turns=4, width=17)
    for y, half in ((-1150, 42), (-720, 48)):
        c.solid(rect(MAST_X - half, y, 2 * half, 26, 8), IRON, outline=4, rim=1)
        for x in (-22, 0, 22):
            rivet(c, MAST_X + x, y + 13, 4.5, STEEL)


def _crows_nest(c):
    with c.at(MAST_X, -2384):
        boards(c, path("M-104 0H104L84 116Q0 136-84 116Z").rounded(5), 36, angle=90, scale=0.7)
        c.solid(path("M-93 84Q0 102 93 84").stroked(15), IRON, outline=4, rim=1)
        c.solid(path("M-106 0Q0 14 106 0").stroked(24), GOLD, rim=1)


def _gull(c, x, y, flip=False):
    """A plump gull standing on (x, y)."""
    with c.at(x, y, flip=flip):
        for leg in (-8, 10):
            for paint, width in ((INK, 9), (TOPAZ.shade, 4)):
                c.stroke(f"M{leg}-26V-2h10", paint, width)
        c.solid("M42-98Q66-98 78-84Q60-78 40-80Z", TOPAZ, outline=4, depth=4)
        c.solid("M22-120C44-120 52-100 46-80C56-44 30-20-2-20C-34-20-56-40-76-70C-50-66-22-64-8-74"
                "C-8-100 0-120 22-120Z", CLOUD, outline=4.5, depth=9)
        c.solid("M14-60C8-30-36-30-58-64C-30-62-10-76 14-60Z", STEEL, outline=4, depth=5)
        eye(c, 28, -97, 9, look=(0.6, 0), outline=3, pupil=0.62)


def _wheel(c, x, y):
    plank(c, f"M{x - 20} {y}h40l14 170h-68Z", DARK_WOOD, angle=90)
    for angle in range(10, 370, 45):
        c.solid(taper([(x, y), polar(x, y, 106, angle)], 13, 11, 11, 12, 19), WOOD, outline=3.5)
    c.solid(circle(x, y, 64).stroked(21), WOOD, outline=4, rim=0.8)
    c.solid(circle(x, y, 19), GOLD, outline=4, highlight=0.9)


def _far_side(c):
    """The inside of the far bulwark with its rail, and the stores that stand against it."""
    rail = path("M-520-780Q-60-740 400-780")
    for x, y, _ in rail.along(17):
        c.solid(taper([(x, y), (x, y + 96)], 14, 13, 27, 13), DARK_WOOD, outline=3.5, rim=0.6)
    boards(c, "M-520-690Q-60-650 400-690V-480H-520Z", 46, DARK_WOOD, seed=2, depth=0)
    c.solid(rail.moved(0, 92).stroked(22), WOOD, outline=4, rim=0.8)
    c.solid(rail.stroked(22), WOOD, outline=4, rim=0.8)


def clouds(c):
    """The level's sky is one plain colour, so the ship's pictures bring their own clouds."""
    for seed, (x, y, width) in enumerate(_CLOUDS):
        cloud(c, x, y, width, seed=seed + 2)


def far_side(c):
    _bunting(c, [(-1380, -1390), (-680, -1890), _STAY_TOP])
    _bunting(c, [_STAY_TOP, (690, -1810), (1262, -1250)], first=2)
    _shrouds(c, (MAST_X, -1900), [(-470, -770), (-385, -765), (-300, -760)])
    _shrouds(c, (MAST_X, -1900), [(250, -765), (335, -770), (420, -780)])
    _far_side(c)
    _mast(c)
    barrel(c, -470, -730, 150, 190)
    for corner, foot in zip(_sail(c, _TOP_YARD_Y, 370, 330, 7), (-480, 570)):
        _line(c, line(corner, (foot, _MAIN_YARD_Y)))
    corners = _sail(c, _MAIN_YARD_Y, 590, 690, 9, patch=(215, 400))
    for corner, foot in zip(corners, ((-520, -960), (850, -930))):
        _line(c, line(corner, foot))
        c.solid(circle(*corner, 13).stroked(9), GOLD, outline=3, depth=2)
    _crows_nest(c)
    _wheel(c, 748, -1030)
    _gull(c, 650, _MAIN_YARD_Y - 12)
    _gull(c, 380, _TOP_YARD_Y - 14, flip=True)
    _gull(c, 1100, -1208, flip=True)
