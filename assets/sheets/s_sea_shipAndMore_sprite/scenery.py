"""The sky and the sea behind the sea levels' course, the light that falls into the water, and the fog.

The levels stretch the sky and the depths to the width of the screen, so both change only from top to bottom.
"""

from drawkit import *

# The sky is centred 210 below the ship's resting line (content y 978) and is not stretched upwards, so it is tall
# enough to reach above the top of the screen. Below it the level fills the screen with this colour, and above it, where
# a taller screen reaches beyond the picture, with the sky's top colour.
SEA_BELOW = "#43dbcc"
SKY_TOP = "#2f97dd"
_SKY_HEIGHT = 2040
_HORIZON = 642  # content y 600, a little above the water's surface when it lies still
DEEP = "#0d4f91"


@picture("sky_back", (32, _SKY_HEIGHT))
def sky_back(c):
    """Blue overhead, paling to a warm haze at the horizon, and the far sea below it, which grows greener as it nears."""
    h = _HORIZON
    c.fill(rect(0, 0, c.width, h), vertical(0, h, (0, SKY_TOP), (0.45, SKY), (0.8, SKY_PALE), (0.97, HORIZON),
                                            (1, "#fff8e0")))
    c.fill(rect(0, h, c.width, c.height - h),
           vertical(h, c.height, (0, "#5cc4dc"), (0.004, SEA.shade), (0.04, "#1a97c9"), (0.2, SEA.base),
                    (0.42, SEA_BELOW), (1, SEA_BELOW)))


@picture("water_back", (32, 512))
def water_back(c):
    """The depths, laid over the lower half of the water and reaching to the bottom of the screen.

    It hangs from 76 above the keel of the ship at rest and begins clear, so that the water's surface and the hull
    show through; it is opaque a little above where the water ends, 150 units down, and darkest at the bottom."""
    c.fill(c.box, vertical(0, c.height, (0, with_alpha("#1a9cb0", 0)), (0.06, with_alpha("#1a9cb0", 0.28)),
                           (0.15, with_alpha("#168fb8", 0.7)), (0.215, "#1485ba"), (0.34, "#137cb6"), (0.7, "#0f63a4"),
                           (1, DEEP)))


@picture("beam", (150, 420))
def beam(c):
    """A shaft of sunlight, slanting down and fading out. The level screens it at 0.15 and twice this size."""
    shaft = polygon([(14, 0), (66, 0), (c.width - 10, c.height), (c.width - 92, c.height)])
    clear = with_alpha(WHITE, 0)
    c.fill(shaft, vertical(0, c.height, (0, with_alpha(WHITE, 0.85)), (0.12, WHITE), (0.55, with_alpha(WHITE, 0.6)),
                           (1, clear)), blur=6)
    c.fill(polygon([(32, 0), (46, 0), (c.width - 40, c.height * 0.8), (c.width - 62, c.height * 0.8)]),
           vertical(0, c.height * 0.8, WHITE, clear), 0.7, blur=4)


@picture("fog", (1000, 180))
def fog(c):
    """A bank of haze lying low over the sea. It is stretched in height and turned over at random, so it has no top."""
    chance = seeded("fog")
    with c.group(alpha=0.4, blur=16):
        c.fill(ellipse(500, 90, 450, 34), "#eef8ff")
        for index in range(14):
            x = lerp(110, 890, index / 13) + chance.uniform(-25, 25)
            reach = 1 - abs(index - 6.5) / 8
            c.fill(ellipse(x, 90 + chance.uniform(-10, 10), lerp(60, 120, reach), lerp(16, 34, reach)), WHITE)
    with c.group(alpha=0.3, blur=6):
        for index in range(6):
            x = lerp(230, 770, index / 5) + chance.uniform(-30, 30)
            c.fill(ellipse(x, 90 + chance.uniform(-12, 12), chance.uniform(70, 120), 6), WHITE)
