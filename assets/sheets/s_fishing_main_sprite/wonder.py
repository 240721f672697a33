"""What the level lays on the girl's close-up: the stars in her eyes, her mouth, and her hands on the map."""

from drawkit import *
from shared.crew.girl import COMPLEXION

LINE = 10


@picture("girl_iris")
def glint(c):
    """As on her rig, the part of the eye that moves is its glint: here a star, for she has seen treasure."""
    c.fill(path("M22 0Q26 18 44 22Q26 26 22 44Q18 26 0 22Q18 18 22 0Z") | circle(22, 22, 10.5), WHITE)


@picture("mouth")
def mouth(c):
    """A gasp of delight."""
    shape = path("M10 22Q108 46 207 22C212 120 168 182 108 182C48 182 4 120 10 22Z").rounded(14)
    with c.inside(shape, "#6b1f24", outline=15, depth=0):
        c.fill(ellipse(114, 178, 66, 56), "#f2727f")
        c.stroke("M114 130V152", "#d2505f", 7)
        c.fill(path("M26 0H191V50Q108 88 26 50Z").rounded(10), WHITE)


@variants({"hand_left": (0.292, False), "hand_right": (0.733, True)})
def hand(c, grip):
    """Fingers curled round the map's edge, which runs through the anchor; the wrist goes behind it."""
    anchor, flip = grip
    with c.at(anchor * c.width, c.height / 2 - 8, flip=flip):
        with c.clip(rect(-200, -200, 206, 400)):
            c.solid(capsule((-48, 40), (26, 112), 42), COMPLEXION, outline=LINE)
            c.solid(taper("M-66 92Q-40 122 6 84", 24), GOLD, outline=LINE * 0.8, rim=1)
        c.solid(path("M14-96C-50-104-100-70-100-10C-100 50-60 84 10 78Z"), COMPLEXION, outline=LINE, depth=14)
        for y, length, radius in ((62, 76, 20), (22, 104, 23), (-22, 118, 24), (-68, 104, 24)):
            finger = taper([(-40, y * 0.86), (length * 0.4, y - 8), (length, y * 1.04)], radius * 2, radius * 2.1,
                           radius * 1.8)
            c.fill(finger.moved(6, 10) - rect(-200, -200, 210, 400), INK, 0.18)
            with c.inside(finger, COMPLEXION, outline=0, depth=0):
                c.fill(finger - finger.moved(0, -10) - rect(-200, -200, 170, 400), COMPLEXION.shade)
                c.fill(ellipse(length - 4, y * 1.04 - 2, 13, 11), lighter(COMPLEXION.light, 0.35))
            c.stroke(finger.edge() - rect(-200, -200, 172, 400), INK, LINE * 0.85)
