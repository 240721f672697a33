"""Things that are hit: wood, earth and metal."""

import numpy as np

from .. import chance
from ..dsp import at, band, lowpass, mix, noise, resonate, struck, sweep, tone, wander
from .friction import grains


def modes(pitch, seconds, partials):
    """A struck body. Each partial is (ratio to `pitch`, strength, share of `seconds` that it rings)."""
    return mix(*(
        strength * struck(tone(seconds * share, pitch * ratio), 0.0005)
        for ratio, strength, share in partials if pitch * ratio < 15000
    ))


def knock(pitch=300, seconds=0.16):
    """A rap on wood: a plank near 150 Hz, a peg near 1000."""
    pitches = [chance.around(pitch * ratio, 0.05) for ratio in (1.6, 2.3, 3.4, 4.9, 6.8) if pitch * ratio < 12000]
    return mix(
        at(0, modes(pitch, seconds, [(1, 1, 1), (2.14, 0.6, 0.7), (3.7, 0.35, 0.4)])),
        at(0, resonate(struck(noise(seconds * 0.6)), pitches, 12), -2),
        at(0, struck(band(noise(0.015), 1200, 6000), 0.0003), -13),
    )


def coconut(pitch=520):
    """The hollow "tock" of a nut."""
    hollow = struck(tone(0.2, [pitch * 1.08, pitch, pitch * 0.98, pitch * 0.97], (1, 0.12)), 0.0006)
    return mix(at(0, hollow), at(0, knock(pitch * 1.83, 0.08), -5), at(0, thud(pitch / 3, 0.1), -9))


def thud(pitch=90, seconds=0.25):
    """Something heavy meeting something soft, with enough above the bass for a small loudspeaker."""
    body = struck(tone(seconds, [pitch * 2, pitch * 1.1, pitch, pitch * 0.85, pitch * 0.8], (1, 0.4, 0.2)), 0.002)
    return mix(at(0, body), at(0, struck(band(noise(seconds * 0.7), pitch * 2, pitch * 10), 0.002), -3))


def clink(pitch=2400, seconds=0.3):
    """A small piece of metal."""
    ratios = (1, 1.007, 1.72, 2.33, 3.06, 3.91)
    partials = [
        (ratio if ratio < 1.1 else chance.around(ratio, 0.04), chance.around(1 / ratio, 0.4), ratio ** -0.6)
        for ratio in ratios
    ]
    return mix(at(0, modes(pitch, seconds, partials)), at(0, struck(band(noise(0.01), 2500, 9000), 0.0002), -12))


def bell(pitch, seconds=1.2):
    """A clear chime that shimmers."""
    partials = [(1, 1, 1), (1.003, 0.4, 0.9), (2, 0.3, 0.6), (2.76, 0.22, 0.4), (5.4, 0.08, 0.2)]
    return modes(pitch, seconds, partials)


def coins(seconds=0.5, count=12):
    """Coins tumbling onto each other, thickly at first."""
    moments = seconds * np.linspace(0, 1, count) ** 1.5 + np.append(0, chance.uniform(0, 0.02, count - 1))
    return mix(*(
        at(moment, clink(chance.uniform(2300, 4300), chance.uniform(0.15, 0.4)), chance.uniform(-5, 0) - 9 * share)
        for moment, share in zip(moments, np.linspace(0, 1, count))
    ))


def chain(moments, pitch=1100):
    """Iron links knocking at each of `moments`."""
    return mix(*(
        at(moment + lag, clink(chance.around(pitch, 0.3), chance.uniform(0.07, 0.18)), level + chance.uniform(-5, 0))
        for moment in moments for lag, level in ((0, 0), (chance.uniform(0.01, 0.035), -5))
    ))


def explosion(seconds=1.0, pitch=60):
    """A round cartoon boom."""
    roar = sweep(noise(seconds), [1500, 500, 300, 200, 140], 0.5)
    roar *= 1 + 0.5 * wander(len(roar), 30)
    return mix(
        at(0, thud(pitch, seconds * 0.6), -2),
        at(0, struck(np.tanh(roar / roar.std()), 0.003)),
        at(0, struck(lowpass(noise(0.08), 4500)), -5),
        at(0.05, struck(grains(seconds, [250, 60, 10], 600, 3500), 0.05), -13),
    )
