"""The fish counter, the bottle, and the ship's loose gear."""

from drawkit import *
from drawkit.materials.rope import lashing
from drawkit.materials.wood import plank, rivet
from shared import bottle, counters, ship_fittings

variants(counters.DIGITS)(counters.digit)
variants(counters.PLATES)(counters.plate)
picture("bucket_fish")(counters.bucket_of_fish)
picture("anchor")(ship_fittings.anchor_frame)


@picture("bottle")
def upright_bottle(c):
    with c.at(*c.centre):
        bottle.bottle(c)


@picture("bottle_outline")
def bottle_outline(c):
    """The place that waits for the bottle, as large and as tilted as the counter shows it: pressed into the
    parchment, with a faint bottle in it and a dashed edge."""
    shape = bottle.SILHOUETTE.scaled(0.39, about=(0, 0)).rotated(30, (0, 0)).moved(*c.centre)
    with c.clip(shape):
        c.fill(shape, PARCHMENT.shade, 0.7)
        with c.group(0.3, tint=(DARK_WOOD, 1)), c.at(*c.centre, rotate=30, scale=0.39):
            bottle.bottle(c)
        c.fill(shape - shape.moved(5, 7), DARK_WOOD, 0.55, blur=2)  # the edge facing the light is in shadow
        c.fill(shape - shape.moved(-3, -4), PARCHMENT.light, 0.9)
    c.stroke(shape.grown(-6), DARK_WOOD, 3.5, dash=(7, 7))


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
