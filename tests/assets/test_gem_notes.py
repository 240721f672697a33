"""The notes of the treasure door's gems. The door plays its tunes one note a second and a small child repeats them,
so every note must have died away within the second and lie at least a whole tone from every other."""

import sys
import tempfile
import unittest
from pathlib import Path

import numpy as np

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools" / "assets"))

from pipeline.build import build
from soundkit import dsp, files

ASSETS = Path(__file__).resolve().parents[2] / "assets"
FOLDER = "levels/treasure/part1/mySounds/"
GEMS = 7
LONGEST_SECONDS = 1.0
FEWEST_SEMITONES = 2


def fundamental(signal):
    """The lowest strong peak of the sound's spectrum, in hertz, taken after its strike."""
    mono = signal.reshape(len(signal), -1).mean(axis=1)[dsp.samples(0.05):dsp.samples(0.5)]
    spectrum = np.abs(np.fft.rfft(mono * np.hanning(len(mono)), 1 << 19))
    frequencies = np.fft.rfftfreq(1 << 19, 1 / dsp.RATE)
    audible = frequencies > 150
    strong = np.flatnonzero(audible & (spectrum > 0.3 * spectrum[audible].max()))
    # Walk up from the lowest strong bin to the top of its peak.
    peak = strong[0]
    while spectrum[peak + 1] > spectrum[peak]:
        peak += 1
    return frequencies[peak]


class GemNotesTest(unittest.TestCase):
    def test_the_seven_notes_are_short_and_a_whole_tone_apart(self):
        with tempfile.TemporaryDirectory() as folder:
            out = Path(folder) / "out"
            self.assertEqual(build(ASSETS, out, Path(folder) / "cache", 2, [FOLDER + "note_"]).failures, {})
            notes = [files.read(out / FOLDER / f"note_{number}.mp3") for number in range(1, GEMS + 1)]
        for number, note in enumerate(notes, 1):
            with self.subTest(note=number):
                self.assertLess(dsp.length(note), LONGEST_SECONDS)
        semitones = sorted(12 * np.log2(fundamental(note) / 440) for note in notes)
        self.assertGreaterEqual(min(np.diff(semitones)), FEWEST_SEMITONES - 0.2, np.round(semitones, 2))


if __name__ == "__main__":
    unittest.main()
