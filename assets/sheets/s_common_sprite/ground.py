"""What lies and stands on the sand: the cross, the dig hole, shadows and the palm."""

from drawkit import *
from drawkit.materials.ground import sand_grains
from shared import holes, palm
from shared.sand import DUG_SAND, clod

picture("tree_body")(palm.trunk)
picture("tree_top")(palm.crown)
picture("sand_particle")(clod)
picture("xmark")(holes.cross)


@variants({"shadow": "#b98552", "shadow_grey": "#77777f"})
def shadow(c, colour):
    """The game multiplies the ground by it."""
    c.shadow(*c.centre, c.width / 2, c.height / 2, 0.9, colour)


@variants({f"hole_{stage}": stage for stage in holes.STAGES})
def hole(c, stage):
    """A pit in a ring of thrown-up sand. The near edge of the opening is where the stage's mask cuts."""
    pit, chance = holes.opening(stage), seeded(stage)
    (x, y), (width, depth) = pit.centre, pit.size
    bank = 20 + 5 * stage
    heaps = [ellipse(px, py + (4 if py > y else -chance.uniform(0, 4) * stage), bank * chance.uniform(1.1, 1.6),
                     bank * chance.uniform(0.7, 0.95)) for px, py, _ in pit.along(10 + 4 * stage)]
    spoil = ellipse(x + width * 0.3, y - depth * 0.42, width * 0.2, bank * 1.45)
    ring = union(pit.grown(bank * 0.55), heaps, spoil).rounded(4, 22)
    with c.at(*c.centre):
        c.fill(ring.moved(5, 7), "#b07a3c", 0.45, blur=4)
        with c.inside(ring, DUG_SAND, outline=0, depth=12, rim=1):
            sand_grains(c, ring, DUG_SAND, stage, 5, 0.8)
        c.fill(pit.grown(5).moved(1, 2), DUG_SAND.light, 0.8)
        with c.clip(pit):
            c.fill(pit, mix("#cf9450", "#a86c36", stage / 4))
            for layer, colour in enumerate(("#b0743a", "#8d552b", "#6b3d20", "#4f2b18")[:stage], 1):
                c.fill(lumpy(x, y + depth * 0.17 * layer, width * (0.5 - 0.025 * layer), depth * 0.5, layer, 14, 0.04),
                       colour)
            c.fill(pit - pit.moved(width * 0.06, 3), INK, 0.22)
            sand_grains(c, pit - pit.moved(0, depth * 0.4), tone("#cf9450"), stage, 5, 0.7)
        for px, py in ((ring.grown(16) - ring.grown(5)) & rect(-335, -140, 670, 285)).scatter(4 + 3 * stage, stage, 30):
            c.solid(lumpy(px, py, chance.uniform(5, 10), chance.uniform(4, 6), px), DUG_SAND, outline=0)
