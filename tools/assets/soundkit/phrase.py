"""Phrases for the voice synthesiser, and the movements of mouth and pitch that they stand for.

A phrase is a row of syllables, "a:120:0 _:30 hoi:450:5,9,4". Each gives its letters (see phonemes.py; `_` is a
pause), its length in milliseconds, the course of its pitch in semitones from the speaker's own, and optionally
its level in decibels.
"""

from typing import NamedTuple

import numpy as np
from scipy import ndimage

from . import chance, dsp
from .phonemes import PHONEMES, REST

_MOST_CONSONANT_SHARE = 0.55


class Movements(NamedTuple):
    """One value a millisecond of everything that moves while a phrase is spoken."""

    semitones: np.ndarray
    formants: np.ndarray
    voicing: np.ndarray
    breath: np.ndarray
    hiss: np.ndarray
    hiss_hertz: np.ndarray
    muffle: np.ndarray


def laugh(syllable, count, ms, pitch, fade=-5.0):
    """A run of `count` syllables along the course `pitch`, each with its own little fall, a bit uneven."""
    levels = np.linspace(0, fade, count)
    return " ".join(
        f"{syllable}:{chance.around(ms, 0.07):.0f}:{top + 1:.1f},{top + 1.5:.1f},{top - 2:.1f}:{level:.1f}"
        for top, level in zip(dsp.follow(pitch, count) + chance.uniform(-0.5, 0.5, count), levels)
    )


def _phoneme_lengths(phonemes, ms):
    fixed = sum(phoneme.ms or 0 for phoneme in phonemes)
    open_count = sum(phoneme.ms is None for phoneme in phonemes)
    squeeze = min(1, _MOST_CONSONANT_SHARE * ms / max(fixed, 1)) if open_count else ms / fixed
    share = (ms - fixed * squeeze) / max(open_count, 1)
    ends = np.round(np.cumsum([phoneme.ms * squeeze if phoneme.ms else share for phoneme in phonemes]))
    return np.diff(ends, prepend=0).astype(int)


def _syllable(word, stretch):
    """Columns of semitones, three formants and the rest of Movements; NaN where the neighbours decide."""
    letters, ms, pitch, level = (word.split(":") + [None, None])[:4]
    if ms is None or (letters != "_" and not set(letters) <= PHONEMES.keys()):
        raise ValueError(f"'{word}' is not a syllable")
    phonemes = [REST] if letters == "_" else [phoneme for letter in letters for phoneme in PHONEMES[letter]]
    rows = [(np.nan, *(phoneme.formants or [np.nan] * 3), *phoneme[2:]) for phoneme in phonemes]
    table = np.repeat(np.array(rows), _phoneme_lengths(phonemes, float(ms) * stretch), axis=0)
    voiced = np.flatnonzero(table[:, 4] > 0.2)
    if len(voiced) > 1:
        span = slice(voiced[0], voiced[-1] + 1)
        count = span.stop - span.start
        table[span, 0] = dsp.follow([float(value) for value in (pitch or "0").split(",")], count)
        table[span, 4] *= dsp.follow([0.8, 1, 0.97, 0.85, 0.5], count)  # a syllable swells and runs out of air
    table[:, 4:7] *= dsp.gain(float(level or 0))
    return table


def _filled(column, default):
    known = np.flatnonzero(~np.isnan(column))
    return np.interp(np.arange(len(column)), known, column[known]) if len(known) else np.full(len(column), default)


def movements(phrase, ms=None):
    """What the phrase makes the mouth do; with `ms`, stretched to last that long."""
    words = phrase.split()
    stretch = 1 if ms is None else ms / sum(float(word.split(":")[1]) for word in words)
    table = np.concatenate([_syllable("_:10", 1), *(_syllable(word, stretch) for word in words), _syllable("_:25", 1)])

    def smooth(column, inertia_ms, default=0.0):
        return ndimage.gaussian_filter1d(_filled(table[:, column], default), inertia_ms, mode="nearest")

    formants = np.column_stack([smooth(1, 16, 600), smooth(2, 22, 1300), smooth(3, 22, 2500)])
    return Movements(smooth(0, 12), formants, smooth(4, 7), smooth(5, 8), smooth(6, 3), smooth(7, 2), smooth(8, 8))
