"""The jungle around the path: five loops of birds, insects, frogs and leaves. The level fades from one to another
every few seconds, so each has its own creatures and none may have a seam."""

import numpy as np

from soundkit import chance
from soundkit.dsp import (at, band, faded, follow, highpass, lowpass, mix, noise, panned, resonate, reverb, samples,
                          shaped, struck, sweep, times, tone, wander, wrapped)
from soundkit.effects import creak, drips, knock
from soundkit.loudness import BACKGROUND_LUFS
from soundkit.output import sound


def seamless(signal, seconds, overlap=1.0):
    """A loop of `seconds` cut from a longer steady sound: its last `overlap` seconds fade into its start."""
    size, lap = samples(seconds), samples(overlap)
    ramp = np.sin(np.linspace(0, np.pi / 2, lap)) ** 2
    head = signal[:lap] * np.sqrt(ramp)[:, None] if signal.ndim == 2 else signal[:lap] * np.sqrt(ramp)
    tail = signal[size:size + lap]
    tail = tail * (np.sqrt(1 - ramp)[:, None] if signal.ndim == 2 else np.sqrt(1 - ramp))
    return np.concatenate([head + tail, signal[lap:size]])


def leaves(seconds, low=300, high=3000, gusts=0.15):
    """The canopy stirring: soft noise that swells and dies with the breeze."""
    breeze = np.exp(1.2 * wander(samples(seconds + 1), gusts))
    left, right = (band(noise(seconds + 1), low, high) * breeze for _ in range(2))
    return seamless(np.column_stack([left, right]), seconds)


def chirp(seconds, pitch, brightness=0.25, warble=0.025):
    """One note of a small bird, gliding along the course `pitch` with the quick flutter of a bird's throat."""
    count = samples(seconds)
    flutter = 1 + warble * np.sin(2 * np.pi * chance.uniform(35, 55) * times(seconds))
    return faded(tone(seconds, follow(pitch, count) * flutter, (1, brightness, brightness / 4)), 0.006, seconds / 2)


def song_phrase(notes, gap=0.02):
    """A bird's phrase: notes of (seconds, course of pitch), one after the other."""
    layers, start = [], 0.0
    for seconds, pitch in notes:
        layers.append(at(start, chirp(seconds, pitch), chance.uniform(-3, 0)))
        start += seconds + gap
    return mix(*layers)


def trill(seconds, pitch, per_second=22):
    """A quick run of one note repeated, as a warbler's."""
    count = int(seconds * per_second)
    return mix(*(at(number / per_second, chirp(0.6 / per_second, [pitch * 1.08, pitch]), -0.4 * number)
                 for number in range(count)))


def insects(seconds, pitch, pulses, depth=0.9, swell=0.1):
    """A chorus of cicadas: a high band of noise throbbing `pulses` times a second, swelling slowly."""
    moments = times(seconds)
    throb = 1 - depth * (0.5 + 0.5 * np.cos(2 * np.pi * pulses * moments))
    body = resonate(noise(seconds), (pitch, pitch * 1.5), 6) * throb
    return body * (0.6 + 0.4 * np.cos(2 * np.pi * swell * moments)) ** 2


def cricket(pitch=4300, chirps=3):
    """A cricket's chirp: a few pure pulses very close together."""
    return mix(*(at(0.035 * number, struck(tone(0.025, pitch), 0.003)) for number in range(chirps)))


def croak(pitch=1.0, seconds=0.3):
    """A big frog: a rough creak through a throat sac."""
    return creak(seconds, (95 * pitch, 120 * pitch, 80 * pitch), (280 * pitch, 640 * pitch, 1150 * pitch), 9)


def peep(pitch=2600):
    """A tree frog's rising "peep"."""
    return chirp(0.09, [pitch * 0.8, pitch * 1.1, pitch], 0.5, 0.01)


def hoot(pitch=440):
    """A dove far off in the trees."""
    return lowpass(chirp(0.4, [pitch * 0.95, pitch, pitch * 0.92], 0.12, 0.004), 2000)


def squawk(pitch=900, seconds=0.3):
    """A parrot's harsh call."""
    harsh = tone(seconds, [pitch, pitch * 1.35, pitch * 1.1, pitch * 0.9], np.arange(1, 16) ** -0.7)
    return faded(sweep(harsh * (1 + 0.4 * wander(len(harsh), 60)), [1800, 2600, 2000], 1.2), 0.01, seconds / 3)


def drumming(count=14, pitch=1400):
    """A woodpecker at a hollow branch, slowing as it stops."""
    moments = np.cumsum(follow([0.045, 0.05, 0.07], count))
    return mix(*(at(moment, knock(pitch, 0.05), -0.5 * number) for number, moment in enumerate(moments)))


def placed(events, seconds, room=0.6):
    """Calls at (start, signal, level, pan) folded into a loop, in a leafy room."""
    layers = [at(start, panned(signal, pan), level) for start, signal, level, pan in events]
    return wrapped(reverb(mix(*layers, np.zeros((samples(seconds), 2))), room, -10), seconds)


@sound("forest_1.mp3", lufs=BACKGROUND_LUFS, loop=True)
def morning_birds():
    """Songbirds in the sun: a whistled call and its answer, a warbler's trill, over the breeze."""
    seconds = 10.0
    call = song_phrase([(0.16, [2200, 2900]), (0.12, [2900, 2500]), (0.28, [2400, 3300, 3100])])
    answer = song_phrase([(0.2, [3000, 2300]), (0.2, [2600, 2000])])
    events = [(0.3, call, 0, -0.5), (1.6, answer, -4, 0.6), (4.8, call, -2, -0.4), (6.1, answer, -6, 0.7),
              (3.0, trill(0.9, 4200), -6, 0.2), (8.2, trill(0.7, 3900), -8, -0.1)]
    events += [(chance.uniform(0, seconds), chirp(0.05, [5000, 6200]), chance.uniform(-16, -10),
                chance.uniform(-0.8, 0.8)) for _ in range(14)]
    return mix(at(0, placed(events, seconds)), at(0, leaves(seconds), -12))


@sound("forest_2.mp3", lufs=BACKGROUND_LUFS, loop=True)
def insect_chorus():
    """The heat of noon: cicadas that swell and fade, crickets, and one bird far away."""
    seconds = 12.0
    cicadas = seamless(np.column_stack([insects(seconds + 1, 5200, 38, swell=1 / 6),
                                        insects(seconds + 1, 4700, 41, swell=1 / 4)]), seconds)
    events = [(0.2 + 0.55 * number, cricket(chance.uniform(4100, 4400)), -4 - 2 * (number % 3), 0.6)
              for number in range(21)]
    events += [(5.5, song_phrase([(0.35, [1800, 1500]), (0.45, [1700, 1350])]), -6, -0.7)]
    return mix(at(0, cicadas, -4), at(0, placed(events, seconds, 0.4)), at(0, leaves(seconds, 200, 1500, 0.1), -18))


@sound("forest_3.mp3", lufs=BACKGROUND_LUFS, loop=True)
def frog_pond():
    """A wet hollow: a big frog and a small one croak in turn, tree frogs peep, and water drips from the leaves."""
    seconds = 9.0
    events = [(start, croak(pitch, 0.28), level, pan) for start, pitch, level, pan in
              ((0.1, 1.0, 0, -0.3), (0.5, 1.0, -2, -0.3), (2.9, 1.4, -4, 0.5), (3.25, 1.4, -5, 0.5),
               (5.6, 1.0, -1, -0.3), (6.0, 1.0, -3, -0.3), (6.35, 1.0, -5, -0.3))]
    events += [(chance.uniform(0, seconds), peep(chance.uniform(2300, 3000)), chance.uniform(-9, -4),
                chance.uniform(-0.9, 0.9)) for _ in range(16)]
    events += [(start, drips(1.2, 4), -10, chance.uniform(-0.6, 0.6)) for start in (1.4, 4.3, 7.5)]
    return mix(at(0, placed(events, seconds, 0.8)), at(0, leaves(seconds, 200, 1200, 0.1), -16))


@sound("forest_4.mp3", lufs=BACKGROUND_LUFS, loop=True)
def parrots():
    """High in the canopy: parrots squabble, a woodpecker drums, and a dove coos in the distance."""
    seconds = 11.0
    events = [(0.3, squawk(950), 0, 0.5), (0.7, squawk(1150, 0.22), -3, 0.45), (5.2, squawk(820, 0.4), -1, -0.5),
              (7.9, squawk(1050), -2, 0.6), (8.25, squawk(1250, 0.2), -5, 0.65),
              (2.4, drumming(), -5, -0.6), (9.6, drumming(9, 1600), -9, -0.6)]
    events += [(start, hoot(430), -12, -0.2) for start in (3.6, 4.3, 4.8)]
    events += [(chance.uniform(0, seconds), chirp(0.07, [3600, 4400]), chance.uniform(-16, -11),
                chance.uniform(-0.8, 0.8)) for _ in range(10)]
    return mix(at(0, placed(events, seconds, 0.8)), at(0, leaves(seconds, 300, 2500, 0.2), -12))


@sound("forest_5.mp3", lufs=BACKGROUND_LUFS, loop=True)
def breeze():
    """A wind sweeps through the tall trees and the leaves hiss, and a dove's three notes come and go."""
    seconds = 8.0
    gust = shaped(band(noise(seconds + 1), 400, 5000), [0.3, 0.6, 1, 0.7, 0.4, 0.5, 0.9, 0.4, 0.3])
    wind = seamless(np.column_stack([gust, highpass(lowpass(noise(seconds + 1), 900), 150)]), seconds)
    events = [(start, hoot(pitch), -6, 0.4) for start, pitch in ((1.0, 520), (1.6, 520), (2.05, 470))]
    events += [(5.2, song_phrase([(0.12, [2600, 3200])] * 4, 0.06), -8, -0.5)]
    return mix(at(0, wind, -4), at(0, leaves(seconds, 1500, 7000, 0.3), -8), at(0, placed(events, seconds, 1.0)))
