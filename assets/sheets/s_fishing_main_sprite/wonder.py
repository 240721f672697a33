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
    """A fist round the map's roll, which runs through the anchor: the knuckles outside it, the fingers curled over
    its front and their tips on the paper; the wrist goes behind the roll."""
    anchor, flip = grip
    with c.at(anchor * c.width, c.height / 2 - 8, flip=flip):
        with c.clip(rect(-200, -200, 206, 400)):
            wrist = capsule((-52, 44), (30, 118), 40)
            c.solid(wrist, COMPLEXION, outline=LINE, depth=16)
            band = taper("M-96 82Q-52 118 0 92", 30)
            with c.inside(band, GOLD, outline=LINE * 0.8, rim=1, depth=9):
                c.stroke("M-80 86Q-50 104 -18 92", lighter(GOLD.light, 0.4), 5)
        # The back of the hand, with a knuckle at the root of each finger.
        fingers = ((64, 84, 19), (22, 110, 22), (-22, 120, 23), (-66, 108, 22))
        back = blob([(18, -104), (-40, -106), (-84, -80), (-100, -36), (-98, 30), (-80, 70), (-40, 88), (12, 82)])
        back = back | union(circle(-80 + abs(y) * 0.1, y * 0.9, radius * 0.95) for y, _, radius in fingers)
        with c.inside(back, COMPLEXION, outline=LINE, depth=18):
            for y, _, radius in fingers:
                c.fill(ellipse(-88 + abs(y) * 0.1, y * 0.9 - radius * 0.35, radius * 0.45, radius * 0.3, -20),
                       COMPLEXION.light, 0.7)
        # From the little finger up, so that each finger lies over the one below it.
        for y, length, radius in fingers:
            spine = [(-40, y * 0.9), (length * 0.45, y + 6), (length, y * 1.02 - 4)]
            finger = taper(spine, radius * 2.1, radius * 2.15, radius * 1.85)
            c.fill(finger.moved(7, 11) - rect(-200, -200, 212, 400), INK, 0.16, blur=3)
            with c.inside(finger, COMPLEXION, outline=0, depth=0):
                c.fill(finger - finger.moved(-4, -11), COMPLEXION.shade)
                c.fill(finger - finger.moved(5, 9) - rect(-200, -200, 190, 400), COMPLEXION.light, 0.8)
                joint = length * 0.42
                c.stroke(f"M{joint - 6} {y - radius * 0.55}Q{joint + 4} {y} {joint - 4} {y + radius * 0.5}",
                         COMPLEXION.shade, 5)
                c.fill(ellipse(length - 6, y * 1.02 - 8, radius * 0.5, radius * 0.4),
                       lighter(COMPLEXION.light, 0.4), 0.9)
            c.stroke(finger.edge() - rect(-200, -200, 160, 400), INK, LINE * 0.85)
            c.stroke(finger.edge() & rect(-8, y - radius * 2.5, 168, radius * 2.3), INK, LINE * 0.85)
        # The thumb lies across the first two fingers.
        thumb = taper([(-66, -88), (-20, -76), (22, -58)], 60, 54, 46)
        c.fill(thumb.moved(6, 10), INK, 0.16, blur=3)
        with c.inside(thumb, COMPLEXION, outline=LINE, depth=12):
            c.fill(ellipse(20, -66, 15, 12, -20), lighter(COMPLEXION.light, 0.4), 0.9)
            c.stroke("M-24 -96Q-12 -80 -26 -62", COMPLEXION.shade, 5)
