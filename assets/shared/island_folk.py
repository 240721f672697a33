"""The jungle's natives as the map and the loading screen show them, and the bridge's birds."""

from drawkit import *
from drawkit.materials.faces import eye, smile
from drawkit.materials.foliage import leaf
from drawkit.materials.wood import grain

CARVED = tone("#d2914e", "#a5642e", "#eebb7c")
TURQUOISE = tone("#2cc4b8", "#15928f")
_BODY = path("M0-400C60-400 104-392 112-360C126-290 124-200 104-140Q96-112 0-112Z").symmetric()


def _twig(c, spine, fingers):
    x, y, heading = spline(spine).at(1)
    tips = [capsule((x, y), polar(x, y, 32, heading + turn), 11, 8) for turn in fingers]
    c.solid(union(taper(spine, 24, 19), circle(x, y, 17), tips), DARK_WOOD, rim=0.7)


def native(c, paint=TURQUOISE, is_waving=True):
    """A carved stump come alive, in a crest and a skirt of leaves. It stands on the origin, 540 high."""
    for angle, length, colour in ((-158, 150, DARK_LEAF), (-22, 150, DARK_LEAF), (-132, 170, LEAF), (-48, 170, LEAF),
                                  (-110, 184, DARK_LEAF), (-70, 184, DARK_LEAF), (-90, 176, paint)):
        bend = (angle + 90) * 0.16
        leaf(c, [(0, -366), polar(0, -366, length * 0.55, angle - bend), polar(0, -366, length, angle)], 62, colour, 3, 5)
    for side in (-1, 1):
        foot = path("M-18-22C0-40 52-30 56-6Q56 0 46 0H-12Q-22 0-18-22Z").moved(46, 0) | capsule((44, -110), (46, -20), 13)
        c.solid(foot if side > 0 else foot.mirrored(), DARK_WOOD, rim=0.7)
    _twig(c, [(-100, -220), (-156, -190), (-170, -136)], (-50, 0, 50))
    _twig(c, [(100, -220), (166, -246), (192, -316)] if is_waving else [(100, -220), (156, -190), (170, -136)],
          (-50, 0, 50))
    for x in (-96, 96, -64, 64, -32, 32, 0):
        leaf(c, [(x * 0.8, -150), (x * 1.08, -104), (x * 1.34, -50 - abs(x) * 0.2)], 54,
             LEAF if x % 64 == 0 else DARK_LEAF, 2, 4)
    with c.inside(_BODY, CARVED, outline=6, rim=0.8):
        grain(c, _BODY, CARVED, 90, scale=0.6)
        c.fill(rect(-130, -404, 260, 42), paint)
        c.stroke(line(*((x, -376 - 14 * (x // 24 % 2)) for x in range(-120, 121, 24))), CREAM, 6)
        c.stroke("M-130-362H130", INK, 4)
        for side in (-1, 1):
            c.fill(ellipse(side * 48, -300, 46, 51), paint)
            for y in (-232, -212):
                c.stroke(line((side * 78, y), (side * 124, y - 8)), CREAM, 9)
    for side in (-1, 1):
        eye(c, side * 48, -300, 33, 38, look=(-side * 0.2, 0.1), outline=5, pupil=0.58)
    c.solid(path("M-11-290H11L26-234Q0-222-26-234Z").rounded(8), CARVED, outline=4.5, rim=1)
    smile(c, 0, -204, 118, opening=0.48, outline=5)


def bird(c, colour=RED):
    """A plump parrot in flight to the left, 300 long."""
    for tip, feather in (((190, -10), SAPPHIRE), ((196, 30), TOPAZ), ((170, 62), colour)):
        c.solid(taper([(40, 14), lerp((40, 24), tip, 0.6), tip], 24, 36, 10), feather)
    for tip in ((-40, -96), (-14, -92), (6, -76)):
        c.solid(taper([(-44, -40), tip], 12, 20), TOPAZ, outline=4)
    with c.inside("M-90-6C-92-66-20-72 6-34C30-14 70-14 84 12C60 74-86 84-90-6Z", colour, highlight=0.4):
        c.fill(ellipse(-30, 56, 66, 34), TOPAZ.light)
    with c.inside("M-4 8C-14-50 30-120 110-138Q112-108 94-94Q108-76 80-56Q88-30 56-20Q46 16-4 8Z", colour):
        c.fill(circle(120, -130, 96), TOPAZ)
        c.fill(circle(120, -130, 62), SAPPHIRE)
    c.solid("M-80-26C-116-36-138-4-124 28Q-112 12-104 14Q-96 28-76 16Z", GOLD, outline=4.5)
    eye(c, -52, -20, 19, 22, look=(-0.5, 0), pupil=0.58)
