"""The fish counter, the bottle, and the ship's loose gear."""

from drawkit import *
from drawkit.materials.rope import lashing
from drawkit.materials.treasure import sparkle
from drawkit.materials.wood import plank, rivet
from shared import counters, ship_fittings

GLASS = Tone("#8fe8b4", "#3fb884", "#e0fff0")
CORK = tone("#d9a066", "#b07840")
_BOTTLE = path("M0-146H23V-92C23-62 68-58 68 0V150Q68 178 40 178H0Z").symmetric()
_LIP = rect(-32, -152, 64, 24, 11)
_CORK = path("M-24-180H24L19-140H-19Z").rounded(6)

variants(counters.DIGITS)(counters.digit)
variants(counters.PLATES)(counters.plate)
picture("bucket_fish")(counters.bucket_of_fish)
picture("anchor")(ship_fittings.anchor)


@picture("bottle")
def bottle(c):
    """Green glass, with the rolled map inside."""
    with c.at(*c.centre):
        with c.inside(_CORK, CORK):
            for x, y in ((-9, -168), (8, -171), (3, -160)):
                c.fill(circle(x, y, 2.4), CORK.shade)
        with c.inside(_BOTTLE, GLASS, outline=6, depth=11):
            with c.at(2, 58, rotate=7):
                with c.inside(rect(-27, -100, 54, 204, 9), PARCHMENT, outline=4, depth=12):
                    c.stroke("M10-96V104", PARCHMENT.shade, 3)
                    c.stroke("M-16 52L2 72M2 52L-16 72", RED, 6)
                c.solid(ellipse(0, -98, 27, 10), PARCHMENT.light, outline=4, depth=0)
                c.stroke("M-12-98Q0-106 12-98Q2-92-2-98", INK, 2.5)
                c.solid(rect(-29, -14, 58, 17, 4), RED, outline=3.5, depth=4)
                c.solid(path("M0-5C10-30 34-26 30-6C28 12 10 8 0-5Z").symmetric(), RED, outline=3.5, depth=4)
                c.solid(circle(0, -5, 7), RED, outline=3.5, depth=0)
            c.fill(taper("M-30-46Q-52-28-52 10V110", 4, 12, 10, 4), WHITE, 0.85)
            c.fill(taper("M-11-120V-92", 6, 5), WHITE, 0.85)
        c.solid(_LIP, GLASS, highlight=0.9)
        sparkle(c, 44, -44, 26)


@picture("bottle_outline")
def bottle_outline(c):
    """The dashed place that waits for the bottle, as large and as tilted as the counter shows it."""
    shape = union(_BOTTLE, _LIP, _CORK).scaled(0.39, about=(0, 0)).rotated(30, (0, 0)).moved(*c.centre)
    c.fill(shape, PARCHMENT.shade, 0.55)
    c.stroke(shape, DARK_WOOD, 4, dash=(8, 8))


@picture("chain")
def chain(c):
    """A link seen flat and, above it, one seen edge on, which hooks into the picture before."""
    c.solid(rect(9, 60, 29, 80, 14).stroked(13), STEEL, outline=4, rim=1, depth=5)
    c.solid(rect(15.5, 2, 16, 80, 8), STEEL, outline=4, rim=1, depth=6)


@picture("fishing_plank")
def seat(c):
    """The girl's seat, seen a little from above: a thick board on two brackets."""
    for x in (52, 222):
        c.solid(path(f"M{x - 15} 80h30v22q-2 20-15 21q-13-1-15-21Z"), DARK_WOOD, outline=4.5, rim=0.6)
    plank(c, rect(3, 60, 285, 36, 9), WOOD, seed=2, scale=0.7)
    plank(c, path("M18 26H273L288 70H3Z").rounded(6), tone("#e6b274", "#c48c50"), seed=5, scale=0.7, depth=0)
    for x in (52, 222):
        rivet(c, x, 83, 5)
    for x in (29, 249):
        c.solid(ellipse(x, 42, 14, 11), ROPE, outline=3.5)
        lashing(c, x, 26, 12, turns=2, width=10)
