"""Footsteps."""

from .. import chance
from ..dsp import at, band, mix, noise, resonate, struck, wrapped
from .friction import grains
from .impacts import knock, thud

BEAT_SECONDS = 0.4
_STEPS_IN_LOOP = 4


def _on_sand(pitch):
    crunch = grains(0.3, [5000, 2200, 300], 520 * pitch, 3600 * pitch)
    return mix(at(0, struck(crunch, 0.022)), at(0, struck(band(noise(0.14), 110 * pitch, 480 * pitch), 0.008), -1))


def _on_rock(pitch):
    tap = resonate(struck(noise(0.06), 0.0005), [chance.around(hertz * pitch, 0.06) for hertz in (620, 1150, 2050)], 7)
    return mix(at(0, tap), at(0, thud(125 * pitch, 0.1), -3), at(0.01, struck(grains(0.16, 900, 1500, 5500)), -15))


def _on_wood(pitch):
    return mix(at(0, knock(170 * pitch, 0.18)), at(0, thud(100 * pitch, 0.12), -5))


_GROUNDS = {"sand": _on_sand, "rock": _on_rock, "wood": _on_wood}


def footstep(ground, pitch=1.0, roll=0.07):
    """Heel, then toe `roll` seconds later, on "sand", "rock" or "wood". A heavy foot has a pitch under 1."""
    return mix(at(0, _GROUNDS[ground](pitch)), at(roll, _GROUNDS[ground](pitch * 1.25), -8))


def step_loop(ground, pitch=1.0, running=False):
    """Left and right feet on the beat, as a loop. A runner lands flat and kicks off between the beats."""
    layers = []
    for number in range(_STEPS_IN_LOOP):
        foot = chance.around(pitch * (0.9 if number % 2 else 1.05), 0.04)
        start = 0.004 + number * BEAT_SECONDS
        layers.append(at(start, footstep(ground, foot, 0.025 if running else 0.08), chance.uniform(-2, 0)))
        if running:
            layers.append(at(start + BEAT_SECONDS / 2, _GROUNDS[ground](foot * 1.4), -12))
    return wrapped(mix(*layers), _STEPS_IN_LOOP * BEAT_SECONDS)
