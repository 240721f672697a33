"""Measuring loudness (LUFS, after ITU-R BS.1770) and bringing a sound to a loudness without clipping it."""

import numpy as np
from scipy import ndimage, signal as scipy_signal

from . import dsp

EFFECT_LUFS = -16.0
SONG_LUFS = -20.0
BACKGROUND_LUFS = -25.0  # steps and other loops that run under everything else

_HEADROOM_DB = -3.0  # leaves room for the overshoot of mp3 coding
_MOST_LIMITING_DB = 11.0  # beyond this a hit loses its snap, so it stays a little quiet instead
_MOST_PASSES = 6
_CLOSE_ENOUGH_LU = 0.05
_BLOCK_SECONDS = 0.4
_K_WEIGHTING = [  # for 44.1 kHz: the head's shelf, then the low cut
    [1.53084123, -2.65097999, 1.16907908, 1.0, -1.66365511, 0.71259543],
    [1.0, -2.0, 1.0, 1.0, -1.98916967, 0.98919904],
]


def lufs(signal):
    """Gated loudness. A sound shorter than one block is measured as if silence followed it."""
    weighted = scipy_signal.sosfilt(_K_WEIGHTING, signal.reshape(len(signal), -1), axis=0)
    block = dsp.samples(_BLOCK_SECONDS)
    energy = np.cumsum(np.pad(np.sum(weighted ** 2, axis=1), (1, max(block - len(signal), 0))))
    powers = (energy[block:] - energy[:-block])[::block // 4] / block
    powers = powers[powers > 1e-7]
    if len(powers) == 0:
        return -np.inf
    return -0.691 + 10 * np.log10(powers[powers > powers.mean() / 10].mean())


def peak_db(signal):
    return float(dsp.decibels(np.abs(signal).max()))


def _limited(signal):
    """Ducks smoothly around each peak. It looks round the ends, so that a loop stays seamless."""
    peaks = np.abs(signal.reshape(len(signal), -1)).max(axis=1)
    allowed = np.minimum(1, dsp.gain(_HEADROOM_DB) / np.maximum(peaks, 1e-10))
    reach = dsp.samples(0.002)
    held = ndimage.minimum_filter1d(allowed, 2 * reach + 1, mode="wrap")
    return dsp.scaled(signal, ndimage.uniform_filter1d(held, reach, mode="wrap"))


def normalised(signal, target):
    """The signal at `target` LUFS, or as near as its peaks allow."""
    signal = signal / np.abs(signal).max()
    most = _HEADROOM_DB + _MOST_LIMITING_DB
    level = min(target - lufs(signal), most)
    # Limiting takes loudness away, and the harder it works the more it takes: a dense run of bright clinks can lose
    # twice what a first guess makes up for. Each pass makes up for what the one before lost.
    for _ in range(_MOST_PASSES):
        shortfall = target - lufs(_limited(signal * dsp.gain(level)))
        if abs(shortfall) < _CLOSE_ENOUGH_LU or (shortfall > 0 and level >= most):
            break
        level = min(level + shortfall, most)
    return _limited(signal * dsp.gain(level))
