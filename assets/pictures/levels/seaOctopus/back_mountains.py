"""The far mountains behind the octopus sea, in two pieces that the level sets side by side, every second one mirrored.

Each piece reaches from the top of the screen to the sea line, so it holds the sky, a range of jagged blue peaks on
the horizon and the far sea below them. The sky and the sea follow the sea levels' own sky band, placed as it is on
the screen. Both pieces end at both edges in the same low ridge with the same colours, flat for a while, so that any
two meet without a seam, mirrored or not; all their marks lie inside.
"""

from drawkit import *
from drawkit.materials.weather import cloud

WIDTH, HEIGHT = 1536, 607
SEA_LINE = 1028  # where the level's sea line lies on the screen, at the picture's foot
TO_SCREEN = SEA_LINE / HEIGHT
HORIZON = 600 / TO_SCREEN  # the sea levels' horizon, in the picture
EDGE = 180  # how far in from either edge the ridge stays flat and unmarked

SKY_STOPS = [(-42, "#2f97dd"), (247, SKY), (472, SKY_PALE), (581, "#fff3cf"), (600, "#fff8e0")]
SEA_STOPS = [(600, "#5cc4dc"), (606, SEA.shade), (656, "#1a97c9"), (880, SEA.base), (1187, "#43dbcc")]
FAR_RANGE = tone("#aeb4d8", "#9097c4", "#d2d6ee")
NEAR_RANGE = tone("#8c94c2", "#6f76a6", "#b5bbde")
HAZE = "#eef2f4"


def _band(stops, top, bottom):
    """A screen gradient between two picture heights."""
    span = bottom - top
    return vertical(top, bottom, *[(min(1, max(0, (y / TO_SCREEN - top) / span)), colour) for y, colour in stops])


def _flat_edges(x):
    """1 in the middle of the picture, easing to 0 at `EDGE` from either edge."""
    return ease(x, 0, EDGE) * ease(WIDTH - x, 0, EDGE)


def _crags(peaks, seed):
    """Each peak with two lesser crags on its shoulders, so that no mountain is a bare triangle."""
    chance = seeded("crags", seed)
    crags = []
    for px, ph, half in peaks:
        crags.append((px, ph, half, half * chance.uniform(0.8, 1.25)))
        for side in (-1, 1):
            share = chance.uniform(0.35, 0.6)
            crags.append((px + side * half * share, ph * chance.uniform(0.55, 0.75), half * chance.uniform(0.3, 0.45),
                          half * chance.uniform(0.3, 0.45)))
    return crags


def _ridge(peaks, base, seed):
    """The outline of a range: craggy peaks (x, height above the horizon, half width) over a ridge `base` high."""
    crags, phase = _crags(peaks, seed), seeded("ridge", seed).uniform(0, 1)
    points = []
    for x in range(0, WIDTH + 1, 4):
        height = base
        for px, ph, left, right in crags:
            reach = (px - x) / left if x < px else (x - px) / right
            height = max(height, ph * max(0.0, 1 - reach) ** 1.45)
        rough = 6 * wave(phase + x / 97) + 3.5 * wave(phase * 3 + x / 31) + 1.5 * wave(x / 9)
        height += rough * min(1, (height - base) / 40)
        height = base + (height - base) * _flat_edges(x)
        points.append((x, HORIZON - height))
    return polygon([(0, HEIGHT + 10)] + points + [(WIDTH, HEIGHT + 10)])


def _faces(c, area, peaks, colours):
    """Each peak lit from the upper left: its right face in shade, a light rim along its left ridge, a few gullies."""
    with c.clip(area):
        for px, ph, half in peaks:
            apex = (px, HORIZON - ph)
            foot = HORIZON + 4
            chance = seeded("faces", px)
            c.fill(polygon([apex, (px + half * 0.9, foot), (px + half * 0.15, foot)]), colours.shade, 0.55)
            c.fill(area.edge().grown(2.5) & rect(px - half * 0.7, HORIZON - ph - 8, half * 0.7, ph * 0.75),
                   colours.light, 0.7)
            for _ in range(3):
                x = px + chance.uniform(-0.5, 0.5) * half
                top = HORIZON - ph * (1 - abs(x - px) / half) + 12
                gully = [(x, top), (x + chance.uniform(-8, 8), lerp(top, foot, 0.4)), (x + chance.uniform(-14, 14),
                                                                                         lerp(top, foot, 0.8))]
                c.fill(taper(gully, 1, 4, 1), colours.shade, 0.45)


def _range(c, peaks, base, colours, seed):
    area = _ridge(peaks, base, seed)
    c.fill(area, colours.base)
    _faces(c, area, peaks, colours)
    # Haze rises from the sea and swallows the ranges' feet.
    c.fill(area, vertical(HORIZON - base - 60, HORIZON, with_alpha(HAZE, 0), with_alpha(HAZE, 0.85)))


def _sea(c):
    c.fill(rect(0, HORIZON, WIDTH, HEIGHT - HORIZON), _band(SEA_STOPS, HORIZON, HEIGHT))
    c.fill(rect(0, HORIZON - 1, WIDTH, 3), "#dff6f4", 0.8)


def _clouds(c, clouds):
    for x, y, width, seed in clouds:
        with c.group(alpha=0.85):
            cloud(c, x, y, width, colour=tone("#ffffff", "#d8dcf0", "#ffffff"), seed=seed)


def _piece(c, far, near, clouds, wisp=None):
    c.fill(rect(0, 0, WIDTH, HORIZON + 1), _band(SKY_STOPS, 0, HORIZON))
    _clouds(c, clouds)
    _range(c, far, 52, FAR_RANGE, 1)
    if wisp:  # a lazy thread of steam from a far cone
        x, y = wisp
        steam = [(x, y), (x + 20, y - 50), (x - 10, y - 100), (x + 30, y - 150)]
        c.fill(taper(steam, 6, 16, 26, 30), WHITE, 0.45, blur=5)
    _range(c, near, 26, NEAR_RANGE, 2)
    _sea(c)


@picture("back_mountains_var1.jpg", (WIDTH, HEIGHT))
def crags(c):
    """A crown of sharp crags, the tallest split in two."""
    far = [(420, 210, 190), (520, 236, 150), (610, 196, 130), (900, 170, 170), (1120, 220, 200)]
    near = [(300, 118, 150), (700, 150, 170), (760, 128, 90), (1010, 104, 140), (1280, 126, 130)]
    _piece(c, far, near, [(560, 110, 260, 3), (1150, 70, 190, 4)])


@picture("back_mountains_var2.jpg", (WIDTH, HEIGHT))
def cone(c):
    """A far cone that steams a little, between serrated ridges."""
    far = [(330, 150, 150), (440, 176, 110), (820, 250, 260), (1180, 180, 170), (1290, 150, 110)]
    near = [(260, 96, 120), (560, 132, 150), (980, 118, 160), (1060, 140, 100), (1330, 100, 120)]
    _piece(c, far, near, [(360, 90, 220, 5), (1040, 120, 280, 6)], wisp=(822, HORIZON - 246))
