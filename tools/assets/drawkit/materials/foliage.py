"""Leaves, palms and undergrowth."""

import math

from .. import (DARK_LEAF, DARK_WOOD, INK, LEAF, WOOD, blob, circle, darker, ellipse, lerp, mix, polar, polygon,
                seeded, spline, taper, tone, union)
from ..shapes import as_shape


def _beside(spine, fraction, distance):
    x, y, angle = spine.at(fraction)
    return polar(x, y, distance, angle + 90)


def _swell(fraction):
    """The half-width of a leaf along its length, from 0 to 1."""
    return max(0, math.sin(math.pi * fraction ** 0.8)) ** 0.8


def _blade(c, spine, sides, colour, outline, rib):
    """Two halves on a midrib; the one that faces down is in shade."""
    colours, middle = tone(colour), next(spine.contours())[0]
    halves = sorted((polygon(side + middle[::-1]) for side in sides), key=lambda half: half.figure.centroid.y)
    whole = union(halves).grown(0.3)
    with c.inside(whole, colours, outline=outline, depth=0):
        c.fill(halves[1], colours.shade)
        yield colours
        c.fill(taper(spine, rib, rib * 0.7, 0.3), mix(colours.base, colours.light, 0.7))


def frond(c, spine, width, colour=LEAF, teeth=9, seed=0, outline=0):
    """A palm frond from the first point of `spine` to its last, with swept, pointed leaflets."""
    spine, chance = as_shape(spine), seeded(seed)
    sides, veins = [], []
    for sign in (-1, 1):
        points = [(*spine.at(0)[:2], "corner")]
        for tooth in range(1, teeth + 1):
            tip = (tooth + 0.55 + chance.uniform(-0.15, 0.15)) / (teeth + 1.3)
            belly, notch = tip - 0.62 / teeth, tip - 0.2 / teeth
            reach = sign * width / 2 * _swell(belly) * chance.uniform(0.92, 1.08)
            points += [_beside(spine, belly, reach * 0.9), (*_beside(spine, tip, reach * 1.04), "corner"),
                       (*_beside(spine, notch, reach * 0.6), "corner")]
            veins.append(taper([points[-1][:2], spine.at(max(0, notch - 0.7 / teeth))[:2]], width * 0.022, 0.2))
        sides.append(next(spline(points + [spine.at(1)[:2]]).contours())[0])
    for colours in _blade(c, spine, sides, colour, outline, width * 0.055):
        c.fill(union(veins), darker(colours.shade, 0.15), 0.45)


def leaf(c, spine, width, colour=LEAF, veins=4, outline=0):
    """A smooth, pointed leaf from the first point of `spine` to its last."""
    spine = as_shape(spine)
    sides = [[_beside(spine, step / 40, sign * width / 2 * _swell(step / 40)) for step in range(41)]
             for sign in (-1, 1)]
    for colours in _blade(c, spine, sides, colour, outline, width * 0.07):
        for vein in range(veins):
            start = 0.1 + 0.68 * vein / veins
            for sign in (-1, 1):
                reach = sign * width * 0.42 * _swell(start + 0.17)
                points = [spine.at(start)[:2], _beside(spine, start + 0.07, reach * 0.58),
                          _beside(spine, start + 0.17, reach)]
                c.fill(taper(points, width * 0.035, 0.2), colours.light, 0.5)


def plant(c, x, y, size, colour=LEAF, back=DARK_LEAF, leaves=7, seed=0, blade=leaf, width=0.3, outline=0):
    """A fan of leaves growing from (x, y). `blade` is `leaf` or `frond`; `width` is a share of their length."""
    chance = seeded(seed)
    for index in [*range(0, leaves, 2), *range(1, leaves, 2)]:
        lean = lerp(-62, 62, index / max(1, leaves - 1)) + chance.uniform(-6, 6)
        length = size * chance.uniform(0.88, 1) * (0.82 if index % 2 else 1)
        spine = [(x, y), polar(x, y, length * 0.55, lean * 0.72 - 90), polar(x, y, length, lean * 1.12 - 90)]
        blade(c, spine, length * width, colour if index % 2 else back, outline=outline)


def grass(c, x, y, height, colour=LEAF, blades=6, seed=0):
    """A tuft standing on (x, y)."""
    colours, chance = tone(colour), seeded(seed)
    for index in [*range(0, blades, 2), *range(1, blades, 2)]:
        side, tall = lerp(-1, 1, index / max(1, blades - 1)), height * chance.uniform(0.65, 1)
        foot = x + side * height * 0.2
        spine = [(foot, y), (foot + side * tall * 0.12, y - tall * 0.55), (foot + side * tall * 0.45, y - tall)]
        c.fill(taper(spine, height * 0.13, height * 0.1, 0.3), colours.base if index % 2 else colours.shade)


def bush(c, x, y, width, height, colour=DARK_LEAF, seed=0):
    """A leafy mound standing on (x, y)."""
    colours, chance = tone(colour), seeded(seed)
    core = ellipse(x, y, width / 2 - height * 0.2, height * 0.8)
    puffs = [circle(px, py, height * chance.uniform(0.16, 0.24))
             for px, py, _ in core.along(max(8, round(core.length / (height * 0.26))))]
    above = polygon([(x - width, y), (x + width, y), (x + width, y - 2 * height), (x - width, y - 2 * height)])
    with c.inside(union(core, puffs) & above, colours, outline=0, depth=height * 0.16, rim=0.6) as mound:
        for px, py in mound.scatter(round(9 * width / height), seed, height * 0.17):
            tip = polar(px, py, height * 0.14, -90 + (px - x) / width * 130 + chance.uniform(-25, 25))
            c.fill(taper([(px, py), tip], 0.5, height * 0.07, 0.5), chance.choice((colours.light, colours.shade)), 0.7)


def palm_trunk(c, spine, foot_width, top_width, colour=WOOD, segments=11, seed=0):
    """A trunk of overlapping rings, from its foot at the first point of `spine` upwards."""
    spine, colours, chance = as_shape(spine), tone(colour), seeded(seed)
    for index in reversed(range(segments)):
        low, high = index / segments, min(1, (index + 1.16) / segments)
        narrow = lerp(foot_width, top_width, low) * (0.43 if index else 0.5)
        wide, sag = lerp(foot_width, top_width, high) * 0.52, 0.2 / segments
        ring = blob([(*_beside(spine, low, -narrow), "corner"), (*_beside(spine, high, -wide), "corner"),
                     _beside(spine, high - sag, chance.uniform(-0.3, 0.3) * wide),
                     (*_beside(spine, high, wide), "corner"), (*_beside(spine, low, narrow), "corner"),
                     polar(*spine.at(low)[:2], -narrow * 0.25, spine.at(low)[2])]).rounded(3)
        base = mix(colours.base, colours.light, 0.25 * (index % 2))
        with c.inside(ring, base, colours.shade, outline=0, depth=0):
            c.fill(taper([_beside(spine, low, narrow), _beside(spine, high, wide)], wide * 1.05), colours.shade)
            c.fill(taper([_beside(spine, low, -narrow * 0.66), _beside(spine, high, -wide * 0.7)], 2, wide * 0.2),
                   colours.light, 0.6)
            for across in (-0.3, 0.15):
                offset = (across + chance.uniform(-0.15, 0.15)) * wide
                c.fill(taper([_beside(spine, high - sag, offset), _beside(spine, lerp(low, high, 0.45), offset)],
                             wide * 0.09, 0.3), colours.shade, 0.7)
        if index:  # the ring below is drawn next and leaves only a sliver of this shadow
            with c.clip(ring):
                c.stroke([_beside(spine, low + sag, -wide), _beside(spine, low, 0), _beside(spine, low + sag, wide)],
                         darker(colours.shade), spine.length / segments * 0.22, 0.55)


def coconut(c, x, y, radius, angle=0, outline=4):
    """A hairy coconut with its three eyes."""
    with c.at(x, y, rotate=angle):
        husk = blob([(0, -radius * 1.06), (radius * 0.93, -radius * 0.15), (radius * 0.6, radius * 0.82),
                     (-radius * 0.6, radius * 0.82), (-radius * 0.93, -radius * 0.15)])
        with c.inside(husk, "#96592f", "#6b3b1f", outline=outline, rim=0.5):
            for across, level in ((-0.62, 0.1), (-0.3, 0.42), (0.08, 0.5), (0.42, 0.34), (0.68, -0.05)):
                hair = [(across * radius * narrowing, (level + drop) * radius)
                        for narrowing, drop in ((1, -0.24), (1.02, 0), (0.88, 0.26))]
                c.fill(taper(hair, 0.3, radius * 0.075, 0.3), DARK_WOOD.shade)
            for across, level in ((-0.24, -0.46), (0.2, -0.5), (0, -0.16)):
                c.fill(ellipse(across * radius, level * radius, radius * 0.11, radius * 0.13), INK)
