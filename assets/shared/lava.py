"""Molten rock, in the volcano and in the cave under it: its colours, and pools of it under drifting plates of crust."""

from dataclasses import dataclass

from drawkit import *
from drawkit.shapes import as_shape

LAVA = tone("#ff9a2e", "#f0562a", "#ffe27a")
LAVA_CORE = "#fff4b8"
CRUST = tone("#b5503a", "#8c3634", "#e0784a")


@dataclass(frozen=True)
class Flow:
    """How a body of lava looks, at scale 1."""
    shading: tuple  # from its top to its bottom
    plate_spacing: float  # the least distance between two plates of crust
    plate_width: tuple  # the least and the most
    plate_squash: tuple  # height over width, the least and the most
    glint_area: float  # square units of lava for each glint
    glint_width: tuple
    glint_alpha: float


def pool(c, shape, flow, seed, scale, crust, stream):
    """Lava filling `shape`: shaded top to bottom, with plates of crust edged in gold (`crust` is how many, relative to
    its area) and glints of the white-hot core between them. `stream` names the seeded randomness of its plates."""
    shape, chance = as_shape(shape).filled(), seeded(seed, stream)
    top, bottom = shape.bounds[1], shape.bounds[3]
    with c.clip(shape):
        c.fill(shape, vertical(top, bottom, *flow.shading))
        for x, y in shape.scatter(round(shape.figure.area * crust / (5200 * scale ** 2)), (seed, "crust"),
                                  flow.plate_spacing * scale):
            rx = chance.uniform(*flow.plate_width) * scale
            plate = lumpy(x, y, rx, rx * chance.uniform(*flow.plate_squash), seed=chance.random(), lumps=7,
                          roughness=0.3)
            c.fill(plate.grown(3 * scale), LAVA.light, 0.8)
            c.fill(plate, CRUST.base)
            c.fill(plate - plate.moved(-3 * scale, -3 * scale), CRUST.shade)
        for x, y in shape.scatter(round(shape.figure.area / (flow.glint_area * scale ** 2)), (seed, "glints"),
                                  40 * scale):
            c.fill(ellipse(x, y, chance.uniform(*flow.glint_width) * scale, 3 * scale), LAVA_CORE, flow.glint_alpha)
