"""The jungle's sky: far mountains, the nearer ones grown over with forest, under a clear sky with fair clouds.

The level lays it side by side at the back, its bottom halfway down the screen, and the far wood stands in front of
it, so that it shows between the trees. A screen shows it two to four times over: it has no sun and no landmark that a
child would see twice, and its three ranges have peaks at different places so that the copies blur into one range.
"""

import math

from drawkit import *
from drawkit.materials.weather import cloud
from shared.tiles import period

SIZE = (1024, 822)
_HAZE = "#eef8d6"  # the sunlit mist over the jungle, as on the level's loading picture
_CLOUD_SHADE = "#d3ecf4"
# Back to front: (colour, foot, peaks as (x, height, half width, lean), size of the crowns of trees or 0).
_RANGES = (
    (tone("#b3d6ea", "#98bedc"), 650, ((70, 280, 250, 0.15), (430, 215, 210, -0.1), (720, 300, 280, 0.1)), 0),
    (tone("#9dcdd3", "#82b4c9"), 710, ((260, 230, 230, -0.15), (590, 150, 200, 0.2), (910, 200, 220, 0)), 7),
    (tone("#8cc6ad", "#6fab9f"), 770, ((120, 130, 220, 0.1), (470, 170, 230, -0.2), (790, 110, 190, 0.15)), 10),
)
_FAR_CLOUDS = ((150, 500, 330, 11), (640, 470, 380, 12), (980, 520, 260, 13))  # a bank behind the far peaks
_HIGH_CLOUDS = ((190, 150, 250, 3), (760, 225, 180, 5))  # small and far, so tinted by the sky
_NEAR_CLOUDS = ((500, 320, 300, 7),)


def _profile(x, foot, height, reach, lean, seed):
    """The ridge of a mountain from its left foot to its right: a rounded summit, slopes with a few lumps."""
    chance = seeded(seed)
    lumps = [(chance.uniform(5, 9), chance.uniform(0, 1)) for _ in range(2)]
    ridge = []
    for step in range(61):
        t = step / 30 - 1
        bent = t - lean * (1 - t * t)
        rise = ((1 + math.cos(math.pi * max(-1, min(1, bent)))) / 2) ** 1.15
        rough = sum(0.035 * wave(bends * t / 2 + phase) for bends, phase in lumps) * (1 - abs(t))
        ridge.append((x + reach * t, foot - height * (rise + rough)))
    return ridge


def _mountain(c, colours, x, foot, height, reach, lean, crowns, seed):
    ridge = _profile(x, foot, height, reach, lean, seed)
    shape = polygon([(x - reach, foot + 200), *ridge, (x + reach, foot + 200)])
    chance = seeded(seed, "crowns")
    if crowns:  # the forest's crowns stand up along the ridge, bigger and smaller, a few apart
        shape = shape | union(circle(px + chance.uniform(-4, 4), py + crowns * 0.5, crowns * chance.uniform(0.6, 1.4))
                              for px, py in ridge[3:-3] if chance.random() < 0.8)
    summit = min(ridge, key=lambda point: point[1])
    crease = spline([summit, (summit[0] + reach * 0.16, lerp(summit[1], foot, 0.35)),
                     (summit[0] + reach * 0.08, lerp(summit[1], foot, 0.7)), (summit[0] + reach * 0.3, foot + 200)])
    flank = polygon([*[(px, py) for px, py, _ in crease.along(16)], (x + reach * 2, foot + 200),
                     (x + reach * 2, summit[1] - 50)])
    with c.inside(shape, colours, outline=0, depth=0) as area:
        c.fill(flank, colours.shade)
        for side in (-0.55, -0.3, 0.45):  # gullies run down from the ridge
            top = (summit[0] + side * reach * 0.6, summit[1] + height * (0.18 + abs(side) * 0.3))
            bottom = (top[0] + side * reach * 0.35, foot - height * 0.05)
            c.fill(taper([top, ((top[0] + bottom[0]) / 2 + 6, (top[1] + bottom[1]) / 2), bottom], 1, 7, 2),
                   colours.shade, 0.3 if not crowns else 0.45)
        if crowns:  # and grow down the slopes in clumps, lit from the upper left
            for px, py in area.scatter(round(reach * height / 1400), seed, crowns * 2.6):
                size = crowns * chance.uniform(0.8, 1.2)
                clump = union(circle(px + dx * size, py + dy * size, size * r)
                              for dx, dy, r in ((-0.7, 0.2, 0.7), (0, -0.2, 0.9), (0.75, 0.25, 0.65)))
                with c.group(alpha=0.5):
                    c.solid(clump, colours, outline=0, depth=size * 0.35)


def _range(c, colours, foot, peaks, crowns, seed):
    """The taller peaks stand behind the lower ones; a mist rises in front of their feet."""
    tiled = [(peak, shift, index) for index, peak in enumerate(peaks) for shift in (-period(c), 0, period(c))]
    for (x, height, reach, lean), shift, index in sorted(tiled, key=lambda each: -each[0][1]):
        _mountain(c, colours, x + shift, foot, height, reach, lean, crowns, (seed, index))
    c.fill(rect(0, foot - 160, c.width, c.height), vertical(foot - 160, foot + 30, with_alpha(_HAZE, 0), _HAZE))


def _clouds(c, places, colour):
    for shift in (-period(c), 0, period(c)):
        for x, y, width, seed in places:
            cloud(c, x + shift, y, width, colour=colour, seed=seed)


@picture("sky.jpg", SIZE)
def sky(c):
    """Deep blue at the top, paling to a warm mist; three ranges of mountains, the nearer ones greener."""
    c.fill(c.box, vertical(0, c.height, "#3ea4e4", (0.3, "#67bdec"), (0.55, "#a9def0"), (0.78, "#dcf3e2"), _HAZE))
    _clouds(c, _HIGH_CLOUDS, tone("#d9effb", "#b9dcf2"))
    _clouds(c, _NEAR_CLOUDS, tone(WHITE, _CLOUD_SHADE))
    _clouds(c, _FAR_CLOUDS, tone("#eef8fa", "#cde6ef"))
    for seed, (colours, foot, peaks, crowns) in enumerate(_RANGES):
        _range(c, colours, foot, peaks, crowns, seed)
