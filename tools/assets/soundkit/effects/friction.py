"""Things that rub, scrape and rush."""

import numpy as np

from .. import chance
from ..dsp import RATE, at, band, faded, follow, mix, noise, resonate, samples, shaped, struck, sweep, wander


def grains(seconds, per_second, low, high):
    """Tiny random ticks between two pitches, as thick as the course `per_second`: sand, gravel, splinters."""
    count = samples(seconds)
    hits = chance.uniform(0, 1, count) < follow(per_second, count) / RATE
    ticks = hits * np.clip(chance.normal(count), -2, 2)
    return band(np.convolve(ticks, struck(noise(0.004), 0.0001))[:count], low, high)


def whoosh(seconds=0.4, centre=(400, 1800, 600), sharpness=1.6):
    """Something rushing through the air."""
    return shaped(sweep(noise(seconds), centre, sharpness), [0.03, 0.45, 1, 0.35, 0])


def creak(seconds=0.5, rate=(40, 90, 60), body=(420, 760, 1240, 2100), sharpness=16):
    """Sticking and slipping at the course `rate`, heard through a body: a hinge, a rope, rubber."""
    count = samples(seconds)
    slips = np.diff(np.floor(np.cumsum(follow(rate, count) * (1 + 0.1 * wander(count, 45))) / RATE), prepend=-1)
    rung = resonate(slips * (1 + 0.4 * wander(count, 60)), body, sharpness)
    return shaped(band(rung, min(body) / 2, max(body) * 1.4), [0.3, 0.9, 1, 0.9, 0.7, 0])


def rustle(seconds=0.5, low=1500, high=7000):
    """Paper, leaves or cloth being handled."""
    crinkle = mix(at(0, grains(seconds, 500, low, high)), at(0, band(noise(seconds), low / 2, high * 0.6), -7))
    return faded(crinkle * np.exp(0.9 * wander(len(crinkle), 28)), 0.01, seconds / 3)


def grind(seconds=1.5, pitch=170):
    """Stone dragged over stone."""
    rumble = resonate(noise(seconds), [pitch * ratio for ratio in (0.6, 1, 1.7, 2.6, 4.1)], 7)
    scrape = mix(
        at(0, band(rumble, 70, 1400)),
        at(0, creak(seconds, (22, 31, 26, 34, 20), (pitch * 1.4, pitch * 3.1, pitch * 5.3), 6), -2),
        at(0, grains(seconds, 420, 700, 3400), -7),
    )
    return faded(scrape * (1 + 0.45 * wander(len(scrape), 17)), 0.05, 0.15)


def dig(pitch=1500, throw_at=0.45):
    """A spade biting into sand, and the sand being thrown."""
    blade = resonate(noise(0.3), (pitch, pitch * 1.58, pitch * 2.4), 22)
    return mix(
        at(0, struck(grains(0.45, [6000, 2500, 500], 700, 5500), 0.02)),
        at(0, struck(blade, 0.008), -5),
        at(0.02, struck(band(noise(0.16), 110, 520), 0.006), -2),
        at(throw_at, whoosh(0.22, (pitch / 2, pitch * 1.4, pitch)), -11),
        at(throw_at + 0.12, shaped(grains(0.4, [3000, 900, 80], 1200, 6500), [0, 1, 0.5, 0.2, 0]), -9),
    )
