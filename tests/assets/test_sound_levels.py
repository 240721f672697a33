"""Every sound and song of the game as it is built and shipped: as loud as its kind, with room below full scale, no
silence or click at its ends, and no two files the same sound. Sounds that play side by side must match in loudness,
or a child turns the game up for one and is startled by the next."""

import sys
import tempfile
import unittest
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import numpy as np
from scipy import signal as scipy_signal

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools" / "assets"))

from pipeline import cache, scripts
from pipeline.build import build
from soundkit import checks, dsp, files, loudness
from soundkit.output import SoundFile

ASSETS = Path(__file__).resolve().parents[2] / "assets"
SOURCES = ("sounds", "songs")

# The loudness that a file may be mastered to: songs at the song level, effects and voices at theirs or somewhat
# softer when they are meant to sit back, and loops that run under everything well below both.
SONG_TARGETS = (loudness.SONG_LUFS - 1, loudness.SONG_LUFS)
EFFECT_TARGETS = (loudness.EFFECT_LUFS - 4, loudness.EFFECT_LUFS)
BACKGROUND_TARGETS = (loudness.BACKGROUND_LUFS - 2, loudness.BACKGROUND_LUFS + 2)
LOUDNESS_TOLERANCE_LU = 1.0
TRUE_PEAK_LIMIT_DB = -1.0
OVERSAMPLING = 4  # enough to find the peaks between samples that a player's converter makes
SIGNAL_DB = -50.0
LONGEST_LEAD_SECONDS = 0.01
END_SAMPLE_LIMIT = 0.01  # -40 dBFS: a step from silence to this is heard as a click
SEAM_SAMPLES = 64
SEAM_STEP_RATIO = 1.5  # a loop's last step may be no bigger than this times the largest step around it
SEAM_STEP_FLOOR = 0.02  # smaller steps are the codec's own noise ahead of a hit that opens a loop, and are not heard
# Two files whose waveforms correlate this well sound alike to a child: the closest pair of the game, two of the
# captain's hums, correlate by 0.44.
NEARLY_ALIKE = 0.7


def declared_files():
    """{resource path: (SoundFile, whether it is a song)} of every sound and song script."""
    declared = {}
    for source in SOURCES:
        for script in sorted((ASSETS / source).rglob("*.py")):
            folder = script.parent.relative_to(ASSETS / source)
            for name, make in scripts.load(ASSETS, script).files.items():
                declared[str(folder / name)] = (make, source == "songs")
    return declared


def true_peak_db(signal):
    oversampled = scipy_signal.resample_poly(signal.reshape(len(signal), -1), OVERSAMPLING, 1, axis=0)
    return loudness.peak_db(oversampled)


def lead_seconds(signal):
    """How long the file is silent before its signal first rises above SIGNAL_DB."""
    loud = np.abs(signal.reshape(len(signal), -1)).max(axis=1) > dsp.gain(SIGNAL_DB)
    return np.argmax(loud) / dsp.RATE if loud.any() else dsp.length(signal)


def seam_step(signal):
    """The step across a loop's joint, against the largest step among the samples either side of it."""
    seam = np.concatenate([signal[-SEAM_SAMPLES:], signal[:SEAM_SAMPLES]])
    steps = np.abs(np.diff(seam, axis=0)).reshape(len(seam) - 1, -1).max(axis=1)
    return steps[SEAM_SAMPLES - 1], np.delete(steps, SEAM_SAMPLES - 1).max()


def faults(signal, sound_file, is_song):
    """What is wrong with a decoded file, as a list of reasons."""
    found = []
    if is_song:
        lowest, highest = SONG_TARGETS
    else:
        lowest, highest = BACKGROUND_TARGETS if sound_file.lufs < EFFECT_TARGETS[0] else EFFECT_TARGETS
    if not lowest <= sound_file.lufs <= highest:
        found.append(f"is mastered to {sound_file.lufs} LUFS, outside {lowest} to {highest}")
    measured = loudness.lufs(signal)
    if abs(measured - sound_file.lufs) > LOUDNESS_TOLERANCE_LU:
        found.append(f"measures {measured:.1f} LUFS instead of {sound_file.lufs}")
    if (peak := true_peak_db(signal)) > TRUE_PEAK_LIMIT_DB:
        found.append(f"peaks at {peak:.2f} dB")
    if (lead := lead_seconds(signal)) > LONGEST_LEAD_SECONDS:
        found.append(f"is silent for its first {lead * 1000:.0f} ms")
    if sound_file.loop:
        step, around = seam_step(signal)
        if step > max(SEAM_STEP_FLOOR, SEAM_STEP_RATIO * around):
            found.append(f"steps by {step:.3f} where it loops, against {around:.3f} around it")
    elif (end := np.abs(signal[[0, -1]]).max()) > END_SAMPLE_LIMIT:
        found.append(f"starts or ends on a sample of {end:.3f}")
    return found


class SoundLevelsTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.declared = declared_files()
        with tempfile.TemporaryDirectory() as folder:
            out = Path(folder)
            # The usual cache makes this a copy after `scripts/assets`, and a full build of the sounds without it.
            result = build(ASSETS, out, cache.default_folder(), 3, [f"{source}/" for source in SOURCES])
            cls.failures = result.failures
            built = [str(path.relative_to(out)) for path in files.find(out)]
            with ThreadPoolExecutor(4) as pool:
                cls.sounds = dict(zip(built, pool.map(lambda name: files.read(out / name), built)))

    def test_every_sound_is_built_from_a_script_that_names_its_loudness(self):
        self.assertEqual(self.failures, {})
        self.assertEqual(sorted(self.sounds), sorted(self.declared))
        for name, (sound_file, _) in self.declared.items():
            self.assertIsInstance(sound_file, SoundFile, name)

    def test_every_sound_is_as_loud_as_its_kind_with_clean_ends(self):
        found = {name: reasons for name, signal in self.sounds.items() if name in self.declared
                 if (reasons := faults(signal, *self.declared[name]))}
        self.assertEqual(found, {})

    def test_no_two_sounds_are_the_same_sound_or_nearly(self):
        self.assertEqual(checks.copies(self.sounds, NEARLY_ALIKE), [])


class FaultsTest(unittest.TestCase):
    """The measurements above catch what they are for: each fault, made in a clean sound."""

    def test_each_fault_is_found(self):
        def at_loudness(signal, lufs=loudness.EFFECT_LUFS):
            return signal * dsp.gain(lufs - loudness.lufs(signal))

        clean = at_loudness(dsp.faded(dsp.tone(1, 440), 0.005, 0.05))
        spiked = clean.copy()
        spiked[dsp.samples(0.5)] = 0.95
        quarter_wave = round(dsp.RATE / 440 / 4)
        effect = SoundFile("x.mp3", None, loudness.EFFECT_LUFS, False)
        cases = [
            ("nothing", clean, effect, []),
            ("3 dB too loud", clean * dsp.gain(3), effect, ["measures -13.0 LUFS"]),
            ("peaks above the limit", spiked, effect, ["peaks at"]),
            ("late", np.pad(clean, (dsp.samples(0.05), 0)), effect, ["silent for its first 50 ms"]),
            ("clicks at its end", clean[:dsp.samples(0.5) + quarter_wave], effect, ["ends on"]),
            ("mastered too softly", at_loudness(clean, -30), SoundFile("x.mp3", None, -30, False), ["is mastered"]),
            ("clicks where it loops", at_loudness(dsp.tone(1.0025, 100), -23), SoundFile("x.mp3", None, -23, True),
             ["loops"]),
        ]
        for label, signal, sound_file, expected in cases:
            with self.subTest(label):
                found = faults(signal, sound_file, False)
                self.assertEqual(len(found), len(expected), found)
                for reason, wanted in zip(found, expected):
                    self.assertIn(wanted, reason)


if __name__ == "__main__":
    unittest.main()
