"""What grows in the two caves."""

from drawkit import *
from drawkit.materials.treasure import sparkle

from .stage import LEFT, RIGHT, rolling


def dripstones(c, y, length, colour, seed):
    """A roof down to `y`, hung with spikes of up to `length`."""
    chance, spikes = seeded(seed), []
    for x in range(LEFT, RIGHT + 100, 135):
        x, reach = x + chance.uniform(-40, 40), length * chance.uniform(0.3, 1)
        spikes.append(taper([(x, y - 60), (x + chance.uniform(-12, 12), y + reach / 2), (x, y + reach)],
                            60 + reach * 0.36, 24 + reach * 0.14, 14))
    with c.inside(union(rolling(y, 24, 200, seed, -80), spikes).rounded(1, 24), colour, outline=0, depth=20, rim=0.6):
        for level in range(y - 40, y + length, 62):
            c.stroke(rolling(level, 10, 110, level).edge(), colour.shade, 4, 0.4)


def crystals(c, x, y, size, colour):
    """A glowing cluster standing on (x, y)."""
    c.glow(x, y - size * 0.4, size * 1.1, colour.light, 0.6)
    for dx, tilt, length in ((-0.16, -42, 0.56), (0.18, 44, 0.5), (-0.08, -17, 0.8), (0.1, 20, 0.72), (0, 2, 1)):
        half, height = size * (0.06 + length * 0.07), size * length
        with c.at(x + dx * size, y, tilt):
            prism = polygon([(-half * 0.7, 0), (-half, half - height), (0, -height), (half, half - height),
                             (half * 0.7, 0)])
            with c.inside(prism, colour, outline=0, depth=0):
                c.fill(rect(-half, -height, half * 0.65, height), colour.light)
                c.fill(rect(half * 0.35, -height, half, height), colour.shade)
                c.fill(rect(-half, -height, 2 * half, half * 1.1), WHITE, 0.35)
    sparkle(c, x, y - size * 0.9, size * 0.14)
