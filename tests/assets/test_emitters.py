"""The game's emitter files, held to what the game's reader accepts. A file that it rejects, or whose particle picture
is missing, shows nothing where an effect belongs and leaves only a line in the log."""

import json
import sys
import tempfile
import unittest
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools" / "assets"))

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


if __name__ == "__main__":
    unittest.main()
