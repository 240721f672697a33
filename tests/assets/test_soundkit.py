"""The sound kit: what it refuses to ship, and that scores and voices come out as written."""

import sys
import tempfile
import unittest
from pathlib import Path

import numpy as np

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools" / "assets"))

from pipeline.registry import AssetError
from soundkit import cast, chance, checks, dsp, effects, files, instruments, loudness, notation
from soundkit.output import write_sound
from soundkit.score import Score
from soundkit.voice import say


def pitch_of(signal, start, seconds=0.1):
    """The fundamental of a stretch of a signal, by autocorrelation."""
    piece = signal.reshape(len(signal), -1).mean(axis=1)[dsp.samples(start):dsp.samples(start + seconds)]
    likeness = np.correlate(piece, piece, "full")[len(piece) - 1:]
    first_dip = np.argmax(likeness < 0)
    return dsp.RATE / (first_dip + likeness[first_dip:].argmax())


class OutputTest(unittest.TestCase):
    def setUp(self):
        folder = self.enterContext(tempfile.TemporaryDirectory())
        self.path = Path(folder) / "sound.mp3"

    def written(self, make, name="sound.mp3", **options):
        write_sound(self.path, name, make, **options)
        return files.read(self.path)

    def test_faulty_sounds_fail_with_the_reason(self):
        cases = [
            ("silent", lambda: np.zeros(dsp.RATE), {}),
            ("clipped", lambda: np.clip(dsp.tone(0.5, 200), -0.5, 0.5), {}),
            ("not numbers", lambda: dsp.tone(0.5, 200) * np.nan, {}),
            ("LUFS instead", lambda: np.pad([1.0], 5000), {}),
            ("clicks where it loops", lambda: dsp.tone(1.0025, 100), {"loop": True}),
            ("starts with silence", lambda: dsp.at(0.3, dsp.faded(dsp.tone(0.7, 300))), {"loop": True}),
            ("3 steps instead of 4", lambda: Score(200, 4).play(instruments.FLUTE, "c5 d5 e5"), {}),
            ("not a syllable", lambda: say(cast.GIRL, "x:100"), {}),
        ]
        for reason, make, options in cases:
            with self.subTest(reason), self.assertRaisesRegex(AssetError, reason):
                self.written(make, **options)

    def test_a_sound_is_trimmed_and_brought_to_its_loudness(self):
        for level in (-40, 20):
            decoded = self.written(lambda: np.pad(dsp.at(0.5, dsp.tone(1, 440), level), (0, dsp.RATE)))
            self.assertAlmostEqual(dsp.length(decoded), 1, delta=0.05)
            self.assertAlmostEqual(loudness.lufs(decoded), loudness.EFFECT_LUFS, delta=0.5)

    def test_a_bright_hit_that_must_be_limited_hard_still_reaches_its_loudness(self):
        decoded = self.written(lambda: effects.clink(3400, 0.25))
        self.assertAlmostEqual(loudness.lufs(decoded), loudness.EFFECT_LUFS, delta=0.2)
        self.assertLess(loudness.peak_db(decoded), checks.PEAK_LIMIT_DB)

    def test_a_loop_decodes_to_its_exact_length(self):
        decoded = self.written(lambda: effects.step_loop("sand"), lufs=loudness.BACKGROUND_LUFS, loop=True)
        self.assertEqual(len(decoded), dsp.samples(1.6))

    def test_a_sound_depends_on_its_name_alone(self):
        first, other, again = (self.written(effects.splash, name) for name in ("a.mp3", "b.mp3", "a.mp3"))
        np.testing.assert_array_equal(first, again)
        self.assertEqual(checks.copies({"first": first, "other": other}), [])


class MeasurementTest(unittest.TestCase):
    def test_a_full_scale_kilohertz_tone_measures_minus_three(self):
        self.assertAlmostEqual(loudness.lufs(dsp.tone(2, 997)), -3.01, delta=0.1)

    def test_a_quieter_later_copy_is_found(self):
        chance.seed("copies")
        splash = effects.splash()
        sounds = {"a": splash, "b": effects.splash(), "c": dsp.at(0.05, splash, -30)}
        self.assertEqual(checks.copies(sounds), [("a", "c")])


class PerformanceTest(unittest.TestCase):
    def test_a_score_plays_its_notes_and_rings_on_into_the_start_of_its_loop(self):
        chance.seed("score")
        score = Score(step_ms=250, bar_steps=4)
        score.play(instruments.CLARINET, "r:2 a4:2 | e5:4")
        loop = score.loop()
        self.assertEqual(len(loop), dsp.samples(2))
        self.assertAlmostEqual(pitch_of(loop, 0.7), 440, delta=8)
        self.assertAlmostEqual(pitch_of(loop, 1.5), 659, delta=12)
        self.assertGreater(loudness.peak_db(loop[:dsp.samples(0.1)]), loudness.peak_db(loop) - 40)

    def test_patterns_pick_the_notes_of_the_chord(self):
        cases = [("F", "R", "f3"), ("F", "F", "c3"), ("Bb7", "X", "d3 f3 ab3 bb3"), ("Am", "5", "e4")]
        for chord, symbol, names in cases:
            with self.subTest(chord=chord, symbol=symbol):
                self.assertEqual(notation.chord_keys(chord, symbol, notation.key("c3")),
                                 [notation.key(name) for name in names.split()])

    def test_a_voice_follows_its_pitch_and_lasts_as_long_as_asked(self):
        chance.seed("voice")
        for speaker in (cast.DUFUS, cast.GIRL):
            spoken = say(speaker, "a:100:0 ha:100:12", ms=800)
            self.assertAlmostEqual(pitch_of(spoken, 0.15) / speaker.hertz, 1, delta=0.05)
            self.assertAlmostEqual(pitch_of(spoken, 0.6) / speaker.hertz, 2, delta=0.1)
            level = dsp.envelope(spoken)
            self.assertAlmostEqual(np.flatnonzero(level > level.max() / 10)[-1] / dsp.RATE, 0.8, delta=0.06)


if __name__ == "__main__":
    unittest.main()
