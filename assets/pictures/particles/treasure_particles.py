"""The particles of the gold cave: the coins that burst out of a pile of gold. White, for the emitters to tint gold;
the grey of the rim and the stamp tints to a deeper gold, and the dark outline keeps a coin clear against gold."""

from drawkit import *


@picture("coin", (64, 64))
def tossed_coin(c):
    """A doubloon facing us, with a raised rim, a stamped star and a gleam at its upper left."""
    face = circle(32, 32, 26)
    c.solid(face, WHITE, "#b9bcc2", outline=3.5, ink="#7a6a4a", depth=5)
    c.stroke(circle(32, 32, 19), "#c9ccd2", 3)
    with c.at(32, 33):
        c.fill(star(0, 0, 14, 7).rounded(1.2), "#a9adb5")
        c.fill(star(-1, -1, 12, 6).rounded(1.2), WHITE)
    c.fill(ellipse(23, 21, 7, 4).rotated(-35, (23, 21)), WHITE, 0.9, blur=1.5)
