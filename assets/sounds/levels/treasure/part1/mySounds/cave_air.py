"""The air in front of the treasure door: a hollow wind in the rock, a deep hum, and drops falling into far pools. It
loops under the whole of the door's puzzle, so it has no tune that the gems' notes could clash with."""

import numpy as np
from scipy import fft

from soundkit import chance
from soundkit.dsp import RATE, at, mix, reverb, samples, times, wrapped
from soundkit.effects import bubble
from soundkit.loudness import BACKGROUND_LUFS
from soundkit.output import sound

LOOP_SECONDS = 16.0


def looped_noise(seconds, low, high):
    """Noise between two pitches that repeats exactly after `seconds`, so that it has no seam."""
    count = samples(seconds)
    frequencies = fft.rfftfreq(count, 1 / RATE)
    response = 1 / np.sqrt((1 + (low / np.maximum(frequencies, 1)) ** 4) * (1 + (frequencies / high) ** 4))
    return fft.irfft(fft.rfft(chance.normal(count)) * response, count)


def looped_swell(seconds, slowest=2, fastest=6):
    """A slow rise and fall that repeats after `seconds`: a few sine waves, each a whole number of times a loop."""
    moments = times(seconds) / seconds
    return sum(np.sin(2 * np.pi * (cycles * moments + chance.uniform(0, 1))) / cycles
               for cycles in range(slowest, fastest + 1))


@sound("back_effects.mp3", lufs=BACKGROUND_LUFS, loop=True)
def cave_air():
    """Wind breathing through the cave in two voices, left and right, a hum from deep in the rock, and drops that fall
    every second or two and echo."""
    wind = [looped_noise(LOOP_SECONDS, low, high) * np.exp(0.6 * looped_swell(LOOP_SECONDS))
            for low, high in ((180, 900), (240, 1200))]
    hum = looped_noise(LOOP_SECONDS, 40, 110) * (1.3 + 0.3 * looped_swell(LOOP_SECONDS, 3, 5))
    drops = mix(*(
        at(moment, bubble(chance.uniform(900, 2200)), chance.uniform(-9, 0))
        for moment in np.cumsum(chance.uniform(0.8, 2.1, 11))[:10]
    ), np.zeros(samples(LOOP_SECONDS)))
    return mix(
        at(0, np.column_stack(wind), -10), at(0, hum, -9),
        at(0, wrapped(reverb(drops, 2.5, -4), LOOP_SECONDS), -2),
    )
