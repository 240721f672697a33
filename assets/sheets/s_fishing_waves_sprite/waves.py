"""The waves in front of the ship, and the line of foam at her waterline and along the beach."""

import math

from drawkit import *
from shared.lagoon import FOAM_SHADE, SHALLOWS

PERIOD = 454.24  # the level lets each tile overlap the one before by the rest of its 455
CRESTS = 6


def _swell(level, height, shift, phase):
    """The water below a row of pointed crests, of which every other one rises while its neighbours sink."""
    points = []
    for step in range(-40, 500):
        turn = (step - shift) / PERIOD * CRESTS
        peak = (1.01 - math.sqrt(math.sin(math.pi * turn) ** 2 + 0.012)) ** 1.15
        points.append((step, level - height * peak * (1 + 0.2 * wave(phase) * math.cos(math.pi * turn))))
    return polygon([*points, (500, 60), (-40, 60)])


@series("wave-{1..19}")
def front_wave(c, frame):
    """A row of foam-capped waves that rock to and fro, and fade into the water below."""
    water = _swell(22, 17, 9 * wave(frame.phase), frame.phase + 0.25)
    c.fill(water.moved(3, -3) - water, SEA.shade, 0.22)
    c.fill(water, vertical(8, 44, with_alpha(SEA.light, 0.75), with_alpha(SHALLOWS, 0.45), with_alpha(SHALLOWS, 0)))
    c.fill(water - water.moved(1, 8), FOAM_SHADE, 0.6)
    c.fill((water - water.moved(-2, 3.6)).grown(0.6), WHITE)


@series("ripples{0001..0020}")
def ripple(c, frame):
    """A white ribbon that swells and thins. Its ends taper, so that ribbons may overlap."""
    def edge(x, side):
        body = ease(min(x, c.width - x), 0, 26)
        lapping = wave(x / 90 + frame.phase) * 0.8 + wave(x / 67 - frame.phase) * 0.5
        scallops = 0.5 + 0.5 * wave(x / 45 + 0.15 * wave(frame.phase + x / 180))
        return x, 5.5 + body * (lapping + (2 + 2.6 * scallops if side > 0 else -3.4))

    places = range(c.width + 1)
    ribbon = polygon([*(edge(x, -1) for x in places), *(edge(x, 1) for x in reversed(places))])
    c.fill(ribbon.moved(2, 1.2), WHITE, 0.45)
    c.fill(ribbon, WHITE)
