"""The natives' statue in the seven pieces that the player puts together, the trace that shows where they go, and
the stone that opens it.

The statue is carved from the grey stone of the jungle's rocks, painted in the colours of the natives and of the
beach's carved drums, and overgrown with moss. It is drawn about its base: x from its middle, y negative upwards. Each piece's outline follows
the polygons of its body in the level, and its picture is centred on the place where it snaps in.
"""

from contextlib import contextmanager

from drawkit import *
from drawkit.materials.foliage import leaf
from drawkit.materials.rope import rope
from shared import items
from shared.natives.parts import TEAL_PAINT
from shared.seashore import MOSS

LINE = 6
STONE = tone("#b8aeb0", "#857a88", "#e2dcd8")  # it stands out from the sand it stands on
GROOVE = "#5c4a52"
OCHRE = tone("#dd6b45", "#b04a34", "#f59a70")
MOUTH = "#46363f"
SHELL = tone("#fff6e8", "#e6d3bd", WHITE)
BLUSH = "#ff8a7a"

# name: (where the piece's middle lies in the statue, the polygons of its body about that middle)
BODIES = {
    "statue_feetright": ((152, -230), (
        ((-15, -103), (-158, 3), (-160, -151), (-138, -226), (-11, -216)),
        ((163, -65), (158, 24), (106, 120), (-155, 203), (-161, 159), (-129, 18), (63, -83), (131, -100)),
        ((-155, 203), (106, 120), (103, 226)),
        ((63, -83), (-129, 18), (-158, 3), (-15, -103)))),
    "statue_feetleft": ((-134, -230), (
        ((135, -227.5), (136, -150.5), (133, -64.5), (-22, -99.5), (-19, -218.5)),
        ((133, -64.5), (136, -150.5), (163, -107.5)),
        ((-128, -119.5), (-82, -88.5), (-184, 35.5), (-205, -95.5)),
        ((171, 80.5), (118, 202.5), (-134, 114.5), (-184, 35.5), (-82, -88.5), (-22, -99.5), (133, -64.5),
         (195, -18.5)),
        ((118, 202.5), (171, 80.5), (175, 167.5)),
        ((-134, 114.5), (118, 202.5), (-133, 227.5)))),
    "statue_armright": ((272, -375), (
        ((68.5, -83.5), (75.5, 128.5), (-47.5, -55.5), (-70.5, -102.5), (3.5, -158.5)),
        ((-24.5, 126.5), (-64.5, -4.5), (-47.5, -55.5), (75.5, 128.5), (8.5, 153.5)))),
    "statue_armleft": ((-275, -375), (
        ((74, -100.5), (39, -57.5), (-66, -82.5), (-1, -160.5)),
        ((-70, 123.5), (-66, -82.5), (39, -57.5), (68, 1.5), (30, 129.5), (-6, 155.5)))),
    "statue_torso": ((0, -532), (
        ((214, 46), (105, 98), (-110, 98), (-226, 41), (-16, -136), (229, -150), (323, -41)),
        ((-232, -151), (-16, -136), (-226, 41), (-323, -36)),
        ((-101, 136), (-110, 98), (105, 98), (102, 136)))),
    "statue_headtop": ((0, -940), (
        ((-206.5, 125), (-164.5, 95), (-124.5, 146), (-166.5, 166), (-203.5, 167)),
        ((169.5, 167), (135.5, 146), (164.5, 94), (206.5, 123), (204.5, 166)),
        ((164.5, 94), (135.5, 146), (-124.5, 146), (-164.5, 95), (-144.5, -155), (-9.5, -168), (145.5, -154)))),
    "statue_headbot": ((0, -718), (
        ((218.5, 71), (101.5, 83), (-115.5, 82), (-141.5, -80), (-9.5, -93), (155.5, -77), (237.5, -37), (250.5, 20)),
        ((-115.5, 82), (-217.5, 73), (-251.5, 18), (-238.5, -35), (-141.5, -80)))),
}
EDGE_AT = (162, -7)  # the left foot's inner side, in the left foot's picture
JAW_TOP_AT, JAW_BOTTOM_AT = (-8, -722), (-8, -664)  # in the statue
CREASE_X = -5  # where the two legs meet
SOCKET = (3.8, -515)  # where the stone comes to rest in the chest
TRACE_SCALE = 2  # the level shows the trace at twice its size

# The statue's outline, along which its sparkles run, from the middle of its base round by its right side.
OUTLINE = ((1033.9, 1177.15), (1069.15, 1177.15), (1104.3, 1177.15), (1137.15, 1177.15), (1165.35, 1186.5),
           (1197.15, 1190.65), (1230, 1195), (1260.3, 1198.6), (1283.2, 1183.3), (1282.8, 1150.9), (1284, 1122.5),
           (1283.2, 1082.6), (1300.3, 1062.6), (1320.3, 1029), (1333.45, 1000.1), (1340.3, 972.4), (1360.3, 955.3),
           (1375.1, 929.7), (1375.1, 893.5), (1373.65, 865.75), (1367.95, 839.8), (1375.1, 818.65), (1360.3, 790),
           (1365.05, 742.15), (1340.3, 710), (1320.3, 676.45), (1329.1, 636.15), (1328.35, 596.15), (1301.35, 563.9),
           (1277, 531.15), (1279.9, 484.25), (1261.1, 450.15), (1233.05, 417.4), (1228.55, 378.55), (1191.15, 358.55),
           (1191.15, 321.4), (1188.25, 285.65), (1185.35, 245.65), (1180.05, 205.7), (1180.05, 167.45),
           (1177.15, 135.45), (1165.35, 105.85), (1130.45, 101.5), (1089.15, 97.15), (1049.15, 92.8), (1002.75, 92.8),
           (954.05, 94.25), (904.8, 100.05), (875.2, 112.8), (872.3, 155.45), (869.75, 187.45), (863.95, 225.7),
           (862.5, 268.55), (863.95, 311.45), (855.2, 360), (823.6, 377.1), (814, 409.15), (799.8, 437.4),
           (779.8, 464.25), (768.55, 501.8), (759.8, 551.15), (730.8, 583.9), (702, 616.15), (730.8, 665.4),
           (712.25, 710), (685, 742.15), (689.35, 782.15), (678.05, 818.65), (680.65, 865.75), (675.15, 913.5),
           (703.55, 960.8), (722, 1009), (742, 1049), (768.55, 1082.6), (768.55, 1122.5), (768.55, 1163.3),
           (779.8, 1199.35), (827.95, 1196.45), (869.75, 1186.2), (924.8, 1177.15), (972.3, 1178.15),
           (1002.75, 1177.15))
OUTLINE_ORIGIN = (1026, 1202)


def _box(name, size):
    (x, y), _ = BODIES[name]
    return x - size[0] / 2, y - size[1] / 2, size[0], size[1]


ROUNDING = {"statue_armleft": 30, "statue_armright": 30}  # the hands are round


def _body(name):
    (x, y), polygons = BODIES[name]
    body = union(polygon(corners) for corners in polygons).moved(x, y)
    return body.grown(9).grown(-9).rounded(ROUNDING.get(name, 16))


def _fitted(shape, left, top, width, height, axes="xy"):
    """Scaled on the axes given so that its outline just passes the sides of the picture, which keeps the picture
    its full size; on another axis it keeps its size and meets the top."""
    reach = LINE - 2
    (shape_left, shape_top, _, _), (shape_width, shape_height) = shape.bounds, shape.size
    scale_x = (width - reach) / shape_width if "x" in axes else 1
    scale_y = (height - reach) / shape_height if "y" in axes else 1
    return shape.scaled(scale_x, scale_y, about=(shape_left, shape_top)).moved(
        left + reach / 2 - shape_left, top + reach / 2 - shape_top)


FITS = {"statue_torso": "x"}  # its leaves hang below its body to the foot of the picture


def silhouette(name, size):
    """The shape of a piece in the statue."""
    return _fitted(_body(name), *_box(name, size), FITS.get(name, "xy"))


def _left_leg(size):
    """The whole left leg, with its inner side, which reaches beyond its picture."""
    left, top, _, height = _box("statue_feetleft", size)
    (x, y), _ = BODIES["statue_feetleft"]
    right = x + EDGE_AT[0] + 45
    return _fitted(_body("statue_feetleft"), left, top, right - left, height)


def _crease(top=-470, bottom=10):
    """The line between the front of the left leg and its inner side."""
    return polygon([(-400, top), (CREASE_X + 4, top), (CREASE_X - 6, -300), (CREASE_X + 2, -120),
                    (CREASE_X - 4, bottom), (-400, bottom)])


# The marks of carving and paint, in statue units.

def _speckles(c, area, seed):
    chance = seeded(seed)
    for x, y in area.scatter(round(area.figure.area / 2600), seed, 18):
        radius = chance.uniform(1.6, 4.2)
        c.fill(ellipse(x, y, radius * 1.4, radius), chance.choice((STONE.shade, STONE.light)), 0.7)


def groove(c, spine, width=5):
    """A line cut into the stone: its lower lip catches the light."""
    c.stroke(as_line(spine).moved(1.2, width * 0.55), STONE.light, width * 0.8, 0.9)
    c.stroke(as_line(spine), GROOVE, width)


def as_line(spine):
    return spine if isinstance(spine, Shape) else spline(spine) if isinstance(spine, list) else path(spine)


def crack(c, spine, width=5):
    c.fill(taper(as_line(spine), width, 0.5), GROOVE, 0.9)


def frieze(c, left, right, y, height=28, sag=10, teeth=34):
    """A painted band of teeth that sags a little, as a band round something round does."""
    middle, half = (left + right) / 2, (right - left) / 2

    def sagging(shape):
        return shape.warped(lambda u, v: (u, v + sag * (1 - ((u - middle) / half) ** 2)))

    band = sagging(rect(left, y - height / 2, right - left, height))
    c.fill(band.moved(0, 5), STONE.light)
    with c.inside(band, OCHRE, outline=3.5, ink=GROOVE, depth=0):
        for x in range(round(left) + teeth // 2, round(right), teeth):
            c.fill(sagging(polygon([(x - teeth * 0.42, y + height / 2), (x, y - height * 0.36),
                                    (x + teeth * 0.42, y + height / 2)])), STONE.light)


def jade_band(c, left, right, y, height=24, sag=8):
    middle, half = (left + right) / 2, (right - left) / 2
    band = rect(left, y - height / 2, right - left, height).warped(
        lambda u, v: (u, v + sag * (1 - ((u - middle) / half) ** 2)))
    c.fill(band.moved(0, 4), STONE.light)
    with c.inside(band, TEAL_PAINT, outline=3.5, ink=GROOVE, depth=height * 0.3):
        c.stroke(band.edge() & rect(left, y - height, right - left, height * 0.8), TEAL_PAINT.light, 3, 0.7)


def moss(c, x, y, width, seed=0):
    """A cushion of moss, hanging from (x, y)."""
    chance = seeded(seed)
    count = max(2, round(width / 22))
    tufts = [ellipse(x + lerp(-width / 2, width / 2, i / (count - 1)), y, width / count * 0.9,
                     chance.uniform(10, 24) * (1 - abs(i / (count - 1) - 0.5))) for i in range(count)]
    cushion = union(tufts, ellipse(x, y - 4, width * 0.5, 9)).rounded(3, 4)
    c.solid(cushion, MOSS, outline=0, depth=6, rim=0.8)
    for px, py in cushion.scatter(round(width / 12), seed, 6):
        c.fill(circle(px, py, chance.uniform(1.5, 3)), chance.choice((MOSS.light, MOSS.shade)), 0.8)


def sprig(c, spine, width, colour=LEAF):
    leaf(c, spine, width, colour, veins=2, outline=4)


@contextmanager
def _stone(c, shape, seed, cracks=()):
    """A piece of carved stone; marks drawn in the block lie under its shade and outline."""
    with c.inside(shape, STONE, outline=LINE, depth=18, rim=0.8) as area:
        _speckles(c, area, seed)
        for spine in cracks:
            crack(c, spine)
        yield area


def _place(c, name):
    """Draws in statue units."""
    left, top, _, _ = _box(name, (c.width, c.height))
    return c.at(-left, -top)


# The pieces.

def _eye(c, x, y, look):
    c.fill(ellipse(x, y + 2, 54, 50), GROOVE)
    c.fill(ellipse(x + 2, y + 6, 47, 43), STONE.light, 0.8)
    with c.inside(ellipse(x, y, 44, 41), SHELL, outline=4, ink=GROOVE, depth=9):
        px, py = x + look[0], y + look[1]
        c.fill(circle(px, py, 21), INK)
        c.fill(circle(px - 7, py - 8, 7), WHITE)
        c.fill(circle(px + 7, py + 8, 3), WHITE, 0.8)


def _brow(c, x, flip):
    side = -1 if flip else 1
    spine = [(x - side * 50, -968), (x - side * 4, -982), (x + side * 50, -954)]
    shape = taper(spine, 16, 26, 14)
    c.fill(shape.moved(3, 5), GROOVE, 0.6)
    c.solid(shape, STONE, outline=3.5, ink=GROOVE, depth=8, rim=1)


def _ear(c, x, flip):
    side = -1 if flip else 1
    groove(c, [(x - side * 12, -834), (x + side * 10, -822), (x + side * 8, -796), (x - side * 6, -788)], 4.5)
    c.solid(circle(x + side * 4, -810, 13), GOLD, outline=3.5, highlight=0.8)


@picture("statue_headtop")
def head_top(c):
    """The crown of carved leaves, the brows, the eyes and the nose; the ears at the lower corners."""
    shape = silhouette("statue_headtop", (c.width, c.height))
    with _place(c, "statue_headtop"), _stone(c, shape, 7, ("M152 -1040L138 -1018L146 -1004",
                                                           "M-150 -930L-134 -918L-140 -902")):
        for x in (-135, -45, 45, 135, -180, -90, 0, 90, 180):
            colour = LEAF if x % 90 == 0 else DARK_LEAF
            spine = spline([(x * 0.55, -1014), (x * 0.8, -1064), (x, -1116)])
            blade = taper(spine, 6, 58, 40, 3)
            c.fill(blade.moved(3, 5), GROOVE, 0.5)
            with c.inside(blade, colour, outline=3.5, ink=GROOVE, depth=9):
                c.stroke(spine, tone(colour).light, 4, 0.8)
                for share in (0.35, 0.6):
                    px, py, heading = spine.at(share)
                    for turn in (-40, 40):
                        c.stroke(line((px, py), polar(px, py, 20, heading + 180 + turn)), tone(colour).light, 2.5, 0.6)
        frieze(c, -200, 200, -1004, 30, 12)
        moss(c, -118, -1098, 70, 2)
        for x in (-92, 92):
            _brow(c, x, x < 0)
        _eye(c, -92, -884, (6, 9))
        _eye(c, 92, -884, (-6, 9))
        nose = blob([(-4, -900), (22, -846), (36, -826), (16, -806), (-24, -806), (-44, -826), (-30, -846)])
        c.fill(nose.moved(4, 6), GROOVE, 0.5)
        c.solid(nose, STONE, outline=4, ink=GROOVE, depth=10, rim=1)
        for x in (-18, 10):
            c.fill(ellipse(x, -816, 7, 5), GROOVE)
        for x in (-180, 180):
            _ear(c, x, x < 0)


def mouth_opening():
    """What the jaws cover, in statue units."""
    return (_jaw_top().moved(JAW_TOP_AT[0] - 120.5, JAW_TOP_AT[1] - 32)
            | _jaw_bottom().moved(JAW_BOTTOM_AT[0] - 121.5, JAW_BOTTOM_AT[1] - 33.5)).grown(-8)


@picture("statue_headbot")
def head_bottom(c):
    """The cheeks and the mouth, whose jaws are pictures of their own that open to show the gem."""
    shape = silhouette("statue_headbot", (c.width, c.height))
    with _place(c, "statue_headbot"), _stone(c, shape, 8, ("M232 -700L214 -690L220 -672",)):
        for x in (-188, 172):
            c.fill(ellipse(x, -724, 40, 28), BLUSH, 0.55)
            groove(c, arc(x, -724, 28, 200, 340), 4)
        for side in (-1, 1):
            x = -8 + side * 124
            groove(c, [(x - side * 4, -744), (x + side * 14, -770), (x + side * 34, -782)], 5)
        moss(c, 214, -768, 56, 5)
        with c.inside(mouth_opening(), MOUTH, outline=4, depth=0):
            c.glow(-8, -694, 110, GOLD, 0.45)
            c.fill(ellipse(-8, -660, 70, 20), "#7a3b45")


def _jaw_top():
    return path("M1 1Q120 20 240 1L235 32Q212 64 120 64Q29 64 6 32Z")


def _jaw_bottom():
    return path("M1 1H242Q240 42 186 58Q121 73 57 58Q3 42 1 1Z")


def _teeth(c, jaw, top, bottom, count):
    left, _, right, _ = jaw.bounds
    pitch = (right - left - 16) / count
    with c.clip(jaw):
        for index in range(count):
            x = left + 8 + index * pitch
            tooth = rect(x + 2, top, pitch - 4, bottom - top, 7)
            c.solid(tooth, SHELL, outline=3, ink=GROOVE, depth=5)


@picture("jaw_top")
def jaw_top(c):
    """The upper lip and its teeth."""
    shape = _jaw_top()
    with c.inside(shape, STONE, outline=LINE - 1, depth=9, rim=0.8):
        _speckles(c, shape, 11)
        _teeth(c, shape, 36, 70, 6)
        c.fill(rect(0, 32, 241, 6), GROOVE, 0.7)


@picture("jaw_bot")
def jaw_bottom(c):
    """The chin and its teeth."""
    shape = _jaw_bottom()
    with c.inside(shape, STONE, outline=LINE - 1, depth=10, rim=0.8):
        _speckles(c, shape, 12)
        _teeth(c, shape, -10, 26, 6)
        c.fill(rect(0, 26, 243, 5), GROOVE, 0.7)
        groove(c, "M90 46Q121 54 152 46", 4)


def _sun_collar(c):
    x, y = SOCKET
    rays = star(x, y, 92, 72, 14).rounded(4, 3)
    c.fill(rays.moved(4, 6), GROOVE, 0.5)
    c.solid(rays, GOLD, outline=4, ink=GROOVE, rim=1, depth=8)
    c.fill(circle(x, y, 66), GOLD.shade)
    socket = star(x, y, 54, 45, 10).rounded(4, 2)
    c.fill(socket.grown(5), GROOVE)
    with c.inside(socket, MOUTH, outline=0, depth=0):
        c.fill(socket.moved(6, 8), "#2e2329")


@picture("statue_torso")
def torso(c):
    """Shoulders, the painted collar, the golden socket of the stone, the belly and the belt with its leaves."""
    shape = silhouette("statue_torso", (c.width, c.height))
    with _place(c, "statue_torso"):
        with _stone(c, shape, 9, ("M-300 -560L-282 -548L-290 -532", "M250 -600L238 -584L248 -570")):
            frieze(c, -330, 330, -612, 30, 22)
            moss(c, -262, -684, 90, 3)
            moss(c, 286, -582, 46, 4)
            groove(c, "M-150 -446Q0 -410 150 -446", 5)
            groove(c, "M-4 -462Q4 -454 -2 -446", 4)
            _sun_collar(c)
        for x in (-96, -32, 32, 96, -64, 0, 64):
            lean = -x * 0.12
            sprig(c, [(x, -416), (x + lean * 0.5, -398), (x + lean, -377)], 38, LEAF if x % 64 else DARK_LEAF)
        rope(c, [(-112, -416), (0, -406), (112, -416)], 28, outline=3.5)
        c.solid(rect(-22, -428, 44, 30, 8), TEAL_PAINT, outline=3.5, ink=INK, rim=0.8)


def _arm(c, name, flip):
    side = -1 if flip else 1
    shape = silhouette(name, (c.width, c.height))
    (x, y), _ = BODIES[name]
    with _place(c, name), _stone(c, shape, len(name), ()):
        moss(c, x - side * 10, y - 158, 80, 6 if flip else 7)
        jade_band(c, x - 90, x + 90, y + 52, 26, -6)
        groove(c, [(x - side * 40, y - 10), (x - side * 20, y - 28), (x + side * 8, y - 36)], 4.5)
        for finger in (-1, 0, 1):
            fx = x + finger * 26 + side * 6
            groove(c, [(fx, y + 108), (fx + side * 3, y + 140), (fx + side * 2, y + 158)], 4.5)


@picture("statue_armright")
def arm_right(c):
    """Its hand rests on the right knee."""
    _arm(c, "statue_armright", False)


@picture("statue_armleft")
def arm_left(c):
    _arm(c, "statue_armleft", True)


def _leg_marks(c, flip):
    """The knee, the painted band round the ankle, and the toes."""
    side = -1 if flip else 1
    knee = ellipse(205 * side, -294, 40, 34)
    c.fill(knee.moved(3, 6), GROOVE, 0.45)
    c.solid(knee, STONE, outline=3.5, ink=GROOVE, depth=9, rim=1)
    frieze(c, -330 if flip else -20, 20 if flip else 330, -118, 26, -8, 30)
    toes = (-250, -190, -130) if flip else (120, 180, 240)
    for x in toes:
        groove(c, [(x, -4), (x + side * 2, -26), (x + side * 8, -40)], 5)
    moss(c, side * 200, -4, 120, 9 if flip else 10)


@picture("statue_feetright")
def foot_right(c):
    shape = silhouette("statue_feetright", (c.width, c.height))
    with _place(c, "statue_feetright"), _stone(c, shape, 13, ("M290 -330L270 -318L276 -300",)):
        _leg_marks(c, False)


@picture("statue_feetleft")
def foot_left(c):
    """The front of the left leg, which the right leg meets at the crease."""
    size = (c.width, c.height)
    shape = _left_leg(size) & _crease()
    with _place(c, "statue_feetleft"):
        with _stone(c, shape, 14, ("M-300 -240L-284 -228L-292 -212",)):
            _leg_marks(c, True)
        _vine(c)


def _vine(c):
    """Creeping round the left shin, with a leaf that reaches over to the right leg."""
    spine = spline([(-330, -262), (-250, -196), (-140, -170), (-40, -178)])
    c.solid(taper(spine, 12, 10, 8), DARK_LEAF, outline=3.5, rim=0.6)
    for fraction, turn, length in ((0.2, -70, 62), (0.45, 60, 58), (0.7, -80, 52)):
        x, y, heading = spine.at(fraction)
        sprig(c, [(x, y), polar(x, y, length * 0.5, heading + turn * 0.7), polar(x, y, length, heading + turn)],
              length * 0.52, LEAF if turn > 0 else DARK_LEAF)
    sprig(c, [(-44, -178), (6, -196), (57, -186)], 40)


@picture("statue_feetedge")
def foot_edge(c):
    """The inner side of the left leg, shown while the right leg is not beside it. Its left part lies behind the
    front of the leg."""
    (x, y), _ = BODIES["statue_feetleft"]
    left, top = x + EDGE_AT[0] - c.width / 2, y + EDGE_AT[1] - c.height / 2
    side = blob([(left - 4, top - 4, "corner"), (34, top + 2), (52, -396), (64, -322), (left + c.width - 2, -248),
                 (60, -160), (40, -86), (14, -40), (left - 4, top + c.height + 4, "corner")])
    with c.at(-left, -top):
        with c.inside(side, STONE, STONE.shade, outline=LINE, depth=22):
            c.fill(side, STONE.shade, 0.55)
            _speckles(c, side, 15)
            moss(c, 20, -30, 50, 16)


@picture("statue_gem")
def stone_gem(c):
    """The stone from the chest, in a faint halo."""
    x, y = c.centre
    c.fill(circle(x, y, c.width / 2), with_alpha(SHELL.base, 0.05))
    c.glow(x, y, c.width * 0.55, SHELL.base, 0.5)
    with c.at(x, y):
        items.stone_gem(c, 57)


@picture("statue_trace")
def trace(c):
    """The faint outline in which the statue is rebuilt, with the place of each piece."""
    outline = polygon([((u - OUTLINE_ORIGIN[0]) / TRACE_SCALE + c.width / 2,
                        (v - OUTLINE_ORIGIN[1]) / TRACE_SCALE + c.height) for u, v in OUTLINE]).rounded(3)
    c.fill(outline, DARK_LEAF.shade, 0.3)
    c.fill(outline.grown(-6), "#fff8e0", 0.12, blur=4)
    with c.at(c.width / 2, c.height, scale=1 / TRACE_SCALE):
        for name, size in PIECE_SIZES.items():
            c.stroke(silhouette(name, size).grown(-4), "#fffbe6", 5, 0.6, dash=(14, 12))
    c.stroke(outline.grown(-1), "#fffbe6", 3.6, 0.95, dash=(9, 6))


PIECE_SIZES = {"statue_feetright": (332, 458), "statue_feetleft": (386, 459), "statue_armright": (155, 317),
               "statue_armleft": (148, 319), "statue_torso": (664, 310), "statue_headtop": (423, 338),
               "statue_headbot": (523, 194)}
