"""The ship's anchor, which the fishing level hangs from its chain and the beach lays on the sand: one picture in both
sheets, packed whole, without trimming."""

import unittest

from PIL import Image, ImageChops

from built import build_sheets, sheet_data

SHEETS = ("s_fishing_main_sprite", "s_digging_main_sprite")


class AnchorTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        out = build_sheets(cls, SHEETS)
        cls.frames, cls.pictures = {}, {}
        for sheet in SHEETS:
            data = sheet_data(out, sheet)
            frame = next(frame for frame in data["frames"] if frame["name"] == "anchor")
            with Image.open(out / data["png"]) as image:
                box = (frame["x"], frame["y"], frame["x"] + frame["width"], frame["y"] + frame["height"])
                cls.pictures[sheet] = image.convert("RGBA").crop(box)
            cls.frames[sheet] = frame

    def test_each_sheet_packs_it_whole(self):
        for sheet, frame in self.frames.items():
            with self.subTest(sheet):
                self.assertEqual(sorted(frame), ["height", "name", "width", "x", "y"], "it has trim fields")
                self.assertEqual((frame["width"], frame["height"]), (411, 381))

    def test_both_sheets_hold_the_same_picture(self):
        fishing, beach = (self.pictures[sheet] for sheet in SHEETS)
        self.assertIsNone(ImageChops.difference(fishing, beach).getbbox())


if __name__ == "__main__":
    unittest.main()
