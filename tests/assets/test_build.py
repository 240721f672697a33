"""The asset build, run on small projects in a temporary folder."""

import itertools
import json
import random
import sys
import tempfile
import textwrap
import unittest
from pathlib import Path

from PIL import Image

sys.dont_write_bytecode = True  # compiled files go by the second, and these tests edit scripts faster
sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools" / "assets"))

from pipeline import packer
from pipeline.build import build

RED, BLUE = (255, 0, 0, 255), (0, 0, 255, 255)
SHEET = 'png = "levels/test.png"\nsize = [128, 128]\ntrim = true\n[frames]\n'


def svg(width, height, colour="blue"):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}">'
            f'<rect width="{width}" height="{height}" fill="{colour}"/></svg>')


def script(name, size=None, body='c.fill(c.box, "#f00")', imports=""):
    return f"from drawkit import *\n{imports}\n@series({name!r}, {size})\ndef draw(c, frame):\n    {body}\n"


class PackerTest(unittest.TestCase):
    def test_a_nearly_full_sheet_keeps_its_border_and_spacing(self):
        chance, sizes = random.Random(0), []
        while sum(w * h for w, h in sizes) < 0.9 * 2048 * 2048:
            sizes.append((chance.randint(30, 420), chance.randint(30, 420)))
        sizes.pop()
        corners = packer.pack(sizes, 2048, 2048)
        boxes = [(x, y, x + w, y + h) for (x, y), (w, h) in zip(corners, sizes)]
        lefts, tops, rights, bottoms = zip(*boxes)
        self.assertEqual((min(lefts), min(tops)), (4, 4))
        self.assertLessEqual(max(rights + bottoms), 2044)
        for a, b in itertools.combinations(boxes, 2):
            self.assertGreaterEqual(max(a[0] - b[2], b[0] - a[2], a[1] - b[3], b[1] - a[3]), 4)

    def test_the_last_pixel_is_used_and_no_more(self):
        self.assertIsNotNone(packer.pack([(57, 120), (59, 120)], 128, 128))
        self.assertIsNone(packer.pack([(57, 100), (60, 100)], 128, 128))


class BuildTest(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.root = Path(folder.name)
        self.out = self.root / "out"

    def build(self, files=(), patterns=(), may_fail=False):
        for name, text in dict(files).items():
            path = self.root / "assets" / name
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(textwrap.dedent(text))
        result = build(self.root / "assets", self.out, self.root / "cache", 2, patterns)
        if not may_fail:
            self.assertEqual(result.failures, {})
        return result

    def sheet(self, module="s_test"):
        return json.loads((self.out / "sheets" / f"{module}.json").read_text())

    def image(self, name):
        with Image.open(self.out / name) as image:
            return image.convert("RGBA")

    def test_a_sheet_orders_trims_and_shares_its_frames(self):
        self.build({
            "sheets/s_test/sheet.toml": SHEET.replace("[frames]", 'untrimmed = ["w9"]\n[frames]') + textwrap.dedent("""
                "x-1{,-fade}" = [20, 20]
                "w{9..10}" = [40, 40]
                [[groups.wave]]
                name = "roll"
                frames = ["w{9..10}", "x-1*2"]
                time = 600
                loopDirection = "bounce"
                """),
            "sheets/s_test/x.py": script("x-1{,-fade}"),
            "sheets/s_test/w.py": script("w{9..10}", body='c.fill(rect(10, 6, 8 + 2 * frame.index, 4), "#f00")')})
        sheet = self.sheet()
        w10, w9, faded, plain = sheet["frames"]
        self.assertEqual([frame["name"] for frame in sheet["frames"]], ["w10", "w9", "x-1-fade", "x-1"])
        self.assertEqual(faded | {"name": "x-1"}, plain)
        self.assertNotIn("sourceX", plain)
        self.assertEqual(sorted(w9), ["height", "name", "width", "x", "y"])
        self.assertEqual((w9["width"], w9["height"]), (40, 40))
        self.assertEqual([w10[key] for key in ("width", "height", "sourceX", "sourceY", "sourceWidth")],
                         [10, 4, 10, 6, 40])
        self.assertEqual(sheet["defaultGroup"], "wave")
        self.assertEqual(sheet["groups"]["wave"], [
            {"name": "roll", "frames": [2, 1, 4, 4], "time": 600, "loopCount": 0, "loopDirection": "bounce"}])

    def test_half_size_tiles_stay_opaque_and_unmixed_even_at_odd_places(self):
        self.build({"sheets/s_test/sheet.toml": SHEET + "blue = [57, 119]\nred = [59, 119]",
                    "sheets/s_test/blue.svg": svg(57, 119), "sheets/s_test/red.svg": svg(59, 119, "red")})
        half = self.image("levels/test-x05.png")
        self.assertEqual(half.size, (64, 64))
        for frame, colour in zip(self.sheet()["frames"], (BLUE, RED)):
            x, y, width, height = ((frame[key] + 1) // 2 for key in ("x", "y", "width", "height"))
            self.assertEqual(set(half.crop((x, y, x + width, y + height)).getdata()), {colour})

    def test_halving_keeps_the_colour_of_a_soft_edge(self):
        self.build({"pictures/a.py": script("a", (5, 4), 'c.fill(rect(0, 0, 1, 4), "#f00")')})
        half = self.image("a-x05.png")
        self.assertEqual((half.size, half.getpixel((0, 0))), ((3, 2), (255, 0, 0, 128)))

    def test_one_table_makes_a_family_of_sheets(self):
        self.build({"sheets/s_titles/sheet.toml": """
                        png = "titles_{variant}.png"
                        size = [128, 128]
                        frames = {map = "any"}
                        variants.de = {sizeInfo = [{id = "map", offX = 5}]}
                        variants.ja = {size = [256, 128]}
                        """,
                    "sheets/s_titles/titles.py": script("{de,ja}/map", (30, 10))})
        self.assertEqual(self.sheet("s_titles_de")["sizeInfo"], [{"id": "map", "offX": 5}])
        self.assertEqual(self.image(self.sheet("s_titles_ja")["png"]).size, (256, 128))

    def test_each_fault_names_its_asset_and_stops_no_other(self):
        sound = """
            from pipeline.registry import AssetError, register
            def clipped(path):
                raise AssetError("clipped")
            register("loud.mp3", clipped)
            register("lazy.mp3", lambda path: None)
            register("good.mp3", lambda path: path.write_text("sound"))
            """
        result = self.build({
            "sheets/s_missing/sheet.toml": SHEET.replace("test", "a") + "ghost = [8, 8]",
            "sheets/s_size/sheet.toml": SHEET.replace("test", "b") + "a = [8, 8]", "sheets/s_size/a.svg": svg(9, 8),
            "sheets/s_full/sheet.toml": SHEET.replace("test", "c") + "a = [121, 8]", "sheets/s_full/a.svg": svg(121, 8),
            "sheets/s_whole/sheet.toml": 'untrimmed = ["a", "ghost"]\n' + SHEET.replace("test", "d") + "a = [8, 8]",
            "sheets/s_whole/a.svg": svg(8, 8),
            "pictures/broken.py": "import nothing_of_the_kind",
            "pictures/raises.py": script("raises", (4, 4), "1 / 0"),
            "pictures/twice.svg": svg(4, 4), "texts/twice.png": "",
            "emitters/bad.json": "{", "sounds/sea/all.py": sound}, may_fail=True)
        expected = {"sheets/s_missing": "ghost", "sheets/s_size/a": "wrong size", "sheets/s_full": "overfull",
                    "sheets/s_whole/sheet.toml": "ghost",
                    "pictures/broken.py": "nothing_of_the_kind", "raises.png": "ZeroDivisionError",
                    "twice.png": "both", "bad.json": "JSON", "sea/loud.mp3": "clipped", "sea/lazy.mp3": "nothing"}
        self.assertEqual(result.failures.keys(), expected.keys())
        for name, words in expected.items():
            self.assertIn(words, result.failures[name])
        self.assertTrue((self.out / "sea/good.mp3").is_file())

    def test_a_picture_script_may_write_files_of_its_folder_beside_its_pictures(self):
        writes = ('from pipeline.registry import register\n'
                  'register("big/icon.svg", lambda path: path.write_text("<svg/>"))')
        self.build({"pictures/icons/icon.py": script("small", (4, 4)) + writes})
        self.assertEqual((self.out / "icons/big/icon.svg").read_text(), "<svg/>")
        self.assertEqual(sorted(path.name for path in (self.out / "icons").glob("*.*")), ["small-x05.png", "small.png"])

    def test_only_what_depends_on_a_change_is_made_again(self):
        self.build({"shared/inks.py": 'COLOUR = "#f00"', "shared/crew.py": "from .inks import (\n    COLOUR)",
                    "pictures/a.py": script("a", (4, 4), "c.fill(c.box, crew.COLOUR)", "from shared import crew"),
                    "pictures/b.py": script("b", (4, 4), "c.fill(c.box, COLOUR)", "from shared.table import COLOUR"),
                    "shared/table.py": 'from pipeline.registry import data_file\n'
                                       'COLOUR = data_file("ink.txt").read_text()',
                    "shared/ink.txt": "#f00"})
        self.assertEqual(self.build().made, [])
        for change, made in (({"shared/inks.py": 'COLOUR = "#00f"'}, "a.png"), ({"shared/ink.txt": "#00f"}, "b.png")):
            self.assertEqual(self.build(change).made, [made])
            self.assertEqual(self.image(made).getpixel((0, 0)), BLUE)

    def test_outputs_follow_their_sources_and_other_files_are_left_alone(self):
        self.build({"pictures/old.svg": svg(4, 4), "pictures/kept.svg": svg(4, 4)})
        (self.root / "assets/pictures/old.svg").unlink()
        (self.out / "kept.png").unlink()
        (self.out / "foreign.txt").write_text("")
        self.build({"pictures/new.svg": svg(4, 4)}, patterns=["kept"])
        self.assertEqual(sorted(path.name for path in self.out.glob("[!.]*")),
                         ["foreign.txt", "kept-x05.png", "kept.png"])

    def test_a_file_replaces_a_scripts_picture_of_the_same_size(self):
        self.build({"pictures/a.py": script("{a,mask.jpg}", (8, 8)),
                    "pictures/a.svg": svg(8, 8), "pictures/mask.svg": svg(8, 8, "white")})
        self.assertEqual(self.image("a.png").getpixel((0, 0)), BLUE)
        self.assertEqual(self.image("mask-x05.jpg").getpixel((0, 0)), (255, 255, 255, 255))
        self.assertIn("wrong size", self.build({"pictures/a.svg": svg(8, 9)}, may_fail=True).failures["a.png"])

    def test_a_cold_build_repeats_byte_for_byte(self):
        files = {"pictures/a.py": script("a", (90, 60), "plank(c, c.box, seed='x')",
                                         "from drawkit.materials.wood import plank"),
                 "films/a.py": "from drawkit import *\n"
                               "film('a.mp4', (64, 48), 0.5)(lambda c, t: c.solid(circle(40 * t, 20, 9), RED))"}
        results = []
        for attempt in ("first", "second"):
            self.assertEqual(len(self.build(files).made), 2)
            results.append([(self.out / name).read_bytes() for name in ("a.png", "a.mp4")])
            for folder in ("cache", "out"):
                (self.root / folder).rename(self.root / f"{attempt}-{folder}")
        self.assertEqual(*results)
