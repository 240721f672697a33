"""The game's name on its signboard."""

from drawkit import *
from drawkit.materials.rope import rope
from drawkit.materials.treasure import sparkle
from drawkit.materials.wood import grain

from .crew import captain

SIZE = (999, 360)
_BOARD = tone("#2f62b0", "#22468a", "#5c92d8")
_SIDES = "#d2461f"  # of the raised letters
# Letter, left, top, width, height, tilt.
_LETTERS = (("R", 60, 112, 116, 178, -7), ("o", 176, 150, 98, 122, -2), ("m", 277, 132, 132, 124, -4),
            ("p", 414, 126, 94, 166, 1), ("A", 550, 86, 122, 172, 1), ("h", 678, 92, 88, 170, 4),
            ("o", 769, 148, 96, 118, 3), ("y", 858, 156, 92, 156, 7))


def _signboard(c):
    board = path("M20 128Q500 14 979 128L962 176L988 222L964 268L978 338Q500 286 21 338L36 280L11 232L38 184Z")
    with c.inside(board, _BOARD, outline=8, depth=14, rim=0.7):
        grain(c, board, _BOARD, scale=1.5)
        c.stroke("M0 202Q500 104 999 202M0 274Q500 196 999 274", _BOARD.shade, 5)
    rope(c, "M26 128Q500 16 973 128", 20, outline=4)
    rope(c, "M26 337Q500 286 973 337", 20, outline=4)


def _letter(c, letter, left, top, width, height, tilt):
    shape = text_shape(letter, 200, weight=0.046).fitted(left, top, width, height, stretch=True).rotated(tilt)
    raised = union(shape.moved(0, depth) for depth in range(0, 15, 2))
    c.solid(raised.grown(3.5), _SIDES, outline=7, depth=0)
    c.fill(shape, vertical(top, top + height, GOLD.light, (0.35, GOLD.base), "#ffa726"))
    c.fill((shape.grown(-4) - shape.grown(-4).moved(4, 6)).rounded(1.5), WHITE, 0.85)


def logo(c):
    """Fills SIZE, from the origin."""
    _signboard(c)
    for letter in _LETTERS:
        _letter(c, *letter)
    with c.at(122, 166, rotate=-13, scale=0.84):
        captain.front_hat(c)
    for x, y, radius in ((622, 92, 34), (930, 168, 24), (204, 160, 18)):
        sparkle(c, x, y, radius)
