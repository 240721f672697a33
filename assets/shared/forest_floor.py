"""The jungle's own ground: dark loam under a litter of fallen leaves, with roots and moss.

The level lays the floor tile under the grass edge that borders it, so the edge's foot is painted in `LOAM_TOP`, the
colour of the floor's top row, and both scatter the same litter.
"""

from drawkit import *
from drawkit.materials.foliage import leaf
from drawkit.shapes import as_shape

LOAM_TOP = "#9a7446"  # far off, under a little of the wood's green haze
LOAM_MIDDLE = "#8d5f37"
LOAM_NEAR = "#623c23"
LOAM = tone(LOAM_MIDDLE, "#5f3a22", "#b08456")
TRODDEN = "#a97d4e"  # the worn lane where the crew walk, a shade paler than the loam
ROOT = tone("#9a6438", "#5e3920", "#c99462")
MOSS = tone("#4e8f38", "#2e6630", "#8cc35a")
# Fallen leaves: fresh, faded, dry and rusty, so that the litter reads as leaves at a glance and not as one colour.
LITTER = (tone("#6fae45", "#3f7a35", "#a6d46e"), tone("#a8a23e", "#76722a", "#d0c96a"),
          tone("#d9a23a", "#a8711f", "#f2c96c"), tone("#c4652c", "#8e421c", "#e69058"),
          tone("#8f5f34", "#663f20", "#b7875a"))


def fallen_leaf(c, x, y, length, angle, colours, squash=0.5):
    """A leaf lying flat on the ground, seen from the side so that it is squashed, with a soft shadow under it."""
    c.shadow(x + length * 0.08, y + length * 0.12, length * 0.55, length * 0.2, 0.3, LOAM_NEAR)
    with c.at(x, y, scale=(1, squash)):
        with c.at(rotate=angle):
            spine = [(-length / 2, 0), (0, -length * 0.06), (length / 2, 0)]
            leaf(c, spine, length * 0.42, colours, veins=3)


def litter(c, area, count, sizes, seed, spacing=0):
    """Fallen leaves over an area, from the far ones at its top to the near ones at its foot."""
    chance, (_, top, _, bottom) = seeded("litter", seed), as_shape(area).bounds
    for x, y in as_shape(area).scatter(count, ("litter", seed), spacing):
        depth = (y - top) / max(1, bottom - top)
        length = lerp(*sizes, depth) * chance.uniform(0.75, 1.2)
        fallen_leaf(c, x, y, length, chance.uniform(-70, 70), chance.choice(LITTER), chance.uniform(0.55, 0.75))


def moss(c, x, y, rx, ry, seed):
    """A low cushion of moss: a soft shadow, a lumpy lit top, and fine tufts standing up all over it."""
    chance = seeded("moss", seed)
    cushion = union([lumpy(x + dx * rx, y - ry * 0.3 * (1 - abs(dx)), rx * 0.45, ry * (1 - abs(dx) * 0.4),
                           seed=("moss", seed, dx), lumps=9, roughness=0.2) for dx in (-0.55, 0, 0.55)])
    c.fill(ellipse(x + 4, y + ry * 0.5, rx * 1.05, ry * 0.45), LOAM_NEAR, 0.5)
    with c.inside(cushion, MOSS, outline=0, depth=ry * 0.6, rim=0.7):
        for px, py in cushion.scatter(max(4, round(rx * ry / 40)), ("moss tufts", seed)):
            tip = polar(px, py, chance.uniform(3, 6), -90 + chance.uniform(-35, 35))
            c.fill(taper([(px, py + 2), tip], 2.4, 0.4), chance.choice((MOSS.light, MOSS.shade, MOSS.light)), 0.8)


def sprig(c, x, y, size, seed):
    """A seedling of three round leaves on a short stalk."""
    chance = seeded("sprig", seed)
    c.shadow(x + 2, y, size * 0.9, size * 0.25, 0.35, LOAM_NEAR)
    c.fill(taper([(x, y), (x + size * 0.1, y - size * 0.6)], 2, 1.4), MOSS.shade)
    for angle in (-150, -90, -30):
        tip = polar(x + size * 0.1, y - size * 0.6, size * chance.uniform(0.45, 0.6), angle + chance.uniform(-12, 12))
        c.solid(ellipse(*lerp((x + size * 0.1, y - size * 0.6), tip, 0.55), size * 0.3, size * 0.2, angle + 90),
                LITTER[0], outline=0, depth=size * 0.08)


def mottle(c, area, count, seed):
    """Broad, faint patches of damp and of dry loam, so that the ground is not one flat brown."""
    chance = seeded("mottle", seed)
    for x, y in as_shape(area).scatter(count, ("mottle", seed), 120):
        paint = chance.choice((LOAM.shade, LOAM.light))
        c.fill(lumpy(x, y, chance.uniform(60, 140), chance.uniform(14, 30), seed=(seed, x), roughness=0.3), paint,
               0.22, blur=12)


def crumbs(c, area, seed, density=1):
    """Specks of loam and grit."""
    area, chance = as_shape(area), seeded("crumbs", seed)
    for x, y in area.scatter(round(area.figure.area * density / 2600), ("crumbs", seed)):
        radius = chance.uniform(1.5, 4.5)
        paint = chance.choice((LOAM.light, LOAM.shade, darker(LOAM.shade, 0.2)))
        c.fill(ellipse(x, y, radius * 1.5, radius * 0.7), paint, 0.6)
