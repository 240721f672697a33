"""Colours and gradients. A colour is "#rgb", "#rrggbb", "#rrggbbaa", a Tone (its base) or (r, g, b[, a]) in 0..1."""

import colorsys
from dataclasses import dataclass

import cairo

_SHADOW_HUE = 0.70  # shades lean towards violet and lights towards yellow, which keeps both from looking grey
_LIGHT = "#fffbe6"


@dataclass(frozen=True)
class Tone:
    """The three colours of a material."""

    base: object
    shade: object
    light: object


def tone(base, shade=None, light=None):
    """A Tone; the colours that are not given follow from the base."""
    if isinstance(base, Tone):
        return Tone(base.base, shade or base.shade, light or base.light)
    return Tone(base, shade or darker(base), light or lighter(base))


def rgba(colour):
    if isinstance(colour, Tone):
        return rgba(colour.base)
    if isinstance(colour, str):
        digits = colour.lstrip("#")
        digits = "".join(digit * 2 for digit in digits) if len(digits) <= 4 else digits
        colour = [channel / 255 for channel in bytes.fromhex(digits)]
    return (*colour, 1.0)[:4]


def mix(first, second, amount=0.5):
    return tuple(a + (b - a) * amount for a, b in zip(rgba(first), rgba(second)))


def with_alpha(colour, alpha):
    return (*rgba(colour)[:3], alpha)


def darker(colour, amount=0.2):
    """The colour in shadow: darker, richer and a little cooler."""
    *rgb, alpha = rgba(colour)
    hue, saturation, value = colorsys.rgb_to_hsv(*rgb)
    if saturation < 0.04:
        hue = 0.6
    hue += max(-0.1, min(0.1, (_SHADOW_HUE - hue + 0.5) % 1 - 0.5)) * amount
    return (*colorsys.hsv_to_rgb(hue % 1, min(1, saturation + amount * 0.5), value * (1 - amount)), alpha)


def lighter(colour, amount=0.45):
    return mix(colour, with_alpha(_LIGHT, rgba(colour)[3]), amount)


def _with_stops(gradient, stops):
    for index, stop in enumerate(stops):
        is_placed = isinstance(stop, tuple) and len(stop) == 2
        offset, colour = stop if is_placed else (index / (len(stops) - 1), stop)
        gradient.add_color_stop_rgba(offset, *rgba(colour))
    return gradient


def linear(start, end, *stops):
    """A gradient between two points. A stop is a colour (evenly spaced) or (offset, colour)."""
    return _with_stops(cairo.LinearGradient(*start, *end), stops)


def vertical(top, bottom, *stops):
    return linear((0, top), (0, bottom), *stops)


def radial(centre, radius, *stops):
    return _with_stops(cairo.RadialGradient(*centre, 0, *centre, radius), stops)
