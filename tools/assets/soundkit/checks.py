"""What no sound of the game may be: silent, clipped, late, clicking, or a copy of another."""

import itertools

import numpy as np
from scipy import fft

from . import dsp, loudness

PEAK_LIMIT_DB = -1.0
_SILENCE_DB = -60.0
_LOUDNESS_TOLERANCE = 4.0
_LATEST_START_SECONDS = 0.04
_CLICK_AMPLITUDE = 0.03
_COPY_LIKENESS = 0.93
_COMPARED_SAMPLES = 1 << 16


def source_fault(signal):
    """Why a freshly built signal is not worth mastering, or None."""
    if not np.all(np.isfinite(signal)):
        return "has samples that are not numbers"
    if len(signal) < dsp.samples(0.02) or loudness.peak_db(signal) < _SILENCE_DB:
        return "is silent"
    at_peak = (np.abs(signal) >= np.abs(signal).max() * (1 - 1e-9)).reshape(len(signal), -1).any(axis=1)
    if np.any(at_peak[2:] & at_peak[1:-1] & at_peak[:-2]):
        return "is clipped: its peaks are flat"
    return None


def finished_fault(signal, target_lufs, loop):
    """Why a decoded file must not ship, or None."""
    if loudness.peak_db(signal) > PEAK_LIMIT_DB:
        return f"is clipped: it peaks at {loudness.peak_db(signal):.1f} dB"
    measured = loudness.lufs(signal)
    if abs(measured - target_lufs) > _LOUDNESS_TOLERANCE:
        return f"measures {measured:.1f} LUFS instead of {target_lufs:.0f}"
    if loudness.peak_db(signal[:dsp.samples(_LATEST_START_SECONDS)]) < loudness.peak_db(signal) - 45:
        return "starts with silence"
    if loop:
        seam = np.concatenate([signal[-64:], signal[:64]])
        steps = np.abs(np.diff(seam, axis=0)).reshape(len(seam) - 1, -1).max(axis=1)
        if steps[63] > max(_CLICK_AMPLITUDE, 2 * np.delete(steps, 63).max()):
            return "clicks where it loops"
    elif np.abs(signal[[0, -1]]).max() > _CLICK_AMPLITUDE:
        return "clicks at its start or end"
    return None


def _spectrum(signal):
    """The spectrum of a sound's opening, in mono and at unit energy."""
    opening = signal.reshape(len(signal), -1).mean(axis=1)[:_COMPARED_SAMPLES].astype(np.float32)
    return fft.rfft(opening / max(np.linalg.norm(opening), 1e-10), 2 * _COMPARED_SAMPLES)


def _alike(first, second, likeness):
    # The magnitudes alone bound the correlation from above, which settles nearly every pair cheaply.
    return (np.abs(first) @ np.abs(second) / _COMPARED_SAMPLES > likeness
            and np.abs(fft.irfft(first * second.conj())).max() > likeness)


def copies(sounds, likeness=_COPY_LIKENESS):
    """The pairs of names in {name: signal} that are one sound, apart from level and a shift in time: whose
    waveforms, at their best alignment, correlate by more than `likeness`."""
    spectra = {name: _spectrum(signal) for name, signal in sounds.items()}
    return [pair for pair in itertools.combinations(sorted(spectra), 2)
            if _alike(*map(spectra.get, pair), likeness)]
