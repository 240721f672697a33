"""The rocks far out on the sea-rocks level, behind the course. The level shows them at their own colours in the middle
row and at a third of their strength in the back row, where the sky and the sea shine through them. A stack drawn as a
close-up, with sharp bands, streaks and facets, then looks like a pane of glass over the horizon; a far rock is one calm
silhouette with a few soft shades, paler and bluer than the course rocks in front of it."""

import unittest

import numpy as np
from PIL import Image

from built import build_sheets, sheet_data

SHOWN = 0.3  # the back row's alpha
SHARP = 6  # a colour distance (0 to 255 a channel) that shows, faded, over a few pixels as an edge
MOST_SHARP = 0.04  # the share of a far rock's stone that may change that fast


def luma(rgb):
    return rgb @ np.array([0.299, 0.587, 0.114])


def blueness(rgb):
    return rgb[:, 2] - rgb[:, 0]


class FarRocksTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        out = build_sheets(cls, ["s_sea_rocks_sprite"])
        data = sheet_data(out, "s_sea_rocks_sprite")
        cls.sizes = {}
        for suffix, scale in (("", 1), ("-x05", 0.5)):
            png = out / data["png"]
            with Image.open(png.with_name(png.stem + suffix + png.suffix)) as image:
                sheet = np.asarray(image.convert("RGBA"), float)
            cls.sizes[suffix or "full"] = scale, {
                frame["name"]: sheet[round(frame["y"] * scale):round((frame["y"] + frame["height"]) * scale),
                                     round(frame["x"] * scale):round((frame["x"] + frame["width"]) * scale)]
                for frame in data["frames"]}
        cls.far = [f"rock_back{kind}" for kind in (1, 2, 3)]

    def test_a_far_rock_is_calm_stone_inside_its_silhouette(self):
        for size, (scale, pictures) in self.sizes.items():
            for name in self.far:
                with self.subTest(size=size, picture=name):
                    picture = pictures[name]
                    solid = picture[..., 3] > 250
                    # Its stone, a little inside the silhouette, whose own edge against the sky may well be sharp.
                    margin = max(1, round(12 * scale))
                    stone = solid.copy()
                    for dy in range(-margin, margin + 1):
                        for dx in (-margin, 0, margin):
                            stone &= np.roll(solid, (dy, dx), (0, 1))
                    reach = max(1, round(4 * scale))
                    colour = picture[..., :3] * SHOWN
                    here = colour[:-reach, :-reach]
                    change = np.sqrt(((colour[reach:, :-reach] - here) ** 2).sum(-1) +
                                     ((colour[:-reach, reach:] - here) ** 2).sum(-1))
                    inside = stone[:-reach, :-reach] & stone[reach:, :-reach] & stone[:-reach, reach:]
                    self.assertGreater(inside.sum(), 0.2 * solid.size)
                    self.assertLessEqual((change[inside] > SHARP).mean(), MOST_SHARP)

    def test_the_far_rocks_are_paler_and_bluer_than_the_course_rocks(self):
        _, pictures = self.sizes["full"]

        def stone(names):
            return np.concatenate([pictures[name][..., :3][pictures[name][..., 3] > 250] for name in names])

        course = stone([f"rock{kind}_p{piece}" for kind in (1, 2, 3, 4) for piece in range(1, 7)])
        for name in self.far:
            with self.subTest(picture=name):
                far = stone([name])
                self.assertGreater(luma(far).mean(), luma(course).mean() + 10)
                self.assertGreater(blueness(far).mean(), blueness(course).mean() + 10)


if __name__ == "__main__":
    unittest.main()
