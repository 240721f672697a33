"""What every sea chart in the game is drawn with."""

from drawkit import *
from drawkit.materials.foliage import frond

SEPIA = "#7a4a26"


def compass_rose(c):
    """About its middle; the points reach 112 out."""
    c.solid(circle(0, 0, 78), PARCHMENT.light, outline=5, ink=SEPIA, depth=0)
    c.stroke(circle(0, 0, 62), SEPIA, 2.5)
    for angle in range(0, 360, 15):
        c.stroke(line(polar(0, 0, 63, angle), polar(0, 0, 71, angle)), SEPIA, 2.5)
    c.solid(star(0, 0, 74, 20, 4, -45), GOLD, outline=3.5, ink=SEPIA, depth=0)
    for angle in range(-90, 270, 90):
        for side, colour in ((-45, RED if angle == -90 else NAVY.light), (45, CREAM)):
            c.solid(polygon([(0, 0), polar(0, 0, 112, angle), polar(0, 0, 28, angle + side)]), colour, outline=3.5,
                    ink=SEPIA, depth=0)
    c.solid(circle(0, 0, 10), GOLD, outline=3.5, ink=SEPIA)


def little_palm(c, x, y, size=1, flip=False):
    """Standing on (x, y), 96 high at size 1."""
    with c.at(x, y, scale=size, flip=flip):
        with c.inside(taper("M0 0Q-4-34 8-62", 13, 8), WOOD, outline=2.5, ink=SEPIA):
            for ring in range(-52, 0, 11):
                c.stroke(f"M-12 {ring}q12 6 24 1", WOOD.shade, 1.6)
        with c.outlined(1.6, SEPIA):
            for seed, (dx, dy) in enumerate(((-42, 16), (46, 18), (-36, -14), (40, -14), (2, -34))):
                frond(c, [(8, -62), (8 + dx * 0.5, -74 + dy * 0.5), (8 + dx, -62 + dy)], 22, teeth=4, seed=seed)
