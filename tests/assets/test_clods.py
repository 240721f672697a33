"""The clods that the dufus throws up in the jungle are small and fall onto its loam: unless part of each is clearly
paler than the palest loam of the floor where they fall and part clearly darker than its darkest, a child does not see
the earth fly."""

import sys
import tempfile
import unittest
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools" / "assets"))
sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "assets"))

import numpy
from PIL import Image

from drawkit.colours import rgba
from pipeline.build import build
from shared.forest_floor import LOAM_MIDDLE, LOAM_TOP, TRODDEN

ASSETS = Path(__file__).resolve().parents[2] / "assets"
STEP = 15  # in luminance, out of 255
WEIGHTS = (0.2126, 0.7152, 0.0722)


class ClodTest(unittest.TestCase):
    def test_a_tenth_of_each_clod_is_paler_and_a_tenth_darker_than_the_floor_at_either_art_size(self):
        floor = [255 * numpy.dot(rgba(paint)[:3], WEIGHTS) for paint in (LOAM_TOP, TRODDEN, LOAM_MIDDLE)]
        with tempfile.TemporaryDirectory() as folder:
            out = Path(folder) / "out"
            self.assertEqual(build(ASSETS, out, Path(folder) / "cache", 2, ["loam_clod"]).failures, {})
            for name in ("loam_clod.png", "loam_clod-x05.png"):
                with self.subTest(name), Image.open(out / "levels/natives" / name) as image:
                    pixels = numpy.asarray(image.convert("RGBA"), dtype=float)
                    clod = (pixels[..., :3] @ WEIGHTS)[pixels[..., 3] > 250]
                    self.assertGreater(len(clod), 0)
                    self.assertGreaterEqual(numpy.percentile(clod, 90), max(floor) + STEP)
                    self.assertLessEqual(numpy.percentile(clod, 10), min(floor) - STEP)
