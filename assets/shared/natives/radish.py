"""The radish: a shy sprout in a pea pod, with vine limbs and a leaf that keeps flopping over one eye."""

from drawkit import *

from . import face
from .parts import FINE_LINE, LINE, VINE, leaf_fringe, sprig

PINK = Tone("#ff7fa8", "#de5489", "#ffbdd3")
_POD = Tone("#4fb85a", "#2f8f4e", "#8fdc7c")
_PEA = Tone("#c6ee6b", "#8cc94a", "#eeffb5")


def _root_marks(c, tip_y, marks):
    """The white end of the root, and the little creases of its skin."""
    frill = union(circle(x, tip_y + 44 - abs(x) * 0.12, 38) for x in range(-150, 211, 60))
    c.fill(frill | rect(-200, tip_y + 40, 440, 200), CREAM)
    for x, y in marks:
        c.stroke(f"M{x - 16} {y}q16 7 32 0", PINK.shade, 5)


def front_head(c):
    sprig(c, [(-10, -240), (-120, -266), (-244, -216)], 82, DARK_LEAF)
    sprig(c, [(10, -240), (124, -268), (244, -244)], 76, DARK_LEAF)
    sprig(c, [(0, -240), (-50, -278), (-136, -300)], 50)
    bulb = path("M0-262C104-262 168-190 168-108C168-20 96 34 34 60C18 68 14 84 24 106C-4 102-18 82-30 62"
                "C-96 34-168-20-168-108C-168-190-104-262 0-262Z")
    with c.inside(bulb, PINK, outline=LINE, depth=22, highlight=0.55):
        _root_marks(c, 6, ((-128, -150), (130, -62)))
        for side in (-1, 1):
            face.blush(c, side * 112, -98, colour=PINK.shade, alpha=0.7)
        face.eye_socket(c, -43, -186, PINK.light, 0.68)
    face.brow(c, -48, -232, -10, length=46)
    c.solid(ellipse(-4, -128, 21, 17), PINK.shade, outline=FINE_LINE, highlight=0.7)
    sprig(c, [(-4, -270), (52, -208), (128, -112)], 128, veins=4)


def side_head(c, screaming=False):
    sprig(c, [(40, -280), (-44, -302), (-122, -258)], 62, DARK_LEAF)
    sprig(c, [(44, -284), (124, -308), (200, -284)], 48, DARK_LEAF)
    bulb = path("M40-296C130-296 180-220 180-140C180-56 124-4 66 20C50 28 48 46 58 68C30 64 16 44 4 24"
                "C-66 0-116-56-116-140C-116-224-54-296 40-296Z")
    with c.inside(bulb, PINK, outline=LINE, depth=20, highlight=0.5):
        _root_marks(c, -36, ((-66, -96),))
        face.blush(c, 30, -158, colour=PINK.shade, alpha=0.7)
        face.eye_socket(c, 94, -230, PINK.light, 0.96)
        face.side_mouth(c, 50, -118, screaming)
    c.solid(ellipse(179, -172, 24, 20), PINK.shade, outline=FINE_LINE, highlight=0.7)
    sprig(c, [(56, -312), (-22, -270), (-78, -150)], 104, veins=4)


def _pod(c, shape, seam_x, seam_width):
    with c.inside(shape, _POD, outline=LINE, rim=0.7):
        opening = blob([(seam_x * 0.6, -372, "corner"), (seam_x + seam_width, -210), (seam_x * 0.8, -48, "corner"),
                        (seam_x - seam_width, -210)])
        c.stroke(opening, _POD.light, 24)
        with c.inside(opening, DARK_LEAF.shade, outline=FINE_LINE, depth=0):
            for y, radius in ((-288, 35), (-132, 35), (-210, 42)):
                c.solid(circle(seam_x, y, radius), _PEA, outline=5, highlight=0.8)


def front_body(c):
    _pod(c, path("M0-446C60-446 108-380 112-290C118-180 126-90 116-10C90 26 40 30 0 30Z").symmetric(), 0, 50)
    leaf_fringe(c, [(-96, -66), (0, -50), (96, -66)],
                [(-134, 32), (-94, 44), (-48, 45), (0, 46), (48, 45), (94, 44), (134, 32)], 58, (DARK_LEAF, VINE))
    c.solid(taper([(-116, -66), (0, -50), (116, -66)], 20), ROPE, outline=FINE_LINE)


def side_body(c):
    _pod(c, "M0-452C50-452 84-370 96-270C106-180 100-80 84-10C50 30-50 30-86-10C-96-120-84-260-66-360"
            "C-56-420-36-452 0-452Z", 62, 42)
    leaf_fringe(c, [(-66, -66), (0, -52), (68, -66)], [(-92, 40), (-48, 45), (0, 46), (48, 45), (92, 40)], 56,
                (DARK_LEAF, VINE))
    c.solid(taper([(-88, -66), (0, -52), (92, -66)], 20), ROPE, outline=FINE_LINE)
