"""Which frames of the fishing level's sheets are packed whole and which are cut to their picture, and the counter's
frames, which the fishing sheet and the shared level sheet both hold, cut alike in both."""

import unittest

from built import build_sheets, sheet_data

TRIM_FIELDS = ("sourceX", "sourceY", "sourceWidth", "sourceHeight")
# Each sheet, the frames that it packs whole, and the frames that it cuts to their picture (None: all the others). The
# ripples between the first two and the last are cut only where their picture happens to leave a margin.
CUTS = (
    ("s_fishing_main_sprite", {"anchor", "bucket_fish", "chain", "fishing_plank", "girl_iris", "hand_left", "mouth",
                               "rectangle", "square", "water_back", "water_left", "water_right", "water_right_norefl"},
     None),
    ("s_fishing_kalami_sprite", set(), None),
    ("s_fishing_waves_sprite", {"ripples0001", "ripples0002", "ripples0020"}, {f"wave-{n}" for n in range(1, 20)}),
)
SHARED = ("0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "slash", "bucket_fish", "rectangle", "square")


def halved(frame):
    return {key: (value + 1) // 2 if key != "name" else value for key, value in frame.items()}


def is_cut(frame):
    return frame["width"] < frame["sourceWidth"] or frame["height"] < frame["sourceHeight"]


class FishingSheetsTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        sheets = (*(row[0] for row in CUTS), "s_common_sprite")
        out = build_sheets(cls, sheets)
        cls.frames = {sheet: {frame["name"]: frame for frame in
                              sheet_data(out, sheet)["frames"]} for sheet in sheets}

    def test_each_frame_is_packed_whole_or_cut_as_the_level_expects(self):
        for sheet, whole, cut in CUTS:
            frames = self.frames[sheet]
            self.assertLessEqual(whole | (cut or set()), frames.keys())
            for name in whole | (set(frames) - whole if cut is None else cut):
                for size, entry in (("full", frames[name]), ("half", halved(frames[name]))):
                    with self.subTest(sheet=sheet, frame=name, size=size):
                        if name in whole:
                            self.assertFalse(set(TRIM_FIELDS) & entry.keys(), "it has trim fields")
                        else:
                            self.assertTrue(set(TRIM_FIELDS) <= entry.keys(), "it lacks trim fields")
                            self.assertTrue(is_cut(entry), "its trim fields cut nothing")

    def test_the_counters_frames_are_cut_alike_in_the_fishing_and_the_shared_sheet(self):
        def cut(sheet, name):
            frame = self.frames[sheet][name]
            return {key: value for key, value in frame.items() if key not in ("name", "x", "y")}

        for name in SHARED:
            with self.subTest(name):
                self.assertEqual(cut("s_fishing_main_sprite", name), cut("s_common_sprite", name))


if __name__ == "__main__":
    unittest.main()
