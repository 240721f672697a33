"""The surface of the lava that runs along the bottom of the run, twenty frames of one seamless loop.

The level plays the frames from the last to the first, sets the strips side by side one column apart, and shows
the first and the last frame as one picture: so the waves repeat every 649 columns and the twentieth frame is the
first again. Four clear rows on top leave room for the glow.
"""

import math

from drawkit import *
from shared.cave import EMBER, LAVA, LAVA_CORE

PERIOD = 649  # columns from one strip to the next
STEPS = 19  # distinct frames in one turn of the loop
SURFACE = 13
CLEAR = 4


def _surface(x, phase):
    """The height of the surface: a long swell rolling right and a short chop against it."""
    turn = 2 * math.pi
    return (SURFACE + 3.2 * math.sin(turn * (5 * x / PERIOD - phase)) + 1.6 * math.sin(turn * (13 * x / PERIOD + 2 * phase))
            + 0.8 * math.sin(turn * (29 * x / PERIOD - 3 * phase)))


@series("lava{0001..0020}")
def lava(c, frame):
    phase = (frame.index % STEPS) / STEPS
    width, height = c.width, c.height
    xs = range(-2, width + 3, 3)
    top = [(x, _surface(x, phase)) for x in xs]
    body = polygon([*top, (width + 3, height + 2), (-2, height + 2)])
    haze = polygon([*((x, y + 2) for x, y in top), (width + 3, CLEAR), (-2, CLEAR)])
    c.fill(haze, vertical(CLEAR, SURFACE + 6, with_alpha(EMBER, 0.02), with_alpha(EMBER, 0.55)))
    c.fill(body, vertical(SURFACE - 6, height, LAVA.light, (0.35, LAVA.base), LAVA.shade))
    crest = line(*top)
    c.fill(taper(crest.moved(0, 2), 3, 3), LAVA_CORE, 0.9)
    chance = seeded("lava glints")
    with c.clip(body):
        for k in range(14):
            x0 = chance.uniform(0, PERIOD)
            y = chance.uniform(SURFACE + 8, height - 6)
            length = chance.uniform(14, 34)
            beat = chance.randint(1, 2)
            alpha = 0.35 + 0.45 * (0.5 + 0.5 * math.sin(2 * math.pi * (beat * phase + chance.random())))
            drift = (phase * PERIOD / 5 if k % 2 else -phase * PERIOD / 13) % PERIOD  # with the swell or the chop
            for x in (x0 + drift - PERIOD, x0 + drift, x0 + drift + PERIOD):
                c.fill(ellipse(x, y, length, 2.2), LAVA_CORE if k % 3 else LAVA.light, alpha)
    for k in range(5):  # bubbles that swell and burst once a turn
        x = (k + 0.5) * PERIOD / 5 + chance.uniform(-40, 40)
        life = (phase + k * 2 / 5 + 0.1) % 1
        radius = 2 + 6 * life
        for at in (x - PERIOD, x, x + PERIOD):
            y = _surface(at, phase) + 2
            if life < 0.85:
                c.fill(ellipse(at, y, radius * 1.3, radius), LAVA.light, 0.95)
                c.fill(ellipse(at - radius * 0.4, y - radius * 0.35, radius * 0.4, radius * 0.25), LAVA_CORE)
