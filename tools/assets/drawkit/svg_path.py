"""Flattens SVG path data into lists of points."""

import cmath
import math
import re

_TOKEN = re.compile(r"[A-Za-z]|[-+]?(?:\d+\.?\d*|\.\d+)(?:e[-+]?\d+)?")
_NUMBERS = {"M": 2, "L": 2, "H": 1, "V": 1, "C": 6, "S": 4, "Q": 4, "T": 2, "A": 7, "Z": 0}


def bezier(*controls):
    """The points of a quadratic or cubic curve after its first. Points are complex numbers here."""
    length = sum(abs(b - a) for a, b in zip(controls, controls[1:]))
    steps, degree = max(10, min(64, round(length / 4))), len(controls) - 1
    weighted = [math.comb(degree, k) * control for k, control in enumerate(controls)]
    return [sum(point * t ** k * (1 - t) ** (degree - k) for k, point in enumerate(weighted))
            for t in (step / steps for step in range(1, steps + 1))]


def _arc(start, end, rx, ry, rotation, large, sweep):
    if start == end or not rx or not ry:
        return [end]
    turn = cmath.rect(1, math.radians(rotation))
    half = (start - end) / 2 / turn
    half = complex(half.real / rx, half.imag / ry)  # in the space where the ellipse is a circle
    radius = max(1, abs(half))
    centre = -1j * half / abs(half) * math.sqrt(max(0, radius ** 2 - abs(half) ** 2)) * (1 if large != sweep else -1)
    first = cmath.phase(half - centre)
    angle = (cmath.phase(-half - centre) - first) % math.tau - (0 if sweep else math.tau)
    points = (centre + cmath.rect(radius, first + angle * step / 48) for step in range(1, 48))
    return [complex(p.real * rx, p.imag * ry) * turn + (start + end) / 2 for p in points] + [end]


def _commands(data):
    tokens, index, letter = _TOKEN.findall(data), 0, "?"
    while index < len(tokens):
        if tokens[index].isalpha():
            letter, index = tokens[index], index + 1
        elif letter in "Zz":
            letter = "?"
        count = _NUMBERS.get(letter.upper())
        numbers = tokens[index:index + (count or 0)]
        if len(numbers) != count or any(number.isalpha() for number in numbers):
            raise ValueError(f'bad "{letter}" command in the path "{data}"')
        yield letter, [float(number) for number in numbers]
        index += count
        letter = {"M": "L", "m": "l"}.get(letter, letter)


def flatten(data):
    """[(points, is closed)] for the subpaths of an SVG path."""
    subpaths, here, control, previous = [], 0j, 0j, ""
    for letter, numbers in _commands(data):
        kind, origin = letter.upper(), here if letter.islower() else 0j
        given = [origin + complex(x, y) for x, y in zip(numbers[::2], numbers[1::2])]
        if kind == "M" or previous == "Z":
            subpaths.append([[given[0] if kind == "M" else here], False])
        points = subpaths[-1][0]
        if kind == "Z":
            subpaths[-1][1] = True
        elif kind == "L":
            points += given
        elif kind == "H":
            points.append(complex(origin.real + numbers[0], here.imag))
        elif kind == "V":
            points.append(complex(here.real, origin.imag + numbers[0]))
        elif kind == "A":
            points += _arc(here, origin + complex(*numbers[5:]), *numbers[:5])
        elif kind != "M":
            if kind in "ST":
                given.insert(0, 2 * here - control if previous in {"S": "CS", "T": "QT"}[kind] else here)
            points += bezier(here, *given)
            control = given[-2]
        here, previous = points[0 if kind == "Z" else -1], kind
    return [([(p.real, p.imag) for p in points], closed) for points, closed in subpaths if len(points) > 1]
