"""The map: a scroll unrolled on the captain's table. It is one painting in the screen's coordinates, cut in three."""

from drawkit import *
from drawkit.materials.treasure import coin, gem
from drawkit.materials.wood import boards
from shared.chart import SEPIA
from shared.gems import GEMS

from . import islands, waters

_HEIGHT = 1536
_PIECES = {"map_back_left.jpg": (-672, 676), "map_full.jpg": (0, 2048), "map_back_right.jpg": (2044, 676)}  # x, width
_ROLLS = (-450, 2498)  # just beyond a 16:9 screen
_BORDER = 46


def _torn_edge(y, inwards):
    """Points from the left roll to the right one, with a nick here and there."""
    chance, points = seeded(y), []
    for x in range(_ROLLS[0], _ROLLS[1] + 1, 134):
        level = y + chance.uniform(-5, 5)
        points.append((x, level))
        if chance.random() < 0.3:
            points += [(x + 44, level, "corner"), (x + 58, level + inwards * 20, "corner"), (x + 68, level, "corner")]
    return points


def _roll(c, x):
    c.fill(rect(x - 74, 0, 160, _HEIGHT), INK, 0.4, blur=14)
    c.solid(rect(x - 58, 6, 116, _HEIGHT - 12, 22), PARCHMENT, ink=SEPIA, depth=0)
    c.fill(rect(x - 55, 9, 110, _HEIGHT - 18, 20),
           linear((x - 55, 0), (x + 55, 0), PARCHMENT.shade, (0.3, PARCHMENT.light), (0.6, PARCHMENT), "#c49a5c"))
    for y in (_BORDER + 22, _HEIGHT - _BORDER - 22):
        c.stroke(f"M{x - 56} {y}q56 14 112 0", SEPIA, 3, 0.5)


def _table(c):
    boards(c, rect(-700, -20, 3460, _HEIGHT + 40), 197, DARK_WOOD, scale=1.6, outline=0, depth=0)
    for x, y in ((-600, 380), (-574, 452), (-616, 1180), (2640, 1010), (2620, 1090), (2650, 300)):
        c.fill(circle(x + 5, y + 7, 40), INK, 0.4, blur=4)
        coin(c, x, y, 38, angle=y, outline=4, ink=INK)
    gem(c, -596, 900, 48, *GEMS["green"], angle=20)
    gem(c, 2630, 600, 52, *GEMS["red"], angle=-16)


def _painting(c):
    _table(c)
    top, bottom = _torn_edge(16, 1), _torn_edge(_HEIGHT - 18, -1)
    paper = blob([*top, *reversed(bottom)]) & rect(_ROLLS[0], 0, _ROLLS[1] - _ROLLS[0], _HEIGHT)
    sea = rect(_ROLLS[0], 16 + _BORDER, _ROLLS[1] - _ROLLS[0], _HEIGHT - 34 - 2 * _BORDER)
    c.fill(paper.moved(0, 6), INK, 0.5, blur=5)
    with c.inside(paper, PARCHMENT, outline=4, ink=SEPIA, depth=0):
        c.fill(paper.stroked(22), PARCHMENT.shade, 0.8, blur=7)
        c.stroke(sea, SEPIA, 27)
        c.stroke(sea, PARCHMENT.light, 21)
        for x in range(_ROLLS[0], _ROLLS[1], 140):
            c.fill(sea.stroked(21) & rect(x, 0, 70, _HEIGHT), RED.shade)
        with c.clip(sea):
            waters.sea(c, sea)
            c.fill(sea.stroked(50), SEA.shade, 0.4, blur=20)
        c.stroke(sea, SEPIA, 3.5)
    islands.islands(c)
    waters.sights(c)
    for x in _ROLLS:
        _roll(c, x)


@variants(_PIECES, lambda piece: (piece[1], _HEIGHT))
def piece(c, place):
    with c.at(-place[0]):
        _painting(c)
