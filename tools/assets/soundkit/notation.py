"""The text in which scores are written. Lengths are counted in steps (usually eighth notes); `|` ends a bar.

A tune:     "d5:2 a4 f#5' r bb4+d5:3!"  note and octave (c4 is middle C), `:steps` (1 if left out), `r` a rest,
                                        `+` notes struck together, `'` short, `!` accented
Chords:     "D | Em A7 | Bb"            the chords of a bar share it evenly
A pattern:  "R:2 X' F:2 X'"             one bar, written like a tune, of the chord in force: R, T, F, O are its
                                        root, third, fifth and octave; X all of it; 1, 2, 3... its notes going up
A drum:     "X..x.o"                    one bar on an even grid: X loud, x plain, o soft
"""

import re
from typing import NamedTuple

_SEMITONES = {"c": 0, "d": 2, "e": 4, "f": 5, "g": 7, "a": 9, "b": 11}
_ACCIDENTALS = {"": 0, "#": 1, "b": -1}
_CHORD_SHAPES = {
    "": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10), "maj7": (0, 4, 7, 11),
    "6": (0, 4, 7, 9), "dim": (0, 3, 6), "sus": (0, 5, 7),
}


class Mark(NamedTuple):
    """One written note or group of notes."""

    step: float
    steps: float
    names: list
    short: bool
    accent: bool


def _match(pattern, text, kind):
    match = re.fullmatch(pattern, text)
    if match is None:
        raise ValueError(f"'{text}' is not a {kind}")
    return match.groups()


def key(name):
    """The MIDI key of a note name."""
    letter, accidental, octave = _match(r"([a-g])([#b]?)(\d)", name, "note")
    return 12 * (int(octave) + 1) + _SEMITONES[letter] + _ACCIDENTALS[accidental]


def hertz(name):
    return 440 * 2 ** ((key(name) - 69) / 12)


def bars(text):
    return [bar.split() for bar in text.split("|") if bar.strip()]


def marks(text, bar_steps=None):
    """The marks of a tune or pattern. With `bar_steps`, a bar of any other length is an error."""
    found, step = [], 0.0
    for bar in bars(text):
        bar_start = step
        for word in bar:
            names, steps, signs = _match(r"([\w#+]+)(?::([\d.]+))?(['!]*)", word, "note")
            steps = float(steps or 1)
            if names != "r":
                found.append(Mark(step, steps, names.split("+"), "'" in signs, "!" in signs))
            step += steps
        if bar_steps is not None and abs(step - bar_start - bar_steps) > 1e-6:
            raise ValueError(f"the bar '{' '.join(bar)}' has {step - bar_start:g} steps instead of {bar_steps}")
    return found


def chord_keys(chord, symbol, lowest):
    """The keys that a pattern's symbol stands for in a chord, voiced from the key `lowest` up."""
    letter, accidental, shape = _match(rf"([A-G])([#b]?)({'|'.join(_CHORD_SHAPES)})", chord, "chord")
    root = _SEMITONES[letter.lower()] + _ACCIDENTALS[accidental]
    keys = [lowest + (root + interval - lowest) % 12 for interval in _CHORD_SHAPES[shape]]
    if symbol == "X":
        return sorted(keys)
    if symbol.isdigit():
        octave, index = divmod(int(symbol) - 1, len(keys))
        return [sorted(keys)[index] + 12 * octave]
    _match("[RTFO]", symbol, "pattern symbol")
    return [{"R": keys[0], "T": keys[1], "F": keys[2], "O": keys[0] + 12}[symbol]]
