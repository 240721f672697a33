"""The lower parts of the cliffs at the ends of the bridge; their tops are in the bridge's rock sheet."""

from drawkit import *
from shared import bridge_cliff


@picture("clif_left_bot.jpg", (1643, 1537))
def cliff_bottom(c):
    """The ledge where the bridge starts, its brink over the chasm and the foot of the wall behind it."""
    bridge_cliff.near(c, bridge_cliff.SEAM)


@picture("clif_bot_extension.jpg", (1368, 1537))
def extension_bottom(c):
    """The far ledge going on beyond the far cliff, where the gem waits."""
    bridge_cliff.extension(c, bridge_cliff.SEAM)
