"""The far islands behind the octopus's sea: a volcano, and a range of green peaks.

The level hangs the pieces from the top of the screen and scales them until they reach the sea line, 1028 below the
content's top on a 4:3 screen, and lays them edge to edge in any order, every second one mirrored. So each piece is
the sky and the far sea of the sea levels, with its islands standing on the horizon well inside it: its edges are open
sky and sea alone, the same on both sides of both pieces.
"""

from drawkit import *
from drawkit.materials.weather import cloud, ripples

SIZE = (1536, 607)
_SCALE = 1028 / SIZE[1]  # on a 4:3 screen
_HORIZON = 600 / _SCALE  # where the sea levels' sky meets their far sea
_SHORE = 150  # the islands keep this far from the edges
_FAR_ROCK = tone("#a3bad8", "#8ba2c8")
_FAR_GREEN = tone("#76c2a6", "#5daa9b")
_NEAR_GREEN = tone("#5fb796", "#47a08c")
_HAZE = "#fff3d6"


def _content(y):
    return (y + 42) / _SCALE  # the sea levels' sky hangs 42 above the top of the content


def _sky_and_sea(c):
    """The same colours as the sky behind the sea levels at these heights, so that no edge shows where they meet."""
    c.fill(rect(0, 0, c.width, _HORIZON + 1),
           linear((0, _content(-42)), (0, _HORIZON), "#2f97dd", (0.45, SKY), (0.8, SKY_PALE), (0.97, HORIZON),
                  "#fff8e0"))
    below = linear((0, _HORIZON), (0, 1998 / _SCALE), "#5cc4dc", (0.004, SEA.shade), (0.04, "#1a97c9"),
                   (0.2, SEA.base), (0.42, "#43dbcc"), "#43dbcc")
    c.fill(rect(0, _HORIZON, c.width, c.height - _HORIZON), below)


def _peak(c, colours, x, height, reach, lean=0, crater=0):
    """A mountain standing on the horizon, lit from the upper left: its right flank lies in shade."""
    foot, top = _HORIZON + 2, _HORIZON - height
    left, right = (x - reach, foot), (x + reach, foot)
    summit = x + lean * reach
    if crater:
        crown = [(summit - crater, top, "corner"), (summit, top + crater * 0.3),
                 (summit + crater, top + crater * 0.1, "corner")]
    else:
        crown = [(summit - reach * 0.12, top + height * 0.04), (summit, top),
                 (summit + reach * 0.12, top + height * 0.05)]
    shape = blob([(*left, "corner"), (lerp(left[0], summit, 0.55), lerp(foot, top, 0.7)), *crown,
                  (lerp(right[0], summit, 0.5), lerp(foot, top, 0.62)), (*right, "corner")])
    crease = [(crown[-1][0], crown[-1][1]), (summit + reach * 0.2, lerp(top, foot, 0.4)),
              (summit + reach * 0.1, lerp(top, foot, 0.75)), (summit + reach * 0.35, foot + 5)]
    with c.inside(shape, colours, outline=0, depth=0):
        c.fill(polygon([*crease, (x + reach * 2, foot + 5), (x + reach * 2, top - 10)]), colours.shade)
        for side in (-0.6, -0.35, 0.5):  # gullies down the flanks
            start = (summit + side * reach * 0.35, top + height * (0.2 + abs(side) * 0.25))
            end = (start[0] + side * reach * 0.4, foot - height * 0.05)
            c.fill(taper([start, ((start[0] + end[0]) / 2 + 8, (start[1] + end[1]) / 2), end], 1, 9, 2),
                   colours.shade, 0.35)


def _hills(c, colours, left, right, height, seed):
    """Forest over the islands' feet: a row of rounded crowns along the shore."""
    chance = seeded(seed)
    crowns, x = [], left
    while x < right:
        size = chance.uniform(0.55, 1) * height
        crowns.append(circle(x, _HORIZON + size * 0.45, size))
        x += size * chance.uniform(0.7, 1.1)
    shape = union(crowns) & rect(left - height, 0, right - left + 2 * height, _HORIZON + 2)
    with c.inside(shape, colours, outline=0, depth=height * 0.22):
        for px, py in shape.scatter(round((right - left) / 60), seed, height * 0.35):
            c.fill(circle(px, py, height * 0.16), colours.light, 0.25)


def _smoke(c, x, y):
    """A small, lazy wisp over the crater, drifting off to the right: the island sleeps."""
    wisp = union(lumpy(x + dx, y + dy, radius * 1.25, radius, seed=index)
                 for index, (dx, dy, radius) in enumerate(((0, 0, 14), (20, -24, 19), (50, -44, 23), (88, -56, 25))))
    with c.group(alpha=0.85):
        c.solid(wisp, tone("#f4fbff", "#cfe2f2"), outline=0, depth=8)


def _mist(c):
    """Haze over the horizon, right across, so that both edges stay alike."""
    c.fill(rect(0, _HORIZON - 50, c.width, 52), vertical(_HORIZON - 50, _HORIZON + 2, with_alpha(_HAZE, 0),
                                                          with_alpha(_HAZE, 0.75)))


def _sea(c):
    """The glitter of the far sea, which the water in front mostly hides."""
    c.fill(rect(0, _HORIZON, c.width, 3), SKY_PALE, 0.6)
    ripples(c, rect(_SHORE, _HORIZON + 14, c.width - 2 * _SHORE, c.height - _HORIZON - 40), 30, 70, alpha=0.3, seed=5)


def _clouds(c, places):
    for seed, (x, y, width) in enumerate(places):
        cloud(c, x, y, width, colour=tone(WHITE, "#d5ecf8"), seed=seed + 20)


@picture("back_mountains_var1.jpg", SIZE)
def volcano(c):
    """A volcano with a wisp of smoke, a smaller peak behind it, and forest along the shore."""
    _sky_and_sea(c)
    _clouds(c, ((330, 150, 260), (1190, 110, 200)))
    _peak(c, _FAR_ROCK, 1010, 150, 260, 0.05)
    _peak(c, _FAR_ROCK, 700, 230, 330, -0.02, crater=32)
    _smoke(c, 706, _HORIZON - 250)
    _mist(c)
    _hills(c, _FAR_GREEN, 330, 1210, 62, seed=1)
    _hills(c, _NEAR_GREEN, 400, 900, 48, seed=2)
    _sea(c)


@picture("back_mountains_var2.jpg", SIZE)
def ridge(c):
    """Three rounded green peaks in a row, the middle one the tallest, and a low island off to the side."""
    _sky_and_sea(c)
    _clouds(c, ((260, 120, 220), (980, 175, 300)))
    for x, height, reach, lean in ((500, 180, 250, -0.1), (940, 160, 240, 0.12), (720, 230, 280, 0)):
        _peak(c, _FAR_GREEN, x, height, reach, lean)
    _mist(c)
    _hills(c, _NEAR_GREEN, 280, 1160, 56, seed=3)
    _hills(c, _FAR_GREEN, 1240, 1380, 40, seed=4)
    _sea(c)
