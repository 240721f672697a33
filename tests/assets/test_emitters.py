"""The game's emitter files and particles. A file that the game's reader rejects, or whose picture is missing, shows
nothing where an effect belongs and leaves only a line in the log; a particle that is cut off at its picture's edge
shows as a square."""

import json
import sys
import tempfile
import unittest
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools" / "assets"))

from PIL import Image

from pipeline.build import build
from pipeline.cache import Cache
from pipeline.jobs import Runner
from pipeline.plan import Plan

ASSETS = Path(__file__).resolve().parents[2] / "assets"
MOST_PARTICLES = 5000
LARGEST_NUMBER = 1e6
SHORTEST_SECONDS = 1e-3


class EmitterFilesTest(unittest.TestCase):
    def test_every_emitter_draws_a_picture_of_the_build_with_numbers_that_the_game_reads(self):
        with tempfile.TemporaryDirectory() as cache:
            runner = Runner(Cache(cache), 1)
            resources = {output for job in Plan(ASSETS, runner).jobs for output in job.outputs}
        self.assertEqual(runner.failures, {})
        emitters = sorted((ASSETS / "emitters").glob("*.json"))
        self.assertGreater(len(emitters), 0)
        for path in emitters:
            with self.subTest(path.name):
                recipe = json.loads(path.read_text())
                picture = recipe.pop("textureFileName")
                self.assertTrue(picture in resources, f"no picture of the build is {picture}")
                for key, value in recipe.items():
                    self.assertIsInstance(value, (int, float), key)
                    self.assertLessEqual(abs(value), LARGEST_NUMBER, key)
                self.assertTrue(1 <= recipe["maxParticles"] <= MOST_PARTICLES)
                self.assertGreaterEqual(recipe["particleLifespan"], SHORTEST_SECONDS)

    def test_every_particle_fades_out_before_the_edge_of_its_picture(self):
        with tempfile.TemporaryDirectory() as folder:
            out = Path(folder) / "out"
            self.assertEqual(build(ASSETS, out, Path(folder) / "cache", 2, ["particles/"]).failures, {})
            pictures = sorted((out / "particles").glob("*.png"))
            self.assertGreater(len(pictures), 0)
            for path in pictures:
                with self.subTest(path.name), Image.open(path) as picture:
                    alpha = picture.convert("RGBA").getchannel("A")
                    width, height = alpha.size
                    edges = [alpha.crop(box).getextrema()[1] for box in
                             ((0, 0, width, 1), (0, height - 1, width, height), (0, 0, 1, height),
                              (width - 1, 0, width, height))]
                    self.assertLessEqual(max(edges), 4)


if __name__ == "__main__":
    unittest.main()
