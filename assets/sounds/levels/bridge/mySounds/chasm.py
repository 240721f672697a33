"""The volcano's greeting at the bridge and the birds of the chasm."""

import numpy as np

from soundkit import chance
from soundkit.dsp import (at, band, faded, follow, lowpass, mix, noise, panned, reverb, samples, shaped, struck,
                          sweep, times, tone, wander)
from soundkit.effects import bubbles, rustle, thud, whoosh
from soundkit.output import sound


def rumble(seconds, course, low=35, high=260):
    """The mountain grumbling deep down, swelling along `course`."""
    body = band(noise(seconds), low, high) * (1 + 0.5 * wander(samples(seconds), 6))
    return shaped(body, course)


def glugs(seconds, count, low=90, high=260):
    """Thick lava bubbling: big slow bubbles that plop."""
    return lowpass(bubbles(seconds, count, low, high), 900)


@sound("volcano.mp3")
def volcano():
    """The volcano says hello: a warm rumble rolls in, lava glugs, and a puff of steam whooshes up and away."""
    seconds = 4.2
    return faded(mix(
        at(0, rumble(seconds, [0.3, 0.8, 1, 0.9, 0.6, 0.3, 0.1]), 0),
        at(0.05, thud(55, 0.8), -6),
        at(0.4, glugs(2.6, 14), -5),
        at(1.5, panned(whoosh(1.6, (200, 900, 2400, 700), 1.2), 0.2), -4),
        at(1.5, panned(band(noise(1.4), 2500, 7000) * np.linspace(1, 0, samples(1.4)) ** 2, -0.2), -16),
    ), 0.004, 0.6)


def flap(seconds=0.09, pitch=1.0):
    """One beat of wings: a soft push of air with the rustle of feathers."""
    push = shaped(band(noise(seconds), 180 * pitch, 1400 * pitch), [0.1, 1, 0.5, 0])
    return mix(at(0, push), at(0, rustle(seconds, 1800 * pitch, 6500), -8))


def flaps(count, spacing, pitch=1.0):
    """Wings beating at a steady `spacing` that slows a little, as a bird settles into its glide."""
    moments = np.cumsum(follow([spacing * 0.9, spacing, spacing * 1.25], count)) - spacing * 0.9
    return mix(*(at(moment, flap(chance.uniform(0.08, 0.11), pitch * chance.uniform(0.95, 1.05)),
                    -0.6 * number + chance.uniform(-1.5, 0)) for number, moment in enumerate(moments)))


def cheep(seconds, pitch, warble=0.03):
    """A gull's note along the course `pitch`."""
    flutter = 1 + warble * np.sin(2 * np.pi * chance.uniform(30, 45) * times(seconds))
    voice = tone(seconds, follow(pitch, samples(seconds)) * flutter, (1, 0.45, 0.3, 0.15, 0.08))
    return faded(voice, 0.01, seconds / 2)


@sound("bird.mp3")
def bird():
    """A seabird flaps in over the chasm and calls out twice as it comes."""
    return reverb(mix(
        at(0, flaps(7, 0.14)),
        at(0.05, cheep(0.16, [1500, 1900, 1700]), -8),
        at(0.32, cheep(0.22, [1700, 2100, 1600]), -9),
    ), 0.5, -16)


@sound("bird_scared.mp3")
def bird_scared():
    """Pop goes the balloon and the bird squawks in surprise, beats its wings in a flurry and loses a few feathers."""
    squawk = cheep(0.32, [1300, 2300, 2000, 1500], 0.08)
    harsh = sweep(squawk * (1 + 0.5 * wander(len(squawk), 70)), [1600, 2800, 2100], 1.1)
    return reverb(mix(
        at(0, harsh, 0),
        at(0.02, struck(band(noise(0.03), 800, 5000), 0.0005), -6),
        at(0.3, cheep(0.18, [2200, 1700]), -5),
        at(0.12, flaps(9, 0.075, 1.2), -3),
        at(0.5, rustle(0.6, 3000, 8000), -14),
    ), 0.4, -16)
