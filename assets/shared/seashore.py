"""Small things that the tide leaves on sand, rocks and wreckage. They are scenery, so they have no outline."""

from drawkit import *

CORAL = tone("#ff9466", "#e0663f", "#ffd0a8")
SHELL = tone("#fff0ea", "#eab4a4", WHITE)
MOSS = tone("#86c957", "#56a34c", "#b9e67e")
WEED = tone("#4fae6a", "#2c8455", "#8fd98a")


def starfish(c, x, y, radius, angle=0, colour=CORAL, squash=1):
    """`squash` is under 1 when it lies flat on the ground."""
    with c.at(x, y, scale=(1, squash)):
        arms = [taper([(0, 0), polar(0, 0, radius * 0.55, heading), polar(0, 0, radius, heading + 9)],
                      radius * 0.62, radius * 0.2) for heading in range(angle, angle + 360, 72)]
        with c.inside(union(arms).rounded(0.5, radius * 0.12), colour, outline=0, depth=radius * 0.12):
            for heading in range(angle, angle + 360, 72):
                for reach, size in ((0.28, 0.07), (0.52, 0.055), (0.74, 0.04)):
                    c.fill(circle(*polar(0, 0, radius * reach, heading + reach * 4), radius * size), colour.light)


def scallop(c, x, y, radius, angle=0, colour=SHELL, squash=1):
    """A ribbed shell whose hinge lies at (x, y)."""
    headings = range(-150, -29, 24)
    with c.at(x, y, scale=(1, squash)), c.at(rotate=angle, scale=radius / 30):
        ribs = union(capsule((0, 0), polar(0, 0, 30, heading), 2, 7.5) for heading in headings)
        with c.inside(ribs | rect(-10, -6, 20, 11, 3), colour, outline=0, depth=3.5):
            for heading in headings[1:]:
                c.fill(taper([polar(0, 0, 6, heading - 12), polar(0, 0, 36, heading - 12)], 0.4, 2.6), colour.shade)


def barnacles(c, x, y, radius=10):
    """A huddle of three."""
    for dx, dy, size in ((0, 0, 1), (1.8, 0.7, 0.75), (0.5, 1.7, 0.6)):
        middle = x + dx * radius, y + dy * radius
        c.solid(star(*middle, radius * size, radius * size * 0.82, 7).rounded(1), CREAM, "#c9b9a8", outline=0)
        c.fill(circle(middle[0] - 0.5, middle[1] - 0.5, radius * size * 0.36), "#76666a")


def seaweed(c, x, y, length, seed=0):
    """Three strands draped over an edge at (x, y)."""
    chance = seeded(seed)
    for side, share, colour in ((-1, 0.7, WEED.shade), (1, 0.55, WEED.shade), (0, 1, WEED.base)):
        sway = chance.uniform(0, 1)
        strand = [(x + side * (9 + step * 2.5) + 5 * wave(sway + step * 0.4), y + length * share * step / 4)
                  for step in range(5)]
        c.fill(taper(strand, 16, 11, 15, 3), colour)
