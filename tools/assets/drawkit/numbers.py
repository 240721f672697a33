"""Small sums for drawing and animating. Angles are degrees, clockwise on screen, 0 pointing right."""

import math
import random


def lerp(start, end, amount):
    """Between two numbers, or between two points."""
    if isinstance(start, (tuple, list)):
        return tuple(lerp(a, b, amount) for a, b in zip(start, end))
    return start + (end - start) * amount


def ease(value, start=0.0, end=1.0):
    """Rises smoothly from 0 to 1 while `value` goes from `start` to `end`."""
    amount = min(1.0, max(0.0, (value - start) / (end - start)))
    return amount * amount * (3 - 2 * amount)


def wave(phase):
    """A sine that repeats when `phase` has grown by 1."""
    return math.sin(math.tau * (phase % 1))


def polar(x, y, distance, angle):
    """The point `distance` away from (x, y) in the direction `angle`."""
    return x + distance * math.cos(math.radians(angle)), y + distance * math.sin(math.radians(angle))


def seeded(*seed):
    """A random.Random that gives the same numbers in every build. Seeds are numbers or texts."""
    return random.Random(repr(seed))
