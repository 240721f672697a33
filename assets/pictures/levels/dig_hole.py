"""The masks that sink a shovel and a chest into the dig hole, and the sand that flies out of it."""

from drawkit import *
from shared import holes
from shared.sand import clod

MASK_SIZE = (560, 480)
MASK_SCALE = 3
MASK_CENTRE = (-285, -352)  # from the hole
DIGGER_SIDE = -300  # left of this the digger's feet show, however low they stand

picture("sand_particle", (34, 28))(clod)


@variants({f"mask_hole{stage}.jpg": stage for stage in holes.STAGES}, MASK_SIZE)
def hole_mask(c, stage):
    """White above the near edge of the hole, inside a black border."""
    pit = holes.opening(stage)
    beyond = rect(-2000, -2000, 4000, 2000 + pit.centre[1])
    digger = rect(-2000, -2000, 2000 + DIGGER_SIDE, 4000)
    with c.clip(c.box.grown(-4)), c.at(*c.centre, scale=1 / MASK_SCALE):
        c.fill(union(pit, beyond, digger).moved(-MASK_CENTRE[0], -MASK_CENTRE[1]), WHITE)
