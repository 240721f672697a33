"""The maker's logo, for the white header of the parents' screen."""

from drawkit import *

_TEAL = tone("#3fbfc4", "#238f9b", "#9be8e2")
_CORAL = tone("#ff9a5c", "#e56a3a", "#ffc9a0")


def _pebble(c, outline, colour, speckles):
    with c.inside(outline, colour, outline=4, highlight=0.6):
        for x, y in speckles:
            c.fill(ellipse(x, y, 3, 2.2), colour.shade)


def _cairn(c):
    """Two pebbles, the upper one smiling, and a sprout."""
    c.shadow(88, 157, 78, 8)
    _pebble(c, "M14 132C12 106 56 98 92 100S166 108 162 134S116 158 84 158S16 154 14 132Z", _TEAL,
            ((46, 136), (62, 143), (128, 132), (116, 141)))
    c.solid(taper("M88 46Q88 30 94 20", 6, 5), DARK_LEAF, outline=3, depth=0)
    for blade in ("M92 26C92 6 114 2 128 8C124 26 106 32 92 26Z", "M89 32C86 16 70 12 57 18C62 32 76 37 89 32Z"):
        c.solid(blade, LEAF, outline=3.5, depth=4)
    _pebble(c, "M36 84C34 54 66 42 92 43S140 58 139 84S112 115 86 115S38 108 36 84Z", _CORAL, ())
    for x in (70, 106):
        c.fill(ellipse(x, 75, 5.5, 7), INK)
        c.fill(circle(x - 1.5, 72, 2), WHITE)
        c.fill(ellipse(x + (x - 88) * 0.7, 90, 7, 4.5), RED.base, 0.45)
    c.stroke("M78 89Q88 100 98 89", INK, 4)


@picture("pebblenook_logo.jpg", (840, 167))
def maker_logo(c):
    c.fill(c.box, WHITE)
    with c.at(22, 0):
        _cairn(c)
    name = text_shape("pebblenook", 100, weight=0.028).fitted(210, 24, 612, 128)
    left, _, right, _ = name.bounds
    first_word = rect(0, 0, left + (right - left) * 0.582, c.height)
    c.fill(name.grown(4) | name.grown(4).moved(0, 4), INK)
    for letters, colour in ((name & first_word, _TEAL), (name - first_word, _CORAL)):
        c.fill(letters, vertical(40, 140, colour.light, (0.45, colour.base), colour.shade))
