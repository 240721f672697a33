"""What the pirates' cut-out parts have in common: a pivot, joints that hide their seams, and posing."""

from contextlib import contextmanager
from typing import Callable, NamedTuple

from drawkit import *

LINE = 5
FINE_LINE = 4  # for thin limbs and facial features
LEATHER = Tone("#6b4430", "#4a2e20", "#96684a")
_FAR_SIDE = (INK, 0.22)


class Part(NamedTuple):
    """A frame of a sheet. `draw(c)` draws about the pivot, which the rig puts at `anchor` (fractions of the frame)."""

    draw: Callable
    anchor: tuple = (0.5, 0.5)
    flip: bool = False

    def paint(self, c):
        with c.at(self.anchor[0] * c.width, self.anchor[1] * c.height, flip=self.flip):
            self.draw(c)


def cut_out(draw, centre):
    """For a frame whose middle lies at `centre` of a larger drawing, such as a hat on a head."""
    def shifted(c):
        with c.at(-centre[0], -centre[1]):
            draw(c)
    return shifted


@contextmanager
def jointed(c, shape, colour, joint, line=LINE, **style):
    """Like `c.inside`, but without an outline within the area `joint`, where the part melts into its neighbour."""
    with c.inside(shape, colour, outline=0, **style) as area:
        yield area
    c.stroke(area.edge() - joint, INK, line)


def stripes(c, top, bottom, pitch, colour, sag=12, middle=0, reach=260):
    """Hoops across a jersey, sagging round the belly."""
    for y in range(top, bottom, pitch):
        c.stroke(f"M{middle - reach} {y - sag}Q{middle} {y + 2 * sag} {middle + reach} {y - sag}", colour, pitch * 0.46)


def dots(c, area, pitch, radius, colour):
    """Polka dots in staggered rows."""
    left, top, right, bottom = (round(side) for side in area.bounds)
    for row, y in enumerate(range(top + pitch // 3, bottom + pitch, round(pitch * 0.8))):
        for x in range(left + row % 2 * pitch // 2, right + pitch, pitch):
            c.fill(circle(x, y, radius), colour)


def buckle(c, x, y, width, height, strap=LEATHER):
    frame = rect(x - width / 2, y - height / 2, width, height, min(width, height) * 0.24)
    c.solid(frame, GOLD, outline=FINE_LINE, depth=5, highlight=0.7)
    c.solid(frame.scaled(0.42, 0.48), strap, outline=2.5, depth=0)


class Pose(NamedTuple):
    """Degrees clockwise: a limb at 0 hangs down and a negative angle swings it forward. Limbs are root, middle, end."""

    lean: float = 0
    nod: float = 0
    near_arm: tuple = (10, -25, 0)
    far_arm: tuple = (-10, -25, 0)
    near_leg: tuple = (0, 0, 0)
    far_leg: tuple = (0, 0, 0)
    face: str = "neutral"
    near_hand: Callable = None  # draws a hand, and what it holds, about the wrist
    far_hand: Callable = None


def limb(c, angles, *links, order=(0, 1, 2), is_far=False):
    """Draws a chain of (place of the joint in the link before, draw) links, in the depth order given."""
    def draw(depth, wanted):
        place, part = links[depth]
        with c.at(*place, rotate=angles[depth]):
            part(c) if depth == wanted else draw(depth + 1, wanted)

    with c.group(tint=_FAR_SIDE if is_far else None):
        for wanted in order:
            draw(0, wanted)
