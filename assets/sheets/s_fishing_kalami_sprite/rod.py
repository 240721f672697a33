"""The girl's bamboo rod with its line, float and worm, from rest through a catch and a new cast back to rest.

Places are in the units of the level's rod group, which shows a frame at twice its size about its middle. The grips
follow the girl's hands in her fishing poses, and until the catch leaves it the hook follows the path of the fish.
"""

import math
from typing import NamedTuple

from drawkit import *
from pipeline.names import expand

BAMBOO = Tone("#f2cf6b", "#cf9c3c", "#fff0b0")
WORM = Tone("#ff9aa8", "#e86f88", "#ffd0d6")
LENGTH, BUTT = 500, 52  # before and behind the grip
FLOAT_FROM_HOOK = 265
_SEGMENTS = 24


class Cast(NamedTuple):
    grip: tuple  # between her hands
    angle: float  # of the rod at the grip
    bend: float  # how much further the tip has turned
    hook: tuple
    slack: float = 0  # how far the line bows out, to the right as one looks from the tip


_REST = Cast((-176, 97), -48, 16, (180, 652), -8)
CASTS = (
    _REST,
    Cast((-174, 93), -50, 34, (180, 644)),
    Cast((-173, 91), -52, 50, (180, 630)),
    Cast((-172, 89), -54, 64, (170, 630)),
    Cast((-170, 86), -55, 78, (156, 627)),
    Cast((-189, 61), -69, 112, (155, 575)),
    Cast((-195, 36), -71, 112, (145, 472)),
    Cast((-201, 13), -83, 124, (82, 388)),
    Cast((-205, -3), -92, 122, (55, 262)),
    Cast((-210, -17), -96, 78, (-46, -46)),
    Cast((-210, -27), -97, 40, (-122, -172), -60),
    Cast((-213, -35), -97, -4, (-230, -365), -110),
    Cast((-214, -46), -98, -34, (-452, -596), 70),
    Cast((-213, -47), -99, -52, (-630, -590), 40),
    Cast((-213, -46), -99, -46, (-690, -520), 40),
    Cast((-204, -50), -97, -32, (-680, -430), 36),
    Cast((-203, -50), -96, -18, (-610, -340), 26),
    Cast((-203, -50), -96, -10, (-530, -300), 10),
    Cast((-204, -50), -96, -14, (-490, -290), -10),
    Cast((-205, -50), -97, -26, (-520, -280), -16),
    Cast((-206, -49), -98, -38, (-580, -270), -20),
    Cast((-198, -42), -96, -52, (-650, -290), -10),
    Cast((-180, -19), -84, -52, (-590, -440), 20),
    Cast((-163, -8), -72, -36, (-330, -620), 40),
    Cast((-146, 10), -61, -6, (120, -630), -50),
    Cast((-132, 24), -49, 20, (520, -400), -70),
    Cast((-117, 45), -37, 30, (640, 20), -70),
    Cast((-126, 56), -38, 26, (550, 350), -50),
    Cast((-133, 60), -40, 14, (470, 450), -20),
    Cast((-141, 62), -42, 8, (390, 530), 14),
    Cast((-153, 78), -40, 10, (315, 585), 22),
    Cast((-161, 88), -41, 14, (255, 622), 16),
    Cast((-175, 98), -46, 17, (206, 644), 4),
    _REST,
)
NAMES = expand("kalami{0001..0005}") + expand("kalami{0012..0040}")


def _spine(cast):
    """From the butt to the tip. Bamboo gives most where it is thinnest."""
    points = [polar(*cast.grip, -BUTT, cast.angle), cast.grip]
    for step in range(1, _SEGMENTS + 1):
        points.append(polar(*points[-1], LENGTH / _SEGMENTS, cast.angle + cast.bend * (step / _SEGMENTS) ** 1.8))
    return line(*points)


def _pole(c, spine, cast):
    with c.inside(taper(spine, 21, 18, 14, 9), BAMBOO, outline=4.5, depth=6):
        c.stroke(line(polar(*cast.grip, -BUTT - 10, cast.angle), polar(*cast.grip, 44, cast.angle)), RED, 26)
    for fraction in (0.2, 0.36, 0.52, 0.67, 0.8, 0.91):
        x, y, angle = spine.at(fraction)
        half = lerp(11, 5, fraction)
        c.solid(capsule(polar(x, y, half, angle - 90), polar(x, y, half, angle + 90), 3.6), BAMBOO.shade, outline=3,
                depth=0)
    c.solid(circle(*spine.at(1)[:2], 8), RED, outline=3.5, depth=0)


def _float(c):
    """It hangs along the y axis."""
    c.solid(capsule((0, -38), (0, 30), 4), GOLD, outline=3.5, depth=0)
    with c.inside(ellipse(0, 0, 21, 23), WHITE, outline=4.5, depth=6):
        c.fill(rect(-30, -30, 60, 31), RED)
        c.fill(circle(-7, -11, 4), WHITE, 0.85)


def _baited_hook(c):
    """The worm rides on it unharmed, and rather enjoys the trip."""
    for paint, width in ((INK, 11), (STEEL, 5)):
        c.stroke("M0-22V16C0 38-30 38-30 12l7 6", paint, width)
    c.solid(taper("M-34 30C-20 10-8 34 8 20C20 10 14-4 24-12", 10, 15, 15, 21), WORM, outline=4, depth=4)
    for x in (20, 29):
        c.fill(circle(x, -14, 2.6), INK)


@variants(dict(zip(NAMES, CASTS, strict=True)))
def rod(c, cast):
    """One moment of a cast."""
    spine = _spine(cast)
    tip = spine.at(1)[:2]
    heading = math.degrees(math.atan2(cast.hook[1] - tip[1], cast.hook[0] - tip[0]))
    cord = spline([tip, polar(*lerp(tip, cast.hook, 0.5), cast.slack, heading + 90), cast.hook])
    with c.at(*c.centre, scale=0.5):
        c.stroke(cord, INK, 7.5, 0.75)
        c.stroke(cord, WHITE, 3.6)
        _pole(c, spine, cast)
        for fraction, draw in ((max(0.45, 1 - FLOAT_FROM_HOOK / cord.length), _float), (1, _baited_hook)):
            x, y, angle = cord.at(fraction)
            with c.at(x, y, rotate=angle - 90):
                draw(c)
