"""The waves in front of the ship, and the line of foam at her waterline and along the beach."""

import math

from drawkit import *
from shared.lagoon import FOAM_SHADE, SHALLOWS

PERIOD = 454.24  # the level lets each tile overlap the one before by the rest of its 455
CRESTS = 4


def _swell(level, height, shift, phase):
    """The water below a row of crests, which rock to and fro while every other one rises."""
    points = []
    for step in range(-40, 500):
        turn = (step - shift) / PERIOD * CRESTS
        peak = 1 - math.sqrt(math.sin(math.pi * turn) ** 2 + 0.03)
        points.append((step, level - height * peak * (1 + 0.22 * wave(phase) * math.cos(math.pi * turn))))
    return polygon([*points, (500, 60), (-40, 60)])


def _row(c, water, colour):
    c.fill(water, vertical(22, 47, colour, with_alpha(SHALLOWS, 0)))
    c.fill(water - water.moved(2, 6.5), FOAM_SHADE, 0.7)
    c.fill((water - water.moved(-2, 2.8)).grown(0.5), WHITE)


@series("wave-{1..19}")
def front_wave(c, frame):
    """Two rows that rock against each other, and fade into the water below."""
    sway = 9 * wave(frame.phase)
    _row(c, _swell(13, 11, PERIOD / CRESTS / 2 - sway, frame.phase + 0.25), mix(SHALLOWS, SEA.shade, 0.2))
    _row(c, _swell(24.5, 14, sway, frame.phase + 0.75), SHALLOWS)


@series("ripples{0001..0020}")
def ripple(c, frame):
    """A white ribbon that swells and thins. Its ends taper, so that ribbons may overlap."""
    def edge(x, side):
        body = ease(min(x, c.width - x), 0, 26)
        lapping = wave(x / 60 + frame.phase) * 0.9 + wave(x / 37 - frame.phase) * 0.5
        scallops = abs(math.sin(math.pi * (x / 27 + 0.12 * wave(frame.phase + x / 180))))
        return x, 5.5 + body * (lapping + (1.6 + 3.2 * scallops if side > 0 else -3.4))

    places = range(c.width + 1)
    ribbon = polygon([*(edge(x, -1) for x in places), *(edge(x, 1) for x in reversed(places))])
    c.fill(ribbon.moved(2, 1.2), WHITE, 0.45)
    c.fill(ribbon, WHITE)
