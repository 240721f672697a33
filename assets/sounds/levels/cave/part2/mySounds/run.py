"""The lava run: the ceiling's rumble, the lava surging up the gaps, fireballs, the rocks that hold the gem and the
gem landing."""

import numpy as np

from soundkit import chance
from soundkit.dsp import (at, band, faded, follow, lowpass, mix, noise, panned, reverb, samples, shaped, struck,
                          sweep, wander)
from soundkit.effects import bubbles, clink, grains, knock, sparkle, thud, whoosh
from soundkit.output import sound


def crackle(seconds, per_second=(60, 25), low=1500, high=7000):
    """The snap and spit of something hot."""
    return grains(seconds, per_second, low, high)


@sound("quake2.mp3")
def quake():
    """The cave ceiling grumbles as a fireball breaks loose, and a little grit trickles down."""
    seconds = 2.2
    body = band(noise(seconds), 30, 240) * (1 + 0.6 * wander(samples(seconds), 11))
    pebbles = mix(*(at(chance.uniform(0.1, 1.7), panned(knock(chance.uniform(800, 1600), 0.05),
                                                        chance.uniform(-0.7, 0.7)), chance.uniform(-14, -7))
                    for _ in range(7)))
    return faded(reverb(mix(
        at(0, shaped(body, [0.6, 1, 0.8, 0.4, 0.1])),
        at(0, thud(55, 0.6), -6),
        at(0.15, shaped(grains(1.8, 260, 500, 2800), [0.3, 1, 0.5, 0.1]), -12),
        at(0, pebbles),
    ), 0.9, -12), 0.004, 0.4)


@sound("lava_upstream.mp3")
def lava_up():
    """Lava surges up out of the gap with a gulping whoosh, bubbles and spits, and settles into a simmer."""
    seconds = 2.4
    surge = sweep(noise(seconds), [150, 600, 1100, 700, 400, 300], 0.9)
    return faded(mix(
        at(0, shaped(surge, [0.2, 1, 0.8, 0.5, 0.35, 0.2, 0])),
        at(0, shaped(band(noise(seconds), 40, 200), [0.5, 1, 0.6, 0.3, 0]), -3),
        at(0.05, lowpass(bubbles(2.2, 18, 90, 320), 1000), -4),
        at(0.3, shaped(crackle(2.0), [1, 0.6, 0.3, 0]), -14),
    ), 0.004, 0.5)


@sound("lava_ball.mp3")
def lava_ball():
    """A fireball drops out of the ceiling: it roars past, fizzing and crackling, and plops into the lava below."""
    seconds = 1.9
    roar = shaped(sweep(noise(seconds), [1800, 1100, 700, 450], 1.1), [0.4, 1, 0.9, 0.8, 0.6])
    flame = band(noise(seconds), 80, 500) * (1 + 0.7 * wander(samples(seconds), 14))
    return faded(mix(
        at(0, roar, -2),
        at(0, shaped(flame, [0.3, 0.8, 1, 0.9, 0.6]), -5),
        at(0, shaped(crackle(seconds, (90, 40)), [1, 0.8, 0.6, 0.3]), -10),
        at(1.65, thud(70, 0.35), -4),
        at(1.68, lowpass(bubbles(0.5, 6, 120, 300), 900), -6),
    ), 0.004, 0.25)


@sound("rocks.mp3")
def rocks():
    """The stone cracks the rock, which breaks and crumbles away in chips and grit."""
    return faded(reverb(mix(
        at(0, knock(380, 0.14)),
        at(0, struck(band(noise(0.05), 1200, 6000), 0.0004), -5),
        at(0.01, thud(85, 0.4), -4),
        at(0.06, shaped(grains(0.8, [900, 300, 60], 600, 4000), [1, 0.6, 0.2, 0]), -6),
        *(at(0.08 + chance.uniform(0, 0.45), knock(chance.uniform(900, 1800), 0.05), chance.uniform(-14, -7))
          for _ in range(8)),
    ), 0.5, -14), 0.002, 0.2)


@sound("gem_ground.mp3")
def gem_ground():
    """The gem lands on the rock with a bright clink, hops once and glitters."""
    return reverb(mix(
        at(0, clink(2600, 0.45)),
        at(0, knock(900, 0.08), -8),
        at(0.16, clink(3100, 0.3), -6),
        at(0.1, sparkle(0.6, 8), -4),
    ), 0.8, -14)
