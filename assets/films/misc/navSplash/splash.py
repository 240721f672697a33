"""The opening film: the crew pops up behind the game's name. It lies on white, like the scene round it."""

import functools
import math

from drawkit import *
from drawkit.materials.rope import rope
from drawkit.materials.treasure import sparkle
from shared import logo
from shared.crew import cheering
from soundkit.jingles import write_splash_jingle

_SECONDS = 3.5
_STAGE_HEIGHT = 1080  # everything is laid out about the middle of a picture this high, and fits 4:3
_LAST_CHORD = 1.5  # seconds into the jingle
_SKY = ellipse(0, -30, 660, 450)
_FIGURE_SIZE, _FIGURE_FEET = (900, 900), (450, 880)
# Who, where, how large, whether facing left, and on which beat.
_CREW = ((cheering.dufus_cheering, -150, 215, 0.86, False, 0.75), (cheering.granny_cheering, 215, 235, 0.8, True, 1.0),
         (cheering.captain_cheering, -410, 270, 0.8, False, 0.5), (cheering.girl_cheering, 440, 230, 0.86, False, 1.25))


@functools.cache
def _drawn_once(draw, size, origin):
    canvas = Canvas(*size)
    with canvas.at(*origin):
        draw(canvas)
    return canvas.image()


def _stamp(c, draw, size, origin):
    c.paste(_drawn_once(draw, size, origin), -origin[0], -origin[1])


def _spring(seconds):
    """From 0 at the start to 1, which it overshoots."""
    return 1 - math.exp(-7 * seconds) * math.cos(11 * seconds) if seconds > 0 else 0


def _sunburst(c, seconds):
    """A round window of sky and sea, framed in rope like the name below it, that lifts off the white."""
    with c.at(scale=_spring(seconds)):
        c.fill(_SKY.moved(8, 16), INK, 0.18, blur=14)
        _sky_and_sea(c, seconds)
        rope(c, _SKY, 30, outline=5)


def _sky_and_sea(c, seconds):
    with c.clip(_SKY):
        c.fill(_SKY, radial((0, 60), 700, HORIZON, (0.5, SKY_PALE), SKY))
        for step in range(0, 360, 24):
            angle = step + seconds * 9
            c.fill(polygon([(0, 60), polar(0, 60, 900, angle), polar(0, 60, 900, angle + 11)]), WHITE, 0.25)
        for y, speed, colour in ((-10, 0.5, SEA.base), (70, -0.6, SEA.shade)):
            crest = [(x, y + 12 * wave(x / 220 + seconds * speed)) for x in range(-680, 690, 10)]
            c.fill(polygon([*crest, (680, 440), (-680, 440)]), colour)
            c.stroke(line(*crest), WHITE, 9)


def _splash(c, seconds):
    c.fill(c.box, WHITE)
    with c.at(*c.centre, scale=c.height / _STAGE_HEIGHT):
        _sunburst(c, seconds)
        for index, (x, y, _) in enumerate(_SKY.along(14)):
            age = seconds - _LAST_CHORD - index % 5 * 0.12
            if 0 < age < 0.8:
                sparkle(c, x, y, 1 + 60 * wave(age / 1.6), GOLD, angle=age * 90)
        with c.clip(rect(-720, -540, 1440, 770)):
            for draw, x, y, scale, flip, beat in _CREW:
                if seconds > beat:
                    sunk = 700 * (1 - _spring(seconds - beat))
                    with c.at(x, y + max(sunk, sunk * 0.3), 2 * wave(seconds + beat), scale, flip):
                        _stamp(c, draw, _FIGURE_SIZE, _FIGURE_FEET)
        with c.at(0, 200, scale=1.24 * _spring(seconds - 0.15)), c.at(-logo.SIZE[0] / 2, -logo.SIZE[1] / 2):
            _stamp(c, logo.logo, logo.SIZE, (0, 0))
    c.fill(c.box, WHITE, ease(seconds, _SECONDS - 0.4, _SECONDS - 0.05))


film("splash.mp4", (1920, 1080), _SECONDS, sound=write_splash_jingle)(_splash)
film("splash_640x480.mp4", (640, 480), _SECONDS, sound=write_splash_jingle)(_splash)
