"""Lettering: all of a text is drawn, and a character that no font has is noticed."""

import sys
import unittest
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools" / "assets"))

from drawkit import missing_glyphs, text_shape


class LetteringTest(unittest.TestCase):
    def test_a_long_text_keeps_all_its_letters(self):
        self.assertEqual(len(list(text_shape("H " * 40).contours())), 40)

    def test_only_characters_that_no_font_has_are_missing(self):
        self.assertEqual(missing_glyphs("Aż Я 海 う 바"), 0)
        self.assertEqual(missing_glyphs("A\U000f0123"), 1)

    def test_chinese_characters_take_the_forms_of_their_language(self):
        forms = {text_shape("骨", language=language).figure.wkb for language in ("ch_si", "ch_tr", "ja")}
        self.assertEqual(len(forms), 3)
