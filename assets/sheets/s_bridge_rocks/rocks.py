"""The tops of the cliffs at the bridge's ends, and the stone spires far out in the lava lake."""

from drawkit import *
from shared import bridge_cliff
from shared.volcano import EMBER_LIGHT, LAVA, LAVA_CORE, strata

# Each tower: the middle of its foot, its half width there, the middle of its top, its half width there and the
# height of the top, all in picture units.
SPIRES = {
    "back_rocks1": ((130, 84, 140, 44, 150), (300, 100, 292, 50, 0), (420, 66, 424, 34, 210)),
    "back_rocks2": ((100, 90, 112, 46, 110), (262, 110, 256, 56, 40), (410, 86, 418, 40, 170)),
}
FAR_TOWER = tone("#d49484", "#a26c84", "#f8d4ba")


@picture("clif_left_top")
def cliff_top(c):
    """The wall above the near ledge, stepping down towards the chasm."""
    bridge_cliff.near(c, bridge_cliff.TOP)


@picture("clif_top_extension")
def extension_top(c):
    bridge_cliff.extension(c, bridge_cliff.TOP)


def _spire(c, foot_x, foot_half, top_x, top_half, top_y, bottom, seed):
    """A tower of columnar stone with a flat, notched top. The level shows it three times larger, so it is drawn in
    broad planes: a lit face on the left, the right flank in shade, a few deep clefts between the columns and a bright
    lip along its top."""
    chance = seeded(seed)
    notch = top_x + chance.uniform(-0.3, 0.3) * top_half
    shape = polygon([(foot_x - foot_half * 1.5, bottom + 30), (foot_x - foot_half, bottom - 40),
                     (top_x - top_half * 1.15, lerp(bottom, top_y, 0.55)), (top_x - top_half, top_y + 12),
                     (notch - 10, top_y + 4), (notch, top_y + 16), (notch + 10, top_y + 2),
                     (top_x + top_half, top_y + 14), (top_x + top_half * 1.2, lerp(bottom, top_y, 0.5)),
                     (foot_x + foot_half, bottom - 40), (foot_x + foot_half * 1.5, bottom + 30)]).rounded(6, 4)
    with c.inside(shape, FAR_TOWER, outline=0, depth=top_half * 0.4, rim=0.8) as area:
        left, _, right, _ = area.bounds
        # The right flank, in shade, and the face turned to the light.
        c.fill(area - area.moved(-top_half * 0.7, 0), FAR_TOWER.shade, 0.7)
        c.fill(area - area.moved(top_half * 0.5, 0), FAR_TOWER.light, 0.4)
        for k in range(1, 4):  # the clefts between the columns
            x = lerp(left, right, k / 4) + chance.uniform(-6, 6)
            spine = [(x, top_y + 26), (x + chance.uniform(-5, 5), lerp(top_y, bottom, 0.5)), (x + chance.uniform(-6, 6),
                                                                                              bottom)]
            c.fill(taper([(u + 4, v) for u, v in spine], 1, 3, 2), FAR_TOWER.light, 0.6)
            c.fill(taper(spine, 2, 6, 5), darker(FAR_TOWER.shade, 0.2), 0.7)
        for k in range(2):  # two broad bands where the stone changes
            y = lerp(top_y, bottom, 0.3 + 0.3 * k) + chance.uniform(-10, 10)
            c.fill(taper(spline([(left, y + 4), ((left + right) / 2, y), (right, y - 4)]), 2, 5, 2),
                   darker(FAR_TOWER.shade, 0.1), 0.55)
        c.fill(area, vertical(bottom - 170, bottom, with_alpha(EMBER_LIGHT, 0), with_alpha(EMBER_LIGHT, 0.8)))
        lit = area - area.moved(-top_half * 0.4, 0)
        c.fill(lit, vertical(top_y, bottom, with_alpha(EMBER_LIGHT, 0.15), with_alpha(EMBER_LIGHT, 0.6)))
        c.fill((area - area.moved(0, 14)) & rect(left, top_y - 10, right - left, 40), "#fff4e6", 0.7)  # the lit lip
        if top_y < 60:  # the tallest tower has a crack with a thread of lava running down it
            fall = taper([(top_x + 4, top_y + 70), (top_x - 8, lerp(top_y, bottom, 0.5)), (top_x + 6, bottom)],
                         3, 6, 10)
            c.fill(fall.grown(6), with_alpha(EMBER_LIGHT, 0.5), blur=3)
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
