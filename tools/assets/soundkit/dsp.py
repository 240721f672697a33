"""Signals and what shapes them. A signal is a float array at RATE: (n,) for mono, (n, 2) for stereo.

Times are in seconds, pitches in hertz and levels in decibels. A "course" is a number, or a list of numbers that a
value passes through at even intervals.
"""

import numpy as np
from scipy import fft, interpolate, ndimage, signal as scipy_signal

from . import chance

RATE = 44100
HOP = 128  # samples between two settings of a moving filter
_MOVING_FILTER_SIZE = 2048


def samples(seconds):
    return int(round(seconds * RATE))


def length(signal):
    return len(signal) / RATE


def times(seconds):
    return np.arange(samples(seconds)) / RATE


def gain(decibels):
    return 10 ** (decibels / 20)


def decibels(amplitude):
    return 20 * np.log10(np.maximum(amplitude, 1e-10))


def follow(course, count):
    """`count` values that glide through a course without overshooting it."""
    values = np.atleast_1d(np.asarray(course, float))
    if len(values) == 1:
        return np.full(count, values[0])
    if len(values) == count:
        return values
    return interpolate.pchip_interpolate(np.linspace(0, 1, len(values)), values, np.linspace(0, 1, count))


def scaled(signal, factors):
    """Multiplies a mono or stereo signal by one factor a sample."""
    return (signal.T * factors).T


def shaped(signal, course):
    """The signal with its amplitude following a course."""
    return scaled(signal, follow(course, len(signal)))


def faded(signal, fade_in=0.002, fade_out=0.02):
    position = np.arange(len(signal))
    ramp = np.minimum(position / max(samples(fade_in), 1), position[::-1] / max(samples(fade_out), 1))
    return scaled(signal, np.sin(np.minimum(ramp, 1) * np.pi / 2) ** 2)


def struck(signal, attack=0.001):
    """The signal as if hit: it rises within `attack` and has died away (by 50 dB) at its end."""
    return faded(scaled(signal, gain(np.linspace(0, -50, len(signal)))), attack, length(signal) / 10)


def noise(seconds):
    return chance.normal(samples(seconds))


def wander(count, per_second):
    """`count` samples of a smooth random drift, mostly within -1 and 1."""
    return follow(0.6 * chance.normal(int(count / RATE * per_second) + 3), count)


def tone(seconds, pitch, harmonics=(1,)):
    """An oscillator that follows the course `pitch`, with the given strengths of its harmonics."""
    phase = 2 * np.pi * np.cumsum(follow(pitch, samples(seconds))) / RATE
    return sum(strength * np.sin(number * phase) for number, strength in enumerate(harmonics, 1))


def _filtered(signal, edges, kind, order):
    return scipy_signal.sosfilt(scipy_signal.butter(order, edges, kind, fs=RATE, output="sos"), signal, axis=0)


def lowpass(signal, cutoff, order=2):
    return _filtered(signal, cutoff, "lowpass", order)


def highpass(signal, cutoff, order=2):
    return _filtered(signal, cutoff, "highpass", order)


def band(signal, low, high, order=2):
    return _filtered(signal, (low, high), "bandpass", order)


def resonate(signal, pitches, sharpness):
    """The signal heard through a body that rings at `pitches`."""
    return sum(scipy_signal.lfilter(*scipy_signal.iirpeak(pitch, sharpness, RATE), signal) for pitch in pitches)


def dispersed(signal):
    """The same sound with lower peaks: all-pass filters spread each sharp pulse over a few milliseconds."""
    for pitch in (350, 600, 900, 1300, 1900):
        poles = scipy_signal.iirpeak(pitch, 2, RATE)[1]
        signal = scipy_signal.lfilter(poles[::-1], poles, signal, axis=0)
    return signal


def hop_count(signal):
    """How many settings a moving filter needs for this signal."""
    return len(signal) // HOP + 2


def filter_frequencies():
    """The frequencies at which a moving filter's response is given."""
    return fft.rfftfreq(_MOVING_FILTER_SIZE, 1 / RATE)


def moving_filter(signal, responses):
    """Filters a mono signal by `responses`: a row of complex gains at filter_frequencies() for each hop."""
    count = hop_count(signal)
    padded = np.pad(signal, (HOP, count * HOP - len(signal)))
    frames = np.lib.stride_tricks.sliding_window_view(padded, 2 * HOP)[::HOP] * np.hanning(2 * HOP + 1)[:-1]
    pieces = fft.irfft(fft.rfft(frames, _MOVING_FILTER_SIZE) * responses).reshape(count, -1, HOP)
    total = np.zeros((count + pieces.shape[1], HOP))
    for offset in range(pieces.shape[1]):
        total[offset:offset + count] += pieces[:, offset]
    return total.ravel()[HOP:HOP + len(signal)]


def sweep(signal, centre, sharpness=2.0):
    """The signal through a band filter whose centre follows a course."""
    s = 1j * filter_frequencies() / follow(centre, hop_count(signal))[:, None]
    return moving_filter(signal, (s / sharpness / (s * s + s / sharpness + 1)) ** 2)


def envelope(signal, window=0.03):
    """The running RMS level of a signal."""
    power = signal ** 2 if signal.ndim == 1 else np.mean(signal ** 2, axis=1)
    return np.sqrt(np.maximum(ndimage.uniform_filter1d(power, samples(window), mode="constant"), 0))


def at(seconds, signal, level=0.0):
    """A layer for mix(): the signal starting at `seconds`, with its loudest moment at `level`."""
    padding = [(samples(seconds), 0)] + [(0, 0)] * (signal.ndim - 1)
    return np.pad(signal * gain(level) / max(envelope(signal).max(), 1e-10), padding)


def panned(signal, pan=0.0):
    """The signal in stereo, between left (-1) and right (1)."""
    angle = (pan + 1) * np.pi / 4
    return signal.reshape(len(signal), -1) * np.sqrt(2) * np.array([np.cos(angle), np.sin(angle)])


def mix(*layers):
    """The sum of signals of any lengths; stereo if any of them is."""
    stereo = any(layer.ndim == 2 for layer in layers)
    longest = max(len(layer) for layer in layers)
    total = np.zeros((longest, 2) if stereo else longest)
    for layer in layers:
        total[:len(layer)] += panned(layer) if stereo else layer
    return total


def wrapped(signal, seconds):
    """A loop of exactly `seconds`: whatever rings on past its end is folded into its start."""
    size = samples(seconds)
    return mix(np.zeros(size), *(signal[start:start + size] for start in range(0, len(signal), size)))


def reverb(signal, seconds=0.5, level=-14.0):
    """The signal in a room that rings for `seconds`; high notes die first."""
    def room():
        bright = np.pad(struck(band(noise(seconds / 2), 2500, 7000)), (0, samples(seconds) - samples(seconds / 2)))
        response = faded(struck(band(noise(seconds), 200, 2500)) + 0.6 * bright, 0.012)
        return np.pad(response / np.linalg.norm(response), (samples(0.008), 0))

    response = room() if signal.ndim == 1 else np.column_stack([room(), room()])
    # The room's energy lies in a fifth of the spectrum, where it would otherwise come out that much louder.
    return mix(signal, gain(level) * np.sqrt(0.2) * scipy_signal.oaconvolve(signal, response, axes=0))
