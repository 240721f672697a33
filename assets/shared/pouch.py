"""The pouch of coins that the levels hide, 188 by 125, and the coins that spill from it, 110 by 46."""

from drawkit import *
from drawkit.materials.rope import rope
from drawkit.materials.treasure import coin, sparkle

POUCH = tone("#a64ca6", "#73307f", "#d488cc")
SPILT_COINS = ((52, 14, -6), (28, 15, 10), (74, 21, 14), (17, 28, -8), (92, 30, -4), (44, 27, 6), (64, 32, -5))


def pouch(c):
    """It lies open to the right, where the game adds the spilt "coins"."""
    c.solid("M120 52Q146 42 160 26Q176 30 180 56Q184 90 166 108Q146 94 120 88Z", POUCH, rim=0.7)
    c.solid(ellipse(166, 67, 14, 35, -4), darker(POUCH.shade, 0.45), outline=3.5, depth=0)
    bag = path("M130 54C104 44 96 10 58 10C22 10 4 44 5 74C6 104 34 114 68 113C98 112 108 94 130 88Z")
    with c.inside(bag, POUCH, highlight=0.45):
        for crease in ("M128 60Q106 54 94 40", "M128 71Q110 72 96 68", "M128 82Q108 88 96 98"):
            c.fill(taper(crease, 5, 0.5), darker(POUCH.shade))
    coin(c, 54, 64, 23, outline=3, ink=INK, angle=-12)
    rope(c, "M128 90Q122 106 106 114", 7, GOLD, 2.5)
    rope(c, "M128 48Q136 70 128 92", 10, GOLD, 3)
    for x, y, angle in ((168, 56, 62), (166, 74, 36), (170, 88, 14)):
        coin(c, x, y, 14, 0.62, angle)


def spilt_coins(c):
    """In front of the pouch's mouth."""
    with c.outlined(2.5):
        for x, y, angle in SPILT_COINS:
            coin(c, x + 1, y, 14.5, 0.58, angle, 1.5)
    sparkle(c, 60, 13, 12)
