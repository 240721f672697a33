"""Water: bubbles, drips and splashes."""

import numpy as np

from .. import chance
from ..dsp import at, band, mix, noise, struck, sweep, tone, wander


def bubble(pitch=600):
    """One "bloop": a bubble's note rises as it nears the surface, and a small one is over sooner."""
    return struck(tone(0.025 + 55 / pitch, [pitch, pitch * 1.25, pitch * chance.uniform(1.6, 2.3)]), 0.002)


def bubbles(seconds=0.8, count=16, low=350, high=1400):
    """Bubbles that thin out and fade."""
    shares = np.append(0, chance.uniform(0, 1, count - 1) ** 1.5)
    return mix(*(
        at(seconds * share, bubble(low * (high / low) ** chance.uniform(0, 1)), chance.uniform(-8, 0) - 12 * share)
        for share in shares
    ))


def drips(seconds=0.6, count=8):
    return bubbles(seconds, count, 1100, 2800)


def splash(size=1.0):
    """A slap, spray, the gulp of the hollow closing, and drops. A pebble is 0.4, a fish 1, an anchor 2."""
    seconds = 0.35 + 0.6 * size
    spray = sweep(noise(seconds), np.array([1500, 3300, 2900, 2300]) / size ** 0.3, 0.55)
    spray *= np.exp(0.55 * wander(len(spray), 70))
    return mix(
        at(0, struck(band(noise(0.06 + 0.12 * size), 260 / size, 3200), 0.002), -2),
        at(0.015, struck(spray, 0.05 * size)),
        at(0.03 + 0.04 * size, bubble(290 / size ** 0.6), -2),
        at(0.04, bubbles(seconds * 0.6, int(12 + 26 * size), 420 / size ** 0.5, 2200), -5),
        at(seconds * 0.35, drips(seconds * 0.55, int(4 + 8 * size)), -13),
    )
