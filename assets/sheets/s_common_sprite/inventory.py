"""The inventory's items, and the slingshot in the hero's hand."""

from drawkit import *
from drawkit.materials.foliage import coconut
from drawkit.materials.ground import rock
from drawkit.materials.treasure import sparkle
from shared import items
from shared.coconut import hanging_coconut

COCONUTS = {  # (x, y, radius, angle) from back to front
    "coco1": [(43.5, 55, 43, -14)],
    "cocos2": [(77, 42, 36, 20), (39, 68, 37, -20)],
    "cocos3": [(61, 38, 32, 0), (88, 83, 33, 24), (35, 84, 33, -24)],
}

picture("coconut")(hanging_coconut)


@variants(COCONUTS)
def coconuts(c, nuts):
    """How many coconuts are held."""
    for nut in nuts:
        coconut(c, *nut)


@picture("key")
def key(c):
    """Turned as the beach's key is when its flight ends."""
    with c.at(48, 54, rotate=-45, scale=0.84):
        items.key(c)


@picture("handle")
def handle(c):
    """The hilt that the blade in the rock lacks."""
    with c.at(48.5, 66):
        items.hilt(c)


@picture("sword")
def sword(c):
    """The mended cutlass, point up."""
    with c.at(38, 112, rotate=196, scale=(0.56, 0.43)):
        items.cutlass(c)
    sparkle(c, 70, 42, 14)


@picture("slingshot")
def slingshot(c):
    """With its band hanging slack."""
    with c.at(64, 62, rotate=24):
        c.stroke("M-32 -38Q0 -18 32 -38", items.RUBBER, 6)
        c.solid(ellipse(0, -28, 11, 8), items.LEATHER, outline=3)
        items.fork(c, (-32, -38), (32, -38), (0, 8), (0, 50), 19)


@picture("stonegem")
def stone_gem(c):
    """The jungle statue's missing stone."""
    with c.at(*c.centre):
        items.stone_gem(c, 50)


@picture("sling")
def sling(c):
    """The game shows it mirrored and ties its bands to (8.5, 28) and (105.5, 18)."""
    items.fork(c, (14, 27), (105, 17), (66, 104), (72, 198), 25)


@picture("slingRock")
def sling_stone(c):
    """The slingshot's pebble: a smooth, flat river stone, speckled and crossed by a pale vein."""
    stone, chance = tone("#b4b0b4", "#7f7a88", "#e4e0e6"), seeded("slingRock")
    shape = lumpy(30, 30, 27, 21, seed=4, roughness=0.06).rotated(-12, (30, 30))
    with c.inside(shape, stone, outline=3.5, depth=9, highlight=0.55) as pebble:
        c.stroke("M6 42Q22 28 54 22", stone.light, 3.5, 0.6)
        for x, y in pebble.scatter(14, 5, 5):
            c.fill(circle(x, y, chance.uniform(0.8, 1.6)), chance.choice((stone.shade, "#5f5a66")), 0.8)
