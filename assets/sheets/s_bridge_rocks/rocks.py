"""The tops of the cliffs at the bridge's ends, and the stone spires far out in the lava lake."""

from drawkit import *
from shared import bridge_cliff
from shared.volcano import EMBER_LIGHT, FAR_STONE, LAVA, LAVA_CORE, strata

# Each spire: its foot's middle and half width, its top's middle, half width and height, all in picture units.
SPIRES = {
    "back_rocks1": ((150, 70, 150, 26, 80), (300, 96, 286, 34, 150), (400, 60, 410, 22, 250)),
    "back_rocks2": ((110, 80, 120, 28, 130), (250, 110, 240, 40, 8), (390, 84, 400, 30, 110)),
}


@picture("clif_left_top")
def cliff_top(c):
    """The wall above the near ledge, stepping down towards the chasm."""
    bridge_cliff.near(c, bridge_cliff.TOP)


@picture("clif_top_extension")
def extension_top(c):
    bridge_cliff.extension(c, bridge_cliff.TOP)


def _spire(c, foot_x, foot_half, top_x, top_half, top_y, bottom, seed):
    chance = seeded(seed)
    shape = blob([(foot_x - foot_half * 1.6, bottom + 30, "corner"), (foot_x - foot_half, bottom - 60),
                  (top_x - top_half * 1.2, lerp(bottom, top_y, 0.6)), (top_x - top_half, top_y + 14),
                  (top_x - top_half * 0.3, top_y + chance.uniform(-4, 4)), (top_x + top_half * 0.6, top_y + 6),
                  (top_x + top_half * 1.1, top_y + 24), (foot_x + foot_half * 1.1, lerp(bottom, top_y, 0.35)),
                  (foot_x + foot_half * 1.6, bottom + 30, "corner")])
    with c.inside(shape, FAR_STONE, outline=0, depth=top_half * 0.5, rim=0.6) as area:
        strata(c, area, FAR_STONE, seed, 26, -5, 0.45)
        c.fill(area, vertical(bottom - 160, bottom, with_alpha(EMBER_LIGHT, 0), with_alpha(EMBER_LIGHT, 0.75)))
        c.fill(area, vertical(top_y, bottom, with_alpha("#fff1e0", 0.25), with_alpha("#fff1e0", 0)))
        lit = area - area.moved(-foot_half * 0.35, 0)
        c.fill(lit, vertical(top_y, bottom, with_alpha(EMBER_LIGHT, 0.15), with_alpha(EMBER_LIGHT, 0.6)))
        if top_y < 60:  # the tallest spire has a crack with a thread of lava in it
            fall = taper([(top_x + 4, top_y + 60), (top_x - 6, lerp(top_y, bottom, 0.5)), (top_x + 8, bottom)], 3, 6, 9)
            c.fill(fall.grown(5), with_alpha(EMBER_LIGHT, 0.5), blur=3)
            c.fill(fall, vertical(top_y, bottom, LAVA.light, LAVA.base))


@variants(SPIRES)
def back_rocks(c, spires):
    """Stone spires in the haze, lit orange from the lava they stand in."""
    width, bottom = c.width, c.height - 14
    c.fill(rect(0, bottom - 60, width, 74), vertical(bottom - 60, c.height, with_alpha(EMBER_LIGHT, 0),
                                                     with_alpha(EMBER_LIGHT, 0.35)))
    for index, (foot_x, foot_half, top_x, top_half, top_y) in enumerate(spires):
        _spire(c, foot_x, foot_half, top_x, top_half, top_y, bottom, (c.width, index))
    pool = blob([(6, c.height), (40, bottom - 6), (width / 2, bottom - 14), (width - 40, bottom - 6),
                 (width - 6, c.height)])
    c.fill(pool, vertical(bottom - 14, c.height, LAVA.light, LAVA.base))
    c.fill(ellipse(width / 2, bottom - 2, width * 0.3, 3), LAVA_CORE, 0.8)
