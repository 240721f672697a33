"""Turns functions that return a signal into resources of the build: mastered, encoded and checked."""

from dataclasses import dataclass

import numpy as np

from pipeline.registry import AssetError, register

from . import chance, checks, dsp, files, loudness

# The codec smears a hard attack back over the few milliseconds before it. A sound that opens on a hit is given this
# much quiet ahead of its first sample, so that the smear rises out of silence instead of starting with a step.
_LEAD_SECONDS = 0.005


def _trimmed(signal):
    """Without silence or a click at either end."""
    signal = dsp.highpass(signal, 35)
    level = dsp.decibels(dsp.envelope(signal, 0.004))
    start = np.flatnonzero(level > level.max() - 36)[0]
    end = np.flatnonzero(level > level.max() - 48)[-1]
    return np.pad(dsp.faded(signal[start:end], 0.001), [(dsp.samples(_LEAD_SECONDS), 0)] + [(0, 0)] * (signal.ndim - 1))


def write_sound(path, name, make, lufs=loudness.EFFECT_LUFS, loop=False):
    """Writes what `make()` returns to `path`, or raises AssetError. `name` seeds its randomness."""
    chance.seed(name)
    try:
        signal = make()
    except ValueError as error:
        raise AssetError(str(error)) from error
    fault = checks.source_fault(signal)
    if fault is None:
        files.write(path, loudness.normalised(signal - signal.mean(axis=0) if loop else _trimmed(signal), lufs))
        fault = checks.finished_fault(files.read(path), lufs, loop)
    if fault is not None:
        raise AssetError(f"the sound {fault}")


@dataclass(frozen=True)
class SoundFile:
    """How one file of a resource folder is made. The asset tests hold every built file to its `lufs` and `loop`."""

    name: str
    make: object
    lufs: float
    loop: bool

    def __call__(self, path):
        write_sound(path, self.name, self.make, self.lufs, self.loop)


def add_sound(name, make, lufs=loudness.EFFECT_LUFS, loop=False):
    """Registers the file `name` in the calling script's resource folder. A loop keeps its exact length."""
    register(name, SoundFile(name, make, lufs, loop))


def sound(name, lufs=loudness.EFFECT_LUFS, loop=False):
    """Decorator form of add_sound()."""
    def decorate(make):
        add_sound(name, make, lufs, loop)
        return make
    return decorate


def song(name, lufs=loudness.SONG_LUFS, loop=True):
    """Decorator for a function that returns a Score."""
    def decorate(compose):
        add_sound(name, lambda: compose().loop() if loop else compose().once(), lufs, loop)
        return compose
    return decorate
