"""The cartoon voice: a buzzing glottis and a breath, through a mouth whose resonances move with the phrase."""

from dataclasses import dataclass, replace

import numpy as np
from scipy import ndimage, signal as scipy_signal

from . import chance, dsp, output, phrase

_OVERSAMPLING = 4
_UPPER_FORMANTS = (3400, 4400, 5400)
_BANDWIDTHS = (85, 105, 160, 260, 360, 520)


@dataclass(frozen=True)
class Speaker:
    """A character's register and timbre."""

    hertz: float  # speaking pitch
    mouth: float = 1.0  # scales the resonances: under 1 is a big head, over 1 a small one
    edge: float = 0.5  # from soft and round (0) to pressed and bright (1)
    breath: float = 0.08
    rasp: float = 0.0  # gravel: uneven pulses and a flutter
    nasal: float = 0.0
    jitter: float = 0.12  # semitones of unsteadiness
    vibrato: float = 0.25  # semitones
    vibrato_hertz: float = 5.8

    def but(self, **changes):
        """The same character in another mood."""
        return replace(self, **changes)


def _pitch(speaker, semitones):
    count = len(semitones)
    vibrato_rate = speaker.vibrato_hertz * (1 + 0.12 * dsp.wander(count, 4))
    vibrato = np.sin(2 * np.pi * np.cumsum(vibrato_rate) / dsp.RATE + chance.uniform(0, 2 * np.pi))
    unsteady = speaker.jitter * (dsp.wander(count, 140) + 1.5 * dsp.wander(count, 18))
    return speaker.hertz * 2 ** ((semitones + speaker.vibrato * vibrato + unsteady) / 12)


def _glottis(speaker, pitch):
    """The pulses of the vocal folds, and how far they stand open."""
    cycles = np.cumsum(np.repeat(pitch, _OVERSAMPLING)) / (dsp.RATE * _OVERSAMPLING)
    number = cycles.astype(int)
    opening = np.minimum((cycles - number) / (0.78 - 0.33 * speaker.edge), 1)
    strengths = 1 + (0.04 + 0.22 * speaker.rasp) * chance.normal(number[-1] + 1)
    strengths[::2] *= 1 - 0.4 * speaker.rasp
    flow = opening ** 2 * (1 - opening)  # opens slowly and snaps shut
    pulses = np.where(opening < 1, opening * (2 - 3 * opening), 0) * strengths[number]
    pulses = dsp.lowpass(scipy_signal.resample_poly(pulses, 1, _OVERSAMPLING), 2500 + 7000 * speaker.edge, order=1)
    flutter = 1 + 0.35 * speaker.rasp * dsp.tone(dsp.length(pitch), 31 + 8 * dsp.wander(len(pitch), 20))
    return pulses * flutter / pulses.std(), flow[::_OVERSAMPLING] / flow.max()


def _mouth(speaker, formants, muffle, pitch, damping):
    """The mouth's response at each hop: six resonators in a row."""
    frequencies = dsp.filter_frequencies()
    rate = 12000 * speaker.mouth  # six resonances fill a tube's spectrum up to half of this
    delay = np.exp(-2j * np.pi * frequencies / rate).astype(np.complex64)
    centres = np.column_stack([formants, np.tile(_UPPER_FORMANTS, (len(formants), 1))]) * speaker.mouth
    # On a high note the jaw drops to keep the first resonance above the pitch, as a singer's does.
    centres[:, 0] = np.maximum(centres[:, 0], 1.25 * pitch)
    centres[:, 1] = np.maximum(centres[:, 1], centres[:, 0] + 250)
    response = 1 / (1 + 1j * frequencies / (0.4 * rate)) ** 2 * (frequencies < 0.78 * rate)
    for centre, bandwidth in zip(centres.T, _BANDWIDTHS):
        radius = np.exp(-np.pi * (bandwidth * damping + 0.16 * pitch) / rate)
        b = (2 * radius * np.cos(2 * np.pi * centre / rate))[:, None].astype(np.float32)
        c = (-radius ** 2)[:, None].astype(np.float32)
        response = response * ((1 - b - c) / (1 - b * delay - c * delay ** 2))
    response /= 1 + 1j * muffle[:, None] * frequencies / 450
    # A raised voice is brighter; a small mouth's less so, or its "ee" would be piercing.
    response *= (1 + 1j * frequencies / (700 * speaker.mouth ** 3)) / (1 + 1j * frequencies / 2800)
    response /= 1 + 1j * frequencies * speaker.mouth ** 4 / 10000
    twang = 1j * frequencies / (1900 * speaker.mouth)
    return response * (1 + 2.5 * speaker.nasal * twang / 2 / (twang ** 2 + twang / 2 + 1))


def _levelled(signal):
    """At an even level, whichever resonance a harmonic happens to cross; the phrase alone sets the dynamics."""
    return signal / ndimage.uniform_filter1d(dsp.envelope(signal, 0.03) + 1e-9, dsp.samples(0.015))


def say(speaker, words, ms=None):
    """`speaker` saying a phrase (see phrase.py); with `ms`, stretched to last that long."""
    moves = phrase.movements(words, ms)
    seconds = len(moves.voicing) / 1000
    sample_ms = dsp.times(seconds) * 1000
    hop_ms = np.arange(dsp.hop_count(sample_ms)) * dsp.HOP * 1000 / dsp.RATE

    def track(values, moments=sample_ms):
        return np.interp(moments, np.arange(len(values)), values)

    pitch = _pitch(speaker, track(moves.semitones))
    pulses, opening = _glottis(speaker, pitch)
    formants = np.column_stack([track(column, hop_ms) for column in moves.formants.T])
    shape = (speaker, formants, track(moves.muffle, hop_ms), np.interp(hop_ms, sample_ms, pitch))
    air = dsp.lowpass(dsp.highpass(dsp.noise(seconds), 700 * speaker.mouth), 3500, order=1)
    air /= air.std()
    throat = pulses + 0.7 * speaker.breath * air * (0.4 + opening)
    voiced = _levelled(dsp.moving_filter(throat, _mouth(*shape, damping=1)))
    whispered = _levelled(dsp.moving_filter(dsp.lowpass(air, 2200, order=1), _mouth(*shape, damping=2.2)))
    hissed = _levelled(dsp.sweep(dsp.noise(seconds), track(moves.hiss_hertz, hop_ms) * speaker.mouth ** 0.5, 1.6))
    dry = voiced * track(moves.voicing) + whispered * track(moves.breath) + hissed * track(moves.hiss)
    return dsp.reverb(dsp.faded(dsp.dispersed(dsp.highpass(dry, 0.6 * speaker.hertz))), 0.2, -19)


def add_line(name, speaker, words, ms=None):
    """Registers one voice clip. `words` is a phrase, or a function that makes one up (as laugh() does)."""
    output.add_sound(name, lambda: say(speaker, words() if callable(words) else words, ms))


def add_lines(prefix, speaker, *phrases, ms=None):
    """Registers a numbered family of voice clips: prefix + "1.mp3" and so on."""
    for number, words in enumerate(phrases, 1):
        add_line(f"{prefix}{number}.mp3", speaker, words, ms)
