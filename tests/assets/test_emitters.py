"""The game's emitter files and particles. A file that the game's reader rejects, or whose picture is missing, shows
nothing where an effect belongs and leaves only a line in the log; a particle that is cut off at its picture's edge
shows as a square."""

import json
import math
import sys
import tempfile
import unittest
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools" / "assets"))

import numpy as np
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


def eased(progress):
    """Quadratic ease in and out, as the game's tweens move the lava columns."""
    return 2 * progress ** 2 if progress < 0.5 else 1 - 2 * (1 - progress) ** 2


class LavaColumnTest(unittest.TestCase):
    """A lava column of the cave run is an invisible sensor: its emitter, put at its foot when it starts to rise, is all
    that shows it. Wherever the column can burn, lava has to be seen there already, and when it is down no lava may be
    left standing, since the emitter is only cleared seconds later."""

    FOOT, REST, TOP = 800, 650, 50  # the emitter's y, and the column's top at rest and raised
    RISE, HOLD, FALL = 0.5, 1.7, 1.0

    def column_top(self, seconds):
        if seconds < self.RISE:
            return self.REST - (self.REST - self.TOP) * eased(seconds / self.RISE)
        if seconds < self.RISE + self.HOLD:
            return self.TOP
        progress = min((seconds - self.RISE - self.HOLD) / self.FALL, 1)
        return self.TOP + (self.REST - self.TOP) * eased(progress)

    def test_the_lava_covers_the_column_while_it_stands_and_is_gone_when_it_is_down(self):
        recipe = json.loads((ASSETS / "emitters" / "js_cave_lava_explosions.json").read_text())
        self.assertEqual(recipe.get("emitterType", 0), 0)
        self.assertAlmostEqual(recipe["angle"], -90)
        gravity, duration = recipe["gravityy"], recipe["duration"]
        life = recipe["particleLifespan"], recipe.get("particleLifespanVariance", 0)
        # The weakest throw: the slowest drop, leaning the most, drawn at its smallest.
        lean = math.radians(recipe.get("angleVariance", 0))
        throw = (recipe["speed"] - recipe.get("speedVariance", 0)) * math.cos(lean)
        reach = (recipe["startParticleSize"] - recipe.get("startParticleSizeVariance", 0)) / 4
        self.assertGreater(gravity, 0)
        self.assertGreaterEqual(duration, 0)
        self.assertLessEqual(duration + life[0] + life[1], self.RISE + self.HOLD + self.FALL)
        uncovered = []
        for step in range(int((self.RISE + self.HOLD + self.FALL) * 100)):
            seconds = step / 100
            if self.column_top(seconds) > self.REST - 10:
                continue
            # The highest that a drop still alive can be: the youngest is the newest, the oldest the first.
            youngest, oldest = max(0, seconds - duration), min(seconds, life[0] - life[1])
            age = min(max(throw / gravity, youngest), oldest)
            lava_top = self.FOOT - (throw * age - gravity * age ** 2 / 2) - reach
            if youngest > oldest or lava_top > self.column_top(seconds):
                uncovered.append(seconds)
        self.assertEqual(uncovered, [], "seconds at which the column's top shows no lava")


class BridgeCloudsTest(unittest.TestCase):
    """The clouds that drift over the bridge are drawn at a fifth of their strength, over air that runs from deep blue
    overhead to cream haze by the bridge. A plain white cloud is lost in the haze, so every part of that air must see
    the cloud as a whole and its lilac underside clearly."""

    SHOWN = 0.2  # the level's alpha for the clouds' emitter
    BODY, RIM = 15, 25  # colour distances (0 to 255 a channel): the cloud's mean, and that of its strongest tenth
    STEP = 20  # the most that the cloud behind may change, seen through the one in front, over a hundredth of its width

    def _bridge_clouds(self):
        """The bridge's cloud picture at both art sizes, as it is built: pairs of the size's suffix and its RGBA."""
        recipe = json.loads((ASSETS / "emitters" / "js_bridge_clouds.json").read_text())
        picture = recipe["textureFileName"].removesuffix(".png")
        with tempfile.TemporaryDirectory() as folder:
            out = Path(folder) / "out"
            self.assertEqual(build(ASSETS, out, Path(folder) / "cache", 2, [picture]).failures, {})
            for size in (".png", "-x05.png"):
                with Image.open(out / (picture + size)) as image:
                    yield size, np.asarray(image.convert("RGBA"), float)

    def test_the_clouds_show_against_all_the_air_from_overhead_down_to_the_bridge(self):
        sys.path.insert(0, str(ASSETS))
        from shared.volcano import _AIR, OVERHEAD_Y
        recipe = json.loads((ASSETS / "emitters" / "js_bridge_clouds.json").read_text())
        self.assertEqual([recipe[f"startColor{part}"] for part in ("Red", "Green", "Blue")], [1, 1, 1])
        airs = [colour for y, colour in _AIR if OVERHEAD_Y <= y <= 0]
        self.assertGreaterEqual(len(airs), 5)
        for size, cloud in self._bridge_clouds():
            inside = cloud[..., 3] > 128
            strength = cloud[..., 3:] / 255 * self.SHOWN
            for air in airs:
                with self.subTest(size=size, air=air):
                    behind = np.array(list(bytes.fromhex(air.lstrip("#"))), float)
                    seen = np.sqrt((((cloud[..., :3] - behind) * strength) ** 2).sum(-1))[inside]
                    self.assertGreaterEqual(seen.mean(), self.BODY)
                    self.assertGreaterEqual(np.percentile(seen, 90), self.RIM)

    def test_a_cloud_in_front_of_another_shows_no_line_of_the_one_behind(self):
        """Each cloud is drawn faint on its own, so the one behind shows through the one in front: only as a thicker
        patch, never as a rim or a fold, so the back one may change only gently where it is seen through the
        front one."""
        for size, cloud in self._bridge_clouds():
            height, width = cloud.shape[:2]
            reach = max(1, round(width / 100))
            for air in ("#3c9de0", "#92d0f0", "#ffeccb"):
                behind = np.array(list(bytes.fromhex(air.lstrip("#"))), float)
                for shift in ((0.4, 0.1), (-0.3, 0.15), (0.5, -0.08)):
                    with self.subTest(size=size, air=air, shift=shift):
                        dx, dy = (round(share * width) for share in shift)
                        canvas = (height + abs(dy), width + abs(dx))

                        def placed(x, y):
                            layer = np.zeros(canvas + (4,))
                            layer[y:y + height, x:x + width] = cloud
                            return layer

                        def over(under, layer):
                            strength = layer[..., 3:] / 255 * self.SHOWN
                            return under * (1 - strength) + layer[..., :3] * strength

                        back = placed(max(0, -dx), max(0, -dy))
                        front = placed(max(0, dx), max(0, dy))
                        air_only = np.broadcast_to(behind, canvas + (3,))
                        through = over(over(air_only, back), front) - over(air_only, front)
                        down = through[reach:, :-reach] - through[:-reach, :-reach]
                        across = through[:-reach, reach:] - through[:-reach, :-reach]
                        change = np.sqrt((down ** 2 + across ** 2).sum(-1))
                        inside = (front[..., 3] > 250) & (back[..., 3] > 0)
                        self.assertLessEqual(change[inside[:-reach, :-reach]].max(), self.STEP)


if __name__ == "__main__":
    unittest.main()
