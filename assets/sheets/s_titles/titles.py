"""The levels' titles, lettered from titles.toml for the loading board's ribbon.

The board stands a title on its frame's bottom edge, moved by the `offY` of sheet.toml. Each frame leaves as much room
under its baseline as brings all the titles onto one line of the ribbon.
"""

import math
import tomllib
from functools import partial

from drawkit import *
from pipeline.registry import AssetError, data_file, register_picture

_TITLES = tomllib.loads(data_file("titles.toml").read_text(encoding="utf-8"))
_SHEETS = tomllib.loads(data_file("sheet.toml").read_text(encoding="utf-8"))["variants"]

_FONT_SIZE = 80
_OWN_FONT_SIZES = {"ch_si": 94, "ch_tr": 94, "ja": 82, "ko": 100}
_BASELINE_RISE = 21  # above the bottom edge of a frame whose offY is 0
_OUTLINE, _DROP = 3, 2.5
_MARGIN = _OUTLINE + 1
_TALLEST = 109
_WIDEST = {"medium": 1240, "large": 1368}  # what each ribbon's band holds before it is stretched
_INK = "#5c1220"


def _letters(language, level):
    text = _TITLES[language][level]
    if missing := missing_glyphs(text, language):
        raise AssetError(f'the fonts lack {missing} of the characters of "{text}"')
    return text_shape(text, _OWN_FONT_SIZES.get(language, _FONT_SIZE), language, weight=0.028)


def _render(language, level, size):
    """`size` is None unless sheet.toml fixes it; letters too large for a fixed frame shrink."""
    layout = next(row for row in _SHEETS[language]["sizeInfo"] if row["id"] == level)
    letters = _letters(language, level)
    if size:
        room = (size[0] - 2 * _MARGIN, size[1] - 2 * _MARGIN - _DROP)
        letters = letters.scaled(min(1, room[0] / letters.size[0], room[1] / letters.size[1]), about=(0, 0))
    if letters.size[0] + 2 * _MARGIN > _WIDEST[layout["ribbonType"]] * layout["ribbonScaleX"]:
        raise AssetError("the title is too long for its ribbon")

    _, top, _, bottom = letters.bounds
    rise = min(_BASELINE_RISE + layout["offY"], (size[1] if size else _TALLEST) + top - _MARGIN)
    rise = max(rise, bottom + _MARGIN + _DROP)
    c = Canvas(*(size or (math.ceil(letters.size[0] + 2 * _MARGIN), math.ceil(rise - top + _MARGIN))))
    with c.at(c.width / 2, c.height - rise):
        border = letters.grown(_OUTLINE)
        c.fill(border | border.moved(0, _DROP), _INK)
        c.fill(letters, vertical(top, bottom, WHITE, (0.5, CREAM), "#ffe38a"))
    return c.image()


for _language, _levels in _TITLES.items():
    for _level in _levels:
        register_picture(f"{_language}/{_level}", None, partial(_render, _language, _level))
