"""The chest and its padlock, the pouch, and the gems with their glows."""

from drawkit import *
from drawkit.materials.rope import rope
from drawkit.materials.treasure import coin, gem, gem_outline, sparkle
from shared import chest, padlock
from shared.gems import GEM_RADIUS, GEMS

POUCH = tone("#a64ca6", "#73307f", "#d488cc")
SPILT_COINS = ((52, 14, -6), (28, 15, 10), (74, 21, 14), (17, 28, -8), (92, 30, -4), (44, 27, 6), (64, 32, -5))

picture("chest")(chest.body)
picture("chest_top_closed")(chest.closed_lid)
picture("chest_top_open")(chest.open_lid)
picture("chest_locker_hold")(chest.hasp)
picture("lock")(padlock.case)
picture("lock_u")(padlock.shackle)
picture("lock_cap")(padlock.staple)


@variants({f"gem_{name}": style for name, style in GEMS.items()})
def level_gem(c, style):
    """A level's prize, in a faint halo."""
    colours, cut = style
    c.fill(gem_outline(cut, *c.centre, GEM_RADIUS).grown(3), colours.light, 0.8, blur=3.5)
    gem(c, *c.centre, GEM_RADIUS, colours, cut)


@variants({f"glow_{name}": style for name, style in GEMS.items()})
def socket_glow(c, style):
    """Added to the door's picture: it shows which gem belongs there, in shape and in colour."""
    colours, cut = style
    shape = gem_outline(cut, *c.centre, GEM_RADIUS)
    c.glow(*c.centre, c.width / 2, colours, 0.6)
    c.fill(shape.stroked(16), colours, 0.9, blur=9)
    c.fill(shape.stroked(5), colours.light, 0.9, blur=1.5)


@picture("tres_pouch")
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


@picture("coins")
def spilt_coins(c):
    """In front of the pouch's mouth."""
    with c.outlined(2.5):
        for x, y, angle in SPILT_COINS:
            coin(c, x + 1, y, 14.5, 0.58, angle, 1.5)
    sparkle(c, 60, 13, 12)
