"""The natives' googly eyes and their mouths. The rig lays eyes and front mouths over the bare heads."""

from drawkit import *

from ..crew.face import PUPIL
from .parts import FINE_LINE

_THROAT, _TONGUE, _BLUSH = "#6b1f24", Tone("#f2727f", "#d94f66", "#ffa9ae"), "#ff6f86"
_EYE = rect(-38.5, -33.5, 77, 67, 31)


def eye_white(c):
    with c.inside(_EYE, CLOUD, outline=4.5, depth=0):
        c.fill(_EYE - _EYE.moved(0, 10), CLOUD.shade)


def pupil(c):
    c.fill(circle(0, 0, 8.8), PUPIL)
    c.fill(circle(-2.8, -3, 2.3), WHITE)


def dizzy_pupil(c):
    c.stroke(spline([polar(0, 0, 1 + turn / 40, turn) for turn in range(0, 841, 30)]), PUPIL, 4.8)


def eye_socket(c, x, y, colour, scale=1):
    """The ring round the place of an eye, which gives its outline weight."""
    with c.at(x, y, scale=scale):
        c.fill(_EYE.grown(13).moved(0, -2), colour)
        c.fill(_EYE.grown(4.5).moved(0, -1), INK)


def brow(c, x, y, tilt, colour=INK, length=60):
    shape = taper([(-length / 2, 6), (0, -6), (length / 2, 6)], 9, 16, 9)
    c.solid(shape.rotated(tilt).moved(x, y), colour, outline=0, depth=0)


def blush(c, x, y, radius=28, colour=_BLUSH, alpha=0.5):
    c.fill(ellipse(x, y, radius, radius * 0.68), colour, alpha)


def _milk_tooth(c, x, y, size):
    c.solid(rect(x - size * 0.65, y - 20, size * 1.3, size + 20, size * 0.4), CLOUD, outline=3.5, depth=0)


def _open_mouth(c, shape, tooth=20):
    shape = path(shape).rounded(5)
    (_, top, _, bottom), (width, height) = shape.bounds, shape.size
    with c.inside(shape, _THROAT, outline=FINE_LINE, depth=0):
        c.fill(ellipse(width * 0.04, bottom, width * 0.32, height * 0.38), _TONGUE)
        upper_lip = (shape & rect(-1, top, 2, height)).bounds[1]
        _milk_tooth(c, tooth * 0.4, upper_lip + 1, tooth)


def mouth_round(c):
    _open_mouth(c, "M-33-27Q0-17 33-27C34 10 21 28 0 28C-21 28-34 10-33-27Z", tooth=16)


def mouth_sad(c):
    c.stroke("M-62 12Q0-40 62 12M-71 5L-56 17M71 5L56 17", INK, 8)
    c.stroke("M-18 12Q0 4 18 12", INK, 5, 0.45)


def mouth_scared(c):
    _open_mouth(c, "M0-32C36-32 62-10 62 16C62 42 26 24 0 24C-26 24-62 42-62 16C-62-10-36-32 0-32Z", tooth=17)


def mouth_dizzy(c):
    c.stroke("M-64 2Q-51-17-38 0T-13 0T13 0T38 0T64 2", INK, 7.5)


def mouth_yell(c):
    _open_mouth(c, "M-85-50Q0-22 85-50C80 16 44 50 0 50C-44 50-80 16-85-50Z", tooth=25)


def mouth_raspberry(c):
    """With the tongue stuck out."""
    _open_mouth(c, "M-81-55Q0-30 81-55C74-4 40 20 0 20C-40 20-74-4-81-55Z", tooth=20)
    with c.inside("M-34 0Q0-16 38-2C46 36 30 55 4 55C-22 55-38 36-34 0Z", _TONGUE, outline=FINE_LINE, highlight=0.5):
        c.stroke("M2-4Q5 14 4 28", _TONGUE.shade, 5)


def side_mouth(c, x, y, screaming):
    """Draw it inside a head that faces right: it runs from its corner at (x, y) out over the edge."""
    with c.at(x, y):
        if screaming:
            with c.inside("M0-4C20-34 90-26 190-44V110C90 120-14 84 0-4Z", _THROAT, outline=FINE_LINE, depth=0):
                c.fill(ellipse(62, 96, 66, 42), _TONGUE)
                _milk_tooth(c, 84, -26, 26)
            return
        lip = path("M6-6C40 36 110 34 190 6")
        with c.clip(polygon([*next(lip.contours())[0], (190, 90), (6, 90)])):
            _milk_tooth(c, 80, 24, 23)
        c.stroke(lip, INK, 8)
        c.stroke("M-6 2Q2-12 18-14", INK, FINE_LINE)
