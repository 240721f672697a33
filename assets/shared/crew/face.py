"""Eyes, brows and mouths, shared so that the four pirates look drawn by one hand."""

from typing import NamedTuple

from drawkit import *

from .parts import FINE_LINE

PUPIL = "#2a1812"
_THROAT, _TONGUE, _BLUSH, _TEAR = "#6b1f24", "#f2727f", "#f2606a", "#8fdcff"

# Mouths 100 wide, hanging from the middle of the upper lip. Open ones are areas, shut ones lines.
_MOUTHS = {
    "smile": "M-46 2Q0 44 46 2",
    "frown": "M-34 28Q0-4 34 28",
    "beam": "M-48 0Q0 16 48 0Q34 36 0 37Q-34 36-48 0Z",
    "laugh": "M-50-2Q0 12 50-2Q46 62 0 64Q-46 62-50-2Z",
    "gasp": "M0-2C30-2 32 58 0 58C-32 58-30-2 0-2Z",
    "ooh": "M0 4C30 4 30 40 0 40C-30 40-30 4 0 4Z",
    "call": "M0 0C26 0 42 12 42 34C42 56 24 64 0 64C-24 64-42 56-42 34C-42 12-26 0 0 0Z",
    "shout": "M0 0C34 0 50 28 48 48C46 64 20 54 0 54C-20 54-46 64-48 48C-50 28-34 0 0 0Z",
    "grit": "M0 6C22 6 44 6 47 24C49 44 24 37 0 37C-24 37-49 44-47 24C-44 6-22 6 0 6Z",
}


class Mood(NamedTuple):
    mouth: str
    brow_lift: float = 0  # in eye heights
    brow_tilt: float = 0  # degrees; positive lowers the inner end, as in anger
    lid: float = 0  # the share of the eye that the upper lid hides; it slants with the brow
    wide: float = 1
    tear: bool = False


def eye(c, x, y, rx, ry, iris, look=(0, 0), lid=0, slant=0, glint=True, pupil=0.62):
    """Returns the eye's shape. Where the rig moves a glint of its own over the pupil, `glint` is false."""
    shape = ellipse(x, y, rx, ry)
    if lid:
        edge = y - ry + 2 * ry * lid
        shape = (shape - rect(x - 2 * rx, edge - 2 * ry, 4 * rx, 2 * ry).rotated(slant, (x, edge))).rounded(2)
    centre_x, centre_y, radius_x, radius_y = x + look[0], y + look[1], rx * pupil, ry * pupil * 1.04
    with c.inside(shape, CLOUD, outline=FINE_LINE * 0.9, depth=0):
        ball = ellipse(centre_x, centre_y, radius_x, radius_y)
        c.fill(ball, PUPIL)
        c.fill(ball.grown(-1.3) - ball.scaled(0.9).moved(0, -radius_y * 0.3), iris)
        if glint:
            c.fill(circle(centre_x - radius_x * 0.15, centre_y - radius_y * 0.45, radius_x * 0.37), WHITE)
    return shape


def brow(c, x, y, length, thickness, tilt, colour, line=0):
    shape = taper([(-length / 2, length * 0.07), (0, -length * 0.06), (length / 2, length * 0.07)],
                  thickness * 0.7, thickness, thickness * 0.7)
    c.solid(shape.rotated(tilt).moved(x, y), colour, outline=line, depth=thickness * 0.3 if line else 0)


def mouth(c, kind, x, y, width, teeth=0.9):
    """`teeth` is the share of the mouth's width that the upper teeth take."""
    unit = width / 100
    shape = path(_MOUTHS[kind]).scaled(unit, about=(0, 0)).moved(x, y)
    if shape.is_line:
        c.stroke(shape, INK, FINE_LINE)
        for end in (0, 1):
            end_x, end_y, heading = shape.at(end)
            c.stroke(line(polar(end_x, end_y, 4, heading + 90), polar(end_x, end_y, 4, heading - 90)), INK, 3)
        return
    with c.inside(shape.rounded(2), WHITE if kind == "grit" else _THROAT, outline=FINE_LINE, depth=0):
        if kind == "grit":
            for gap in (-22, 0, 22):
                c.stroke(line((x + gap * unit, y), (x + gap * unit, y + width)), CREAM.shade, 2.5)
            c.stroke(line((x - width, y + 22 * unit), (x + width, y + 22 * unit)), INK, 2)
            return
        c.fill(ellipse(x + 5 * unit, shape.bounds[3], 28 * unit, shape.size[1] * 0.36), _TONGUE)
        upper_rim = shape - shape.moved(0, 2 + (18 if teeth < 0.5 else 13) * unit)
        c.fill((upper_rim & rect(x - width * teeth / 2, y - 9, width * teeth, 9 + 25 * unit)).rounded(1.5), WHITE)


def blush(c, x, y, radius, alpha=0.38):
    c.fill(ellipse(x, y, radius, radius * 0.68), _BLUSH, alpha)


def tear(c, x, y):
    c.solid(path("M0-9C9 3 7 10 0 10C-7 10-9 3 0-9Z").moved(x, y), _TEAR, outline=2.5, depth=0, highlight=0.9)
