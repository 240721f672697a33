"""The four kinds of fish of the fishing level, heading left, in the shoal that swims under the sea levels' ship.

The sea levels join body and tail at one point: 97 % of the body's width from its left edge and 7 % of the tail's
width from its left edge, at a height of its own for each kind (`JOINTS`). So each drawing of the fishing level lies in
a picture as large as that point asks, with its joint there. Nothing is laid over the shoal, so it gets the water's
blue here.
"""

from drawkit import *
from pictures.levels.fishing import fish

# kind: (body, its size in the fishing level, the joint's height there), (tail, size): joints lie at half the tail
KINDS = {
    1: ((fish.clownfish, (292, 165), 59.5), (fish.clownfish_tail, (98, 93))),
    2: ((fish.parrotfish, (293, 165), 105.5), (fish.parrotfish_tail, (89, 114))),
    3: ((fish.angelfish, (243, 218), 149), (fish.angelfish_tail, (89, 85))),
    4: ((fish.pike, (388, 115), 72.5), (fish.pike_tail, (66, 67))),
}
JOINTS = {1: (0.32, 0.5), 2: (0.57, 0.4), 3: (0.67, 0.5), 4: (0.6, 0.42)}  # heights of the joint: body, tail
_BODY_SHARE, _TAIL_SHARE = 0.97, 0.07
_WATER = SEA.shade


def body_size(kind):
    (_, (width, height), joint), _ = KINDS[kind]
    return round(width / _BODY_SHARE), max(height, round(joint / JOINTS[kind][0]))


def tail_size(kind):
    _, (_, (width, height)) = KINDS[kind]
    share = JOINTS[kind][1]
    return round(width / (1 - _TAIL_SHARE)), round(max(height / 2 / share, height / 2 / (1 - share)))


def _under_water(c, draw, size, x, y):
    drawn = Canvas(*size)
    draw(drawn)
    with c.group(tint=(_WATER, 0.16)):
        c.paste(drawn.image(), round(x), round(y))


@variants({f"fish_{kind}": kind for kind in KINDS}, body_size)
def body(c, kind):
    (draw, size, joint), _ = KINDS[kind]
    _under_water(c, draw, size, 0, c.height * JOINTS[kind][0] - joint)


@variants({f"fish_{kind}_tail": kind for kind in KINDS}, tail_size)
def tail(c, kind):
    _, (draw, size) = KINDS[kind]
    _under_water(c, draw, size, c.width * _TAIL_SHARE, c.height * JOINTS[kind][1] - size[1] / 2)
