"""The counters and the inventory's frame: digits, plates and icons."""

from drawkit import *
from drawkit.materials.treasure import coin, sparkle
from drawkit.materials.wood import barrel
from shared import counters
from shared.items import bucket

variants(counters.DIGITS)(counters.digit)
variants(counters.PLATES)(counters.plate)
picture("bucket_fish")(counters.bucket_of_fish)


@picture("coin")
def coin_icon(c):
    """Beside the coin counter."""
    coin(c, 40, 40, 36, outline=4.5, ink=INK)
    sparkle(c, 21, 19, 14)


@picture("bomb")
def bomb(c):
    """A round bomb with a fizzing fuse."""
    c.stroke("M38 18Q42 8 49 10", INK, 6)
    c.stroke("M38 18Q42 8 49 10", ROPE, 2.6)
    c.solid(rect(29, 13, 15, 12, 3).rotated(38), STEEL, outline=3)
    c.solid(circle(25, 34, 21.5), "#4b536b", "#2c3044", outline=3.5, highlight=0.85)
    c.fill(star(50, 8.5, 8, 3.6, 7), "#ff8a1f")
    c.fill(star(50, 8.5, 4.6, 2.4, 7), GOLD.light)


@picture("barrel_bucket")
def barrel_and_bucket(c):
    """What the crew throw at the octopus."""
    barrel(c, 4, 4, 80, 94, outline=4)
    with c.at(92, 55, rotate=6):
        handle = path("M-27 0C-26 -38 26 -38 27 0")
        c.stroke(handle, INK, 7)
        c.stroke(handle, STEEL, 3)
        bucket(c, 60, 48)
