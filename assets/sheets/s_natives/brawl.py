"""What flies out of the cloud of dust when the natives catch the pirates, and when the granny catches the natives:
the natives' household things. The chase turns them as they fly, so each is drawn lying as it pleases."""

from drawkit import *
from drawkit.materials.rope import rope
from drawkit.materials.wood import grain
from shared import items
from shared.natives.parts import DRIFTWOOD, TEAL_PAINT, zigzag
from shared.natives.props import FIN, FISH

LINE = 5
BONE = tone("#fff4dc", "#e2cba4", WHITE)
PARROT_RED = tone("#f0474f", "#b8283a", "#ff9a8e")
PARROT_BLUE = tone("#3a9bf5", "#1c5cc4", "#a8e0ff")
SILVERFISH = tone("#9fe0c4", "#4fae9c", "#e0fff2")


@picture("bone")
def bone(c):
    """A big, clean bone, corner to corner."""
    knobs = union(circle(x, y, 27) for x in (-104, 104) for y in (-19, 19))
    shape = union(capsule((-96, 0), (96, 0), 19), knobs).rounded(1, 9).rotated(-44, (0, 0))
    shape = shape.fitted(LINE / 2 - 1, LINE / 2 - 1, c.width - LINE + 2, c.height - LINE + 2)
    with c.inside(shape, BONE, outline=LINE, rim=1, depth=12) as area:
        x, y = area.centre
        c.fill(taper(f"M{x - 36} {y + 22}Q{x - 6} {y - 2} {x + 24} {y - 30}", 1, 5, 1), BONE.shade, 0.8)
        c.fill(ellipse(x + 52, y - 38, 5, 3, -44), BONE.shade, 0.7)
        c.fill(ellipse(x - 46, y + 40, 4, 2.5, -44), BONE.shade, 0.7)


@picture("bucket")
def bucket(c):
    """A wooden pail with a painted band and a rope handle, tipped over as it flies."""
    with c.at(126, 58, rotate=-16):
        rope(c, "M-80 4C-76 -66 76 -66 80 4", 11, outline=2.5, ink=INK)
        items.bucket(c, 168, 118, outline=LINE)
        with c.clip("M-80 0L-62 108Q0 122 62 108L80 0Z"):
            c.stroke("M-90 80Q0 100 90 80", TEAL_PAINT, 22)
            zigzag(c, -84, 84, 84, 18, CREAM, 5, sag=10)


def _feather(c, colours, tip):
    quill = spline([(17, 222), (16, 150), (18, 70), (16, 6)])
    vane = blob([(16, 4, "corner"), (29, 40), (31, 110), (24, 178), (17, 196, "corner"), (9, 176), (3, 110),
                 (5, 40)])
    notches = union(polygon([(x, y), (x + side * 14, y - 6), (x + side * 14, y + 6)])
                    for x, y, side in ((31, 86, -1), (3, 132, 1), (29, 150, -1)))
    with c.inside(vane - notches, colours, outline=3.5, depth=5):
        c.fill(rect(0, 0, 34, 52), tip)
        for y in range(30, 190, 16):
            for side in (-1, 1):
                c.stroke(line((17, y), (17 + side * 15, y - 10)), tone(colours).shade, 2, 0.7)
    c.solid(taper(quill, 3, 4, 2.5), CREAM, outline=2.5)


@picture("feather_1")
def feather_red(c):
    """A parrot's red tail feather, tipped with gold."""
    _feather(c, PARROT_RED, GOLD)


@picture("feather_2")
def feather_blue(c):
    _feather(c, PARROT_BLUE, LEAF)


def _eye(c, x, y, radius):
    c.solid(circle(x, y, radius), CLOUD, outline=3.5, depth=0)
    c.fill(circle(x - radius * 0.15, y, radius * 0.45), INK)
    c.fill(circle(x - radius * 0.3, y - radius * 0.18, radius * 0.16), WHITE)


@picture("fish_1")
def fat_fish(c):
    """A round blue fish, as surprised as the natives' spear-fish."""
    tail = "M206 58C226 30 252 10 264 14C258 40 256 76 264 104C250 108 226 88 206 62Z"
    c.solid(tail, FIN, outline=LINE)
    c.solid("M118 16C130 0 162 0 176 18Z", FIN, outline=LINE - 1)
    c.solid("M128 98C140 114 160 114 170 100Z", FIN, outline=LINE - 1)
    body = "M18 62C18 28 70 12 122 12C178 12 214 36 214 60C214 86 178 106 122 106C70 106 18 94 18 62Z"
    with c.inside(body, FISH, outline=LINE, depth=10):
        c.fill(ellipse(110, 96, 100, 26), FISH.light)
        c.stroke("M84 18Q70 60 86 102", FISH.shade, 4)
        for x, y in ((120, 50), (146, 40), (146, 66), (172, 54), (120, 76)):
            c.stroke(arc(x, y, 9, 30, 150), FISH.shade, 3)
    _eye(c, 54, 48, 15)
    c.solid(ellipse(22, 68, 9, 10), "#d94f66", outline=3.5, depth=0)
    c.solid("M128 62Q110 70 112 84Q128 78 136 68Z", FIN, outline=3)


@picture("fish_2")
def long_fish(c):
    """A long, thin fish with a pointed snout."""
    c.solid("M226 36C240 16 262 6 276 8C270 26 270 46 276 64C262 66 240 56 226 38Z", SILVERFISH.shade, outline=LINE)
    c.solid("M150 14C160 4 182 4 192 16Z", SILVERFISH.shade, outline=LINE - 1)
    body = "M4 40C30 32 60 20 120 16C180 14 222 26 232 38C222 50 180 62 120 60C60 58 30 48 4 40Z"
    with c.inside(body, SILVERFISH, outline=LINE, depth=7):
        c.fill(ellipse(128, 60, 120, 12), SILVERFISH.light)
        c.stroke("M60 36Q140 30 222 38", SILVERFISH.shade, 5)
        c.stroke("M70 44Q140 40 214 42", mix(SILVERFISH.base, SEA.shade, 0.4), 4)
    _eye(c, 62, 32, 10)


@picture("padofla")
def slipper(c):
    """A native's slipper, a wooden sole under a toe cap of leaf, kicked off in the scuffle."""
    sole = "M6 40C6 32 16 30 30 32L124 34C138 34 146 38 146 43V45C146 49 142 52 136 52H16C9 52 6 48 6 44Z"
    with c.inside(sole, DRIFTWOOD, outline=LINE - 1, rim=0.8, depth=7) as wood:
        grain(c, wood, DRIFTWOOD, 0, 5, 0.5)
        c.stroke("M8 46Q76 49 144 46", DRIFTWOOD.shade, 3.5)
    cap = "M12 36C12 16 30 6 52 6C72 6 88 18 92 36Z"
    with c.inside(cap, LEAF, outline=LINE - 1, depth=8):
        c.stroke("M20 34Q46 12 84 30", LEAF.light, 3.5)
        for x in (34, 50, 66):
            c.stroke(line((x, 22), (x + 10, 34)), LEAF.light, 2.5, 0.7)
    c.solid(circle(56, 12, 6), RED, outline=3, highlight=0.6)
