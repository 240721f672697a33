"""The noises that only cartoons make."""

import numpy as np

from .. import chance
from ..dsp import (at, band, dispersed, faded, follow, lowpass, mix, noise, samples, shaped, struck, sweep, times, tone,
                   wander)
from ..notation import hertz
from .impacts import bell

# The pentatonic scale of C, which agrees with any chord of the songs that it may be heard over.
_SPARKLE_NOTES = ("c7", "d7", "e7", "g7", "a7", "c8", "d8", "e8")


def pop(pitch=500):
    """A cork leaving a bottle."""
    return mix(
        at(0, struck(tone(0.11, [pitch * 0.6, pitch * 1.3, pitch * 1.7, pitch * 1.8], (1, 0.2)))),
        at(0, struck(band(noise(0.015), 800, 4000), 0.0003), -9),
    )


def boing(pitch=180, seconds=0.6, rise=1.5):
    """A twanged spring."""
    moments = times(seconds)
    wobble = np.sin(2 * np.pi * 15 * moments) * np.exp(-2.5 * moments / seconds)
    buzz = tone(seconds, follow([pitch, pitch * rise], len(moments)) * (1 + 0.16 * wobble), 1 / np.arange(1, 11))
    twang = sweep(buzz, [pitch * 2, pitch * 7, pitch * 6, pitch * 5], 1.5) + 0.3 * buzz
    return faded(shaped(twang, [1, 0.7, 0.35, 0.12, 0]), 0.004)


def slide_whistle(seconds, pitch):
    """A swanee whistle following the course `pitch`."""
    course = follow(pitch, samples(seconds)) * (1 + 0.012 * tone(seconds, 6.5))
    air = sweep(noise(seconds), pitch, 6)
    return faded(mix(at(0, tone(seconds, course, (1, 0.08, 0.12))), at(0, air, -17)), 0.02, seconds / 4)


def raspberry(seconds=0.5, pitch=(95, 70, 55)):
    """A flapping, rude noise."""
    count = samples(seconds)
    flaps = tone(seconds, follow(pitch, count) * (1 + 0.14 * wander(count, 40)), np.arange(1, 31) ** -0.6)
    flaps *= 1 + 0.5 * wander(count, 32) + 0.25 * lowpass(noise(seconds), 2500)
    return faded(dispersed(sweep(flaps, [380, 620, 480, 700], 0.9)), 0.008, seconds / 5)


def sparkle(seconds=0.8, count=12):
    """Glitter: tiny high chimes that fade."""
    picks = chance.uniform(0, len(_SPARKLE_NOTES), count).astype(int)
    return mix(*(
        at(seconds * share + chance.uniform(0, 0.02), bell(hertz(_SPARKLE_NOTES[pick]), 0.45), -14 * share)
        for pick, share in zip(picks, np.linspace(0, 1, count))
    ))
