"""Scores: who plays what in which bar (see notation.py), and their performance as a signal."""

from collections import defaultdict

from . import chance, dsp, fluid, loudness, notation
from .instruments import DRUM_KEYS

_DRUM_VELOCITIES = {"X": 112, "x": 88, "o": 60}
_STRUM_SECONDS = 0.007
_LOOSENESS_SECONDS = 0.006


class Score:
    """A piece for a band. Each instrument is recorded alone and set to its level by measurement, then mixed."""

    def __init__(self, step_ms, bar_steps, room_seconds=1.3):
        self._step = step_ms / 1000
        self._bar_steps = bar_steps
        self._room_seconds = room_seconds
        self._bars = 0
        self._notes = defaultdict(list)

    def play(self, instrument, tune, bar=0, octave=0):
        """Gives `instrument` a tune that begins in `bar` (counted from 0)."""
        for mark in notation.marks(tune, self._bar_steps):
            self._add(instrument, bar, mark, [notation.key(name) + 12 * octave for name in mark.names])
        self._bars = max(self._bars, bar + len(notation.bars(tune)))

    def accompany(self, instrument, chords, pattern, lowest, bar=0):
        """Has `instrument` play a one-bar pattern through `chords`, no lower than the note `lowest`."""
        marks = notation.marks(pattern, self._bar_steps)
        for number, bar_chords in enumerate(notation.bars(chords), bar):
            previous = None
            for mark in marks:
                chord = bar_chords[int(mark.step * len(bar_chords) / self._bar_steps)]
                # A bass line meets a new chord on its root.
                symbols = ["R"] if mark.names == ["F"] and chord != previous else mark.names
                keys = [key for symbol in symbols for key in notation.chord_keys(chord, symbol, notation.key(lowest))]
                self._add(instrument, number, mark, keys)
                previous = chord
            self._bars = max(self._bars, number + 1)

    def drum(self, kit, bars, **grids):
        """Plays a one-bar grid for each named drum (see DRUM_KEYS) in every bar of `bars`."""
        for bar in bars:
            for name, grid in grids.items():
                for index, sign in enumerate(grid):
                    if sign != ".":
                        start = (bar + index / len(grid)) * self._bar_steps * self._step
                        self._strike(kit, start, self._step * kit.hold, DRUM_KEYS[name], _DRUM_VELOCITIES[sign])
            self._bars = max(self._bars, bar + 1)

    def once(self):
        """The performance, ringing out at its end."""
        tracks = [_track(instrument, notes) for instrument, notes in self._notes.items()]
        return dsp.reverb(dsp.highpass(dsp.mix(*tracks), 40), self._room_seconds, -11)

    def loop(self):
        """The performance cut on the last bar line, with its ringing folded into its start."""
        return dsp.wrapped(self.once(), self._bars * self._bar_steps * self._step)

    def _add(self, instrument, bar, mark, keys):
        start = (bar * self._bar_steps + mark.step) * self._step
        seconds = self._step * (min(mark.steps, 1) * 0.55 if mark.short else mark.steps * instrument.hold)
        on_beat = mark.step % (self._bar_steps / 2) == 0
        velocity = 112 if mark.accent else 96 if on_beat else 86
        for order, key in enumerate(keys):
            self._strike(instrument, start + order * _STRUM_SECONDS, seconds, key, velocity)

    def _strike(self, instrument, start, seconds, key, velocity):
        """Adds a note with a player's slight unevenness."""
        start += chance.uniform(0, _LOOSENESS_SECONDS)
        self._notes[instrument].append((start, seconds, key, int(velocity + chance.uniform(-5, 5))))


def _released_in_time(notes):
    """Ends each note before its key is struck again, since its release would otherwise cut the later note."""
    next_start = {}
    for start, seconds, key, velocity in sorted(notes, reverse=True):
        yield start, max(min(seconds, next_start.get(key, float("inf")) - start - 0.002), 0.001), key, velocity
        next_start[key] = start


def _track(instrument, notes):
    signal = fluid.render(instrument, list(_released_in_time(notes)))
    if loudness.peak_db(signal) < -70:
        raise ValueError(f"instrument {instrument.program} makes no sound on the notes it was given")
    signal /= abs(signal).max()
    return dsp.panned(signal * dsp.gain(instrument.level - 20 - loudness.lufs(signal)), instrument.pan)


def riff(instrument, tune, step_ms):
    """A few dry notes in mono, without bars, as a layer of an effect."""
    step = step_ms / 1000
    notes = [
        (mark.step * step, mark.steps * step * (0.5 if mark.short else instrument.hold), notation.key(name),
         116 if mark.accent else 96)
        for mark in notation.marks(tune) for name in mark.names
    ]
    return _track(instrument, notes).mean(axis=1)
