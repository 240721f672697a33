"""The ship's flag and its pole, and the fishing level's props."""

from drawkit import *
from drawkit.materials.rope import rope
from drawkit.materials.wood import plank
from shared import items
from shared.flag import waving_flag


@series("flag{0001..0019}")
def flag(c, frame):
    """Its outline starts at (28, 14) in every frame, against the pole."""
    waving_flag(c, 30.5, 16.5, 240, 100, frame.phase)


@picture("pilar")
def pole(c):
    """The top of the mast. It is drawn stretched to 1.7 in height, so its knob is squat."""
    plank(c, "M10 16H28L32 160H6Z", angle=90, scale=0.4, outline=3.5)
    for y in (30, 128):
        c.solid(rect(6, y, 26, 6, 3), IRON, outline=2.5, rim=1)
    c.solid(ellipse(19, 11.5, 16, 9.5), GOLD, outline=3, highlight=0.9)


@picture("bucket")
def bucket(c):
    """The bucket that hangs from the rigging."""
    with c.at(60, 27):
        items.bucket(c, 96, 65, outline=3)
        rope(c, "M-47 3C-48 -31 48 -31 47 3", 6, outline=2)


@picture("bucket_rope")
def bucket_rope(c):
    """One length. The next hangs 248 lower and 5 to the left, so it runs from x = 17.5 to x = 12.5."""
    rope(c, line((17.5, 4), (12.5, 252)), 8, outline=2)


@picture("shadow_fishing")
def shadow(c):
    """Under the girl on the plank."""
    c.shadow(*c.centre, c.width / 2, c.height / 2, 0.85)
