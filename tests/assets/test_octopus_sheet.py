"""The octopus's sheet, built from its scripts: whole leg pictures that stay joined as the leg bends, the rolling eyes'
shared pictures, and a body that the octopus's hit outline fits."""

import math
import sys
import unittest
from pathlib import Path

from PIL import Image, ImageDraw

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "assets"))

from built import build_sheets, sheet_data  # noqa: E402
from shared.octopus_rig import ART_SCALE, BODY_CENTRE, JOINTS, turned  # noqa: E402

# The octopus's hit shapes, in content units about the octopus's own origin.
HIT_OUTLINE = [[(-8, 142), (-217, 7), (-65, -121), (50, -194), (145, 136)],
               [(-150, 344), (-257, 368), (-332, 340), (-360, 161), (-312, 87), (-217, 7), (-8, 142)],
               [(-360, 161), (-332, 340), (-382, 279)]]
# How far round each joint, from the root outward, the leg is solid however it bends: the tube tapers from the root,
# and the last joints sit in the corners of their pictures.
JOINT_COVER = (20, 18, 18, 13, 7, 4, 4, 2)


class OctopusSheetTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        out = build_sheets(cls, ["s_sea_octopus_sprite"])
        cls.data = sheet_data(out, "s_sea_octopus_sprite")
        cls.frames = {frame["name"]: frame for frame in cls.data["frames"]}
        with Image.open(out / cls.data["png"]) as image:
            cls.sheet = image.convert("RGBA")

    def picture(self, name):
        """A frame at its logical size, as the game shows it."""
        frame = self.frames[name]
        cut = self.sheet.crop((frame["x"], frame["y"], frame["x"] + frame["width"], frame["y"] + frame["height"]))
        size = frame.get("sourceWidth", frame["width"]), frame.get("sourceHeight", frame["height"])
        whole = Image.new("RGBA", size)
        whole.paste(cut, (frame.get("sourceX", 0), frame.get("sourceY", 0)))
        return whole

    def test_frames_and_the_rolling_eyes(self):
        names = [frame["name"] for frame in self.data["frames"]]
        self.assertEqual(names, ["eyes1", "eyes10", "eyes11", *(f"eyes{n}" for n in range(2, 10)),
                                 *(f"leg_part{n}" for n in range(1, 10)), "octopus_body_no_eyes"])
        place = {name: tuple(self.frames[name][key] for key in ("x", "y", "width", "height")) for name in names}
        for first, again in ((1, 9), (2, 10), (3, 11)):
            self.assertEqual(place[f"eyes{first}"], place[f"eyes{again}"])
        self.assertEqual(len({place[f"eyes{n}"] for n in range(1, 12)}), 8, "eight looks, three of them twice")
        first = self.frames["eyes1"]
        self.assertEqual([first[key] for key in ("width", "height", "sourceX", "sourceY")], [110, 108, 4, 4],
                         "the first look fills its frame but for a margin of 4")
        for n in range(1, 10):
            self.assertNotIn("sourceX", self.frames[f"leg_part{n}"], "a leg segment keeps its whole picture")
        self.assertEqual(self.data["groups"]["octopus"], [
            {"name": "moveEyes", "frames": [1, 4, 5, 6, 7, 8, 9, 10, 11, 2, 3], "time": 2000, "loopCount": 0}])

    def test_every_joint_stays_covered_as_the_leg_bends(self):
        # Each segment is drawn over the one before. Turned against each other about their shared joint, the two
        # pictures must still cover a disc round it: a gap or a pinched waist at a bend shows as a hole in that disc.
        for joint, ((inner, outer), radius) in enumerate(zip(JOINTS, JOINT_COVER), 1):
            for bend in (-30, -15, 0, 15, 30):
                with self.subTest(joint=joint, bend=bend):
                    canvas = Image.new("RGBA", (400, 400))
                    pivot = (200 + inner[0] * ART_SCALE, 200 + inner[1] * ART_SCALE)
                    arm = turned((outer[0] * ART_SCALE, outer[1] * ART_SCALE), bend)
                    for name, (x, y), rot in ((f"leg_part{joint}", (200, 200), 0),
                                              (f"leg_part{joint + 1}", (pivot[0] - arm[0], pivot[1] - arm[1]), bend)):
                        image = self.picture(name).rotate(-rot, resample=Image.BICUBIC, expand=True)
                        canvas.alpha_composite(image, (round(x - image.width / 2), round(y - image.height / 2)))
                    alpha = canvas.getchannel("A")
                    holes = [(x, y) for x in range(int(pivot[0] - radius), int(pivot[0] + radius) + 2)
                             for y in range(int(pivot[1] - radius), int(pivot[1] + radius) + 2)
                             if math.dist((x + 0.5, y + 0.5), pivot) <= radius and alpha.getpixel((x, y)) < 250]
                    self.assertFalse(holes, f"open within {radius} pixels of the joint")

    def test_the_hit_outline_lies_on_the_body(self):
        body = self.picture("octopus_body_no_eyes")
        left = BODY_CENTRE[0] * ART_SCALE - body.width / 2
        top = BODY_CENTRE[1] * ART_SCALE - body.height / 2
        hit = Image.new("L", body.size)
        for polygon in HIT_OUTLINE:
            ImageDraw.Draw(hit).polygon([(x - left, y - top) for x, y in polygon], fill=255)
        solid = body.getchannel("A").point(lambda alpha: 255 if alpha > 128 else 0)
        hit_area = sum(1 for value in hit.getdata() if value)
        body_area = sum(1 for value in solid.getdata() if value)
        shared = sum(1 for a, b in zip(hit.getdata(), solid.getdata()) if a and b)
        self.assertGreater(shared / hit_area, 0.99, "the hit outline reaches beyond the body")
        self.assertGreater(shared / body_area, 0.7, "much of the body cannot be hit")


if __name__ == "__main__":
    unittest.main()
