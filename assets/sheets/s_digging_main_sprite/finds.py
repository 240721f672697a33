"""The chests and what the crew find: each is the object that the inventory shows."""

from drawkit import *
from drawkit.materials.treasure import sparkle
from shared import chest, items, padlock
from shared.coconut import hanging_coconut

HILT_SCALE = 1.24
HILT_ON_SWORD = (132.5, 86)  # where the game sets the middle of the hilt, in the sword's picture

# About the middle of the slingshot, as the game places its two bands.
TIPS = ((-39, -82), (45, -86))
TAUT_BAND_AT, SLACK_BAND_AT = (4, -173), (56, -16)
BAND = tone("#7a5468", items.RUBBER.base)

picture("chest")(chest.body)
picture("chest_top_closed")(chest.closed_lid)
picture("chest_top_open")(chest.open_lid)
picture("chest_locker_hold")(chest.hasp)
picture("lock")(padlock.case)
picture("lock_u")(padlock.shackle)
picture("lock_cap")(padlock.staple)
picture("coconut")(hanging_coconut)


@picture("key")
def key(c):
    """Its shaft lies along the middle, which slides into the keyhole."""
    with c.at(*c.centre, scale=(1.3, 1.16)):
        items.key(c)


@picture("blade")
def hilt(c):
    """Despite its name, the sword's handle."""
    with c.at(*c.centre, scale=HILT_SCALE):
        items.hilt(c)


@picture("sword")
def bare_blade(c):
    """Point down, with the tang that the hilt's grip covers."""
    with c.at(*HILT_ON_SWORD):
        with c.inside(path("M-7 -46H7L11 64H-11Z").rounded(5), STEEL.shade, rim=0.8):
            for y in (-26, 22):
                c.fill(circle(0, y, 3.5), INK)
        with c.at(scale=(1.5, 1.3)):
            items.blade(c, outline=4)
        sparkle(c, 14, 130, 24)


@picture("slingshot")
def slingshot(c):
    """The fork alone."""
    with c.at(*c.centre):
        items.fork(c, *TIPS, (6, 4), (10, 82), 29)


def _band(c, placed_at, strands, pouch):
    with c.at(c.width / 2 - placed_at[0], c.height / 2 - placed_at[1]):
        for strand in strands:
            c.solid(path(strand).stroked(8), BAND, outline=3, depth=0)
        with c.inside(pouch, items.LEATHER, outline=4, rim=0.9):
            c.stroke(pouch.grown(-6), ROPE.light, 1.5, dash=(3, 4))


@picture("slingshot_rope")
def taut_band(c):
    """The slingshot hangs by it from a frond."""
    _band(c, TAUT_BAND_AT, ("M-37 -82L-8 -244", "M45 -86L14 -244"), ellipse(3, -252, 25, 16))


@picture("slingshot_rope2")
def slack_band(c):
    """Trailing beside the fork once it has fallen."""
    _band(c, SLACK_BAND_AT, ("M-38 -82C0 -40 40 -50 62 -6S96 40 116 36", "M45 -84C100 -84 84 -20 130 14"),
          ellipse(128, 30, 25, 17, -40))
