"""The chest and its padlock, the pouch, and the gems with their glows."""

from drawkit import *
from drawkit.materials.treasure import gem, gem_outline
from shared import chest, padlock, pouch
from shared.gems import GEM_RADIUS, GEMS

picture("chest")(chest.body)
picture("chest_top_closed")(chest.closed_lid)
picture("chest_top_open")(chest.open_lid)
picture("chest_locker_hold")(chest.hasp)
picture("tres_pouch")(pouch.pouch)
picture("coins")(pouch.spilt_coins)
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
