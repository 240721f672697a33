"""Posing the small crew: limbs that reach for a point, and key poses eased into frames."""

import math

from drawkit import ease, lerp

SCALE = 0.155  # the rigs' units to the sheet's pixels: the captain stands about 117 pixels tall
GROUND = 137  # where the feet stand in the 143-pixel frame, leaving room for the outline
OUTLINE = 15  # in the rigs' units, about 2.3 pixels round the whole figure


def _heading(vector):
    """The rotation that swings a limb hanging straight down onto `vector` (degrees clockwise)."""
    return math.degrees(math.atan2(-vector[0], vector[1]))


def reach(root, target, upper, lower, bend=1):
    """The two rotations of a limb from `root` whose end lands on `target`.

    `upper` and `lower` are the places of the middle and end joints in their links' own frames, as the rigs give them.
    A `bend` of 1 folds the middle joint backwards (an elbow), -1 forwards (a knee).
    """
    dx, dy = target[0] - root[0], target[1] - root[1]
    first, second = math.hypot(*upper), math.hypot(*lower)
    distance = min(max(math.hypot(dx, dy), abs(first - second) + 1), first + second - 0.5)
    shoulder = math.degrees(math.acos((first ** 2 + distance ** 2 - second ** 2) / (2 * first * distance)))
    elbow = math.degrees(math.acos((first ** 2 + second ** 2 - distance ** 2) / (2 * first * second)))
    upper_way = _heading((dx, dy)) + bend * shoulder
    lower_way = upper_way - bend * (180 - elbow)
    root_turn = upper_way - _heading(upper)
    return root_turn, lower_way - _heading(lower) - root_turn


def keyed(keys, number):
    """The pose at frame `number` from {frame: pose} keys, eased between them. Texts and flags are held."""
    frames = sorted(keys)
    before = max((frame for frame in frames if frame <= number), default=frames[0])
    after = min((frame for frame in frames if frame >= number), default=frames[-1])
    amount = 0 if after == before else ease((number - before) / (after - before))
    start, end = keys[before], keys[after]
    pose = {}
    for name in start.keys() | end.keys():
        first, last = start.get(name, end.get(name)), end.get(name, start.get(name))
        pose[name] = _between(first, last, amount)
    return pose


def _between(first, last, amount):
    if isinstance(first, bool) or isinstance(first, str) or first is None or last is None:
        return first if amount < 1 else last
    if isinstance(first, (tuple, list)):
        return tuple(_between(a, b, amount) for a, b in zip(first, last))
    return lerp(first, last, amount)


def chain(keys, defaults):
    """Fills each key with what the key before it had, so that a key names only what changes."""
    filled, pose = {}, dict(defaults)
    for frame in sorted(keys):
        pose = {**pose, **keys[frame]}
        filled[frame] = pose
    return filled
