"""The gold cave: its waterfall, the crowd of pirates cheering at the back, and the gold that pays out at a tap. Its
chimes keep to D major, the key of the cave's song."""

import numpy as np
from scipy import fft

from soundkit import chance
from soundkit.cast import CAPTAIN, DUFUS
from soundkit.dsp import (RATE, at, band, faded, mix, noise, panned, reverb, samples, shaped, struck, sweep, times,
                          wrapped)
from soundkit.effects import bubbles, clink, coins, grains, sparkle, thud
from soundkit.instruments import CELESTA, GLOCKENSPIEL, HARP
from soundkit.loudness import BACKGROUND_LUFS
from soundkit.output import sound
from soundkit.score import riff
from soundkit.voice import Speaker, say

WATERFALL_SECONDS = 6.0

# The crew's pirates, big and small, gruff and bright, each with a voice of his own.
PIRATES = (
    CAPTAIN, DUFUS, CAPTAIN.but(hertz=150, mouth=1.05), DUFUS.but(hertz=118, mouth=0.9),
    Speaker(hertz=175, mouth=1.1, edge=0.7, breath=0.1, rasp=0.3),
    Speaker(hertz=140, mouth=0.95, edge=0.6, breath=0.12, rasp=0.45, jitter=0.25),
    Speaker(hertz=205, mouth=1.18, edge=0.55, breath=0.08, nasal=0.3),
    Speaker(hertz=108, mouth=0.88, edge=0.5, breath=0.1, rasp=0.2, vibrato=0.4),
)
# Shouts of joy: "hooray", "yo-ho", "yay" and "hey".
SHOUTS = ("hu:{0}:1,3 rei:{1}:7,10,9,5", "yo:{0}:2,5 ho:{1}:8,11,9,6", "yei:{1}:4,11,12,8", "hei:{1}:5,10,7")


def looped_noise(seconds, low, high):
    """Noise between two pitches that repeats exactly after `seconds`, so that it has no seam."""
    count = samples(seconds)
    frequencies = fft.rfftfreq(count, 1 / RATE)
    response = 1 / np.sqrt((1 + (low / np.maximum(frequencies, 1)) ** 4) * (1 + (frequencies / high) ** 4))
    return fft.irfft(fft.rfft(chance.normal(count)) * response, count)


@sound("waterfall.wav", lufs=BACKGROUND_LUFS, loop=True)
def waterfall():
    """A waterfall far off at the back of the cave: a roar that is thick in the low middle, a hiss of spray, and
    water churning in the pool below, a little different in each ear."""
    def side():
        roar = looped_noise(WATERFALL_SECONDS, 120, 1500)
        spray = looped_noise(WATERFALL_SECONDS, 2500, 7000)
        churn = wrapped(bubbles(WATERFALL_SECONDS, 70, 220, 700), WATERFALL_SECONDS)
        return mix(at(0, roar), at(0, spray, -12), at(0, churn, -9))

    return np.column_stack([side(), side()])


def crowd(seconds, voices, length_ms):
    """Pirates cheering together: the first two at once, the others each at his own moment, from his own place, over a
    roar of the rest and their clapping."""
    shouts = []
    for number in range(voices):
        speaker = PIRATES[number % len(PIRATES)]
        words = SHOUTS[int(chance.uniform(0, len(SHOUTS)))]
        first, second = chance.around(length_ms * 0.35, 0.2), chance.around(length_ms * 0.65, 0.2)
        shout = say(speaker, words.format(f"{first:.0f}", f"{second:.0f}"))
        start = chance.uniform(0, 0.08 if number < 2 else max(seconds - second / 1000 - 0.3, 0.05))
        shouts.append(at(start, panned(shout, chance.uniform(-0.7, 0.7)), chance.uniform(-6, 0)))
    roar = shaped(sweep(noise(seconds), [700, 1100, 900, 800], 0.8), [0.6, 1, 1, 0.8, 0])
    claps = [at(chance.uniform(0, seconds - 0.2), struck(band(noise(0.05), 900, 4500), 0.001), chance.uniform(-14, -6))
             for _ in range(int(seconds * 9))]
    return reverb(mix(*shouts, at(0, roar, -12), *claps), 1.2, -12)


@sound("crowd_cheer_long.mp3")
def cheer_long():
    """The whole crowd bursts into cheers as the cave opens, for four and a half seconds."""
    return faded(crowd(4.6, 16, 700), 0.01, 0.8)


@sound("crowd_cheer_short1.mp3")
def cheer_short_hooray():
    """A quick "hooray!" from a handful of pirates."""
    return faded(crowd(1.5, 6, 560), 0.01, 0.3)


@sound("crowd_cheer_short2.mp3")
def cheer_short_yoho():
    """A handful of pirates whoop, a whistle above them."""
    whistle = faded(sweep(noise(0.6), [1800, 2600, 2200], 30) + 0.5 * np.sin(
        2 * np.pi * np.cumsum(np.interp(times(0.6), [0, 0.2, 0.6], [1700, 2500, 2100])) / RATE), 0.03, 0.2)
    return faded(mix(crowd(1.4, 5, 480), at(0.15, whistle, -6)), 0.01, 0.3)


@sound("crowd_cheer_short3.mp3")
def cheer_short_laugh():
    """Pirates cheer and clap, one laughing "ha-ha-ha"."""
    laugh = say(CAPTAIN.but(hertz=140), "ha:130:6,4 ha:130:5,3 ha:180:4,1")
    return faded(mix(crowd(1.6, 5, 520), at(0.25, laugh, -3)), 0.01, 0.3)


@sound("win_gold.mp3")
def gold_pours():
    """Gold bursts out of the pile and pours down, with a rising harp and a bright chime: a fortune for the taking."""
    pour = mix(*(at(0.08 * wave, coins(0.6, 16), -2.5 * wave) for wave in range(4)))
    return reverb(mix(
        at(0, struck(grains(0.25, [4000, 1500], 1800, 7000), 0.005), -8), at(0, thud(140, 0.15), -10),
        at(0.02, pour), at(0.05, riff(HARP, "d5 f#5 a5 d6 f#6 a6", 40), -6),
        at(0.3, riff(GLOCKENSPIEL, "a6 d7:4", 90), -4), at(0.35, sparkle(0.7, 10), -11),
    ), 0.8)


@sound("touch_gold.mp3")
def gold_clinks():
    """The pile is spent: a few coins shift and clink, and a faint twinkle."""
    return reverb(mix(
        at(0, clink(3400, 0.25)), at(0.05, clink(2700, 0.3), -4), at(0.13, clink(3900, 0.2), -7),
        at(0, struck(grains(0.2, 3000, 1500, 6500), 0.004), -10), at(0.1, riff(CELESTA, "a6'", 60), -12),
    ), 0.5)
