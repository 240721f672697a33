"""The sky, the sea and the islands round the ship, in the screen's coordinates. Wide screens see from -836 to 2884."""

from drawkit import *
from drawkit.materials.foliage import bush, plant
from drawkit.materials.ground import boulder, rock, sand
from drawkit.materials.treasure import coin_heap
from drawkit.materials.weather import cloud, puff, ripples
from shared import chest, palm
from shared.crew import face

LEFT, RIGHT, BOTTOM = -840, 2890, 1540
_HORIZON_Y = 960
_SUN = (1024, 620)
_DOLPHIN = tone("#6fa8dc", "#4a7fbd")


def _band(top, bottom):
    return rect(LEFT, top, RIGHT - LEFT, bottom - top)


def sky(c):
    c.fill(_band(0, _HORIZON_Y), vertical(0, _HORIZON_Y, "#2f9be4", (0.55, SKY_PALE), HORIZON))
    for angle in range(0, 360, 20):
        ray = polygon([_SUN, polar(*_SUN, 2200, angle), polar(*_SUN, 2200, angle + 9)])
        c.fill(ray, radial(_SUN, 1900, WHITE, with_alpha(WHITE, 0)), 0.26)
    c.glow(*_SUN, 900, alpha=0.7)
    with c.group(alpha=0.6):
        for seed, x in enumerate(range(-700, 2900, 520)):
            cloud(c, x, _HORIZON_Y + 10, 640, 150 + seed % 3 * 40, seed=seed)
    for seed, (x, y, width) in enumerate(((250, 200, 420), (1850, 200, 380), (-330, 250, 440), (2400, 230, 460),
                                          (-40, 600, 260), (1990, 470, 220))):
        cloud(c, x, y, width, seed=seed + 2)
    for x, y, size, tilt in ((1760, 290, 1, -10), (1900, 340, 0.7, 8), (470, 90, 0.7, 10), (-20, 360, 0.9, -6)):
        gull(c, x, y, size, tilt)


def gull(c, x, y, size, tilt):
    with c.at(x, y, tilt, size):
        c.solid(path("M0 10C14-8 36-14 66-2C46-36 14-30 0-6Z").symmetric(), CLOUD, outline=0, depth=4)
        c.solid(ellipse(2, 6, 17, 10), CLOUD, outline=0, depth=3)
        c.fill("M16 1L30 7L16 11Z", TOPAZ.shade)


def far_islands(c):
    """The volcano that the ship is bound for, and the land that it has left."""
    with c.group(tint=(SKY_PALE, 0.3)):
        for seed, (x, y, radius) in enumerate(((2150, 548, 36), (2196, 496, 50), (2270, 450, 62))):
            puff(c, x, y, radius, seed=seed)
        cone = "M1760 970C1940 880 2030 740 2076 590Q2136 612 2196 590C2250 750 2360 880 2560 970Z"
        with c.inside(cone, tone("#8f86b8", "#6f6aa0"), outline=0, depth=70):
            c.fill("M2060 570H2210V660Q2190 700 2176 650Q2160 760 2136 668Q2110 640 2096 700Q2070 700 2060 640Z",
                   "#ff7a45")
        for seed, x in enumerate((1800, 1990, 2210, 2420, 2620, -720, -500, 10)):
            bush(c, x, _HORIZON_Y + 6, 300, 80 + seed % 3 * 26, seed=seed)


def sea(c):
    water = _band(_HORIZON_Y, BOTTOM)
    c.fill(water, vertical(_HORIZON_Y, BOTTOM, SEA.shade, (0.45, SEA.base), "#46d3d2"))
    ripples(c, _band(_HORIZON_Y + 14, 1380), 150, 90)


def _palm(c, x, y, scale, flip=False):
    with c.at(x, y, scale=scale, flip=flip):
        with c.at(-66, -1006):
            palm.trunk(c)
        with c.at(52, -1000, scale=1.4), c.at(-306, -392):
            palm.crown(c)


def _islet(c, x, y, half_width):
    c.fill(ellipse(x, y, half_width + 90, 56), SEA.light, 0.7)
    c.fill(lumpy(x, y, half_width + 36, 34, lumps=22, roughness=0.05), WHITE, 0.9)
    sand(c, path(f"M{-half_width} 0Q0-190 {half_width} 0Q0 40 {-half_width} 0Z").moved(x, y))


def near_islets(c):
    """What only wide screens show: palms astern and treasure ahead."""
    _islet(c, -470, 1170, 340)
    _palm(c, -560, 1110, 0.52, flip=True)
    _palm(c, -370, 1120, 0.4)
    rock(c, boulder(-660, 1160, 130, 90, seed=2))
    plant(c, -450, 1140, 130)
    _islet(c, 2500, 1210, 370)
    _palm(c, 2620, 1140, 0.56)
    plant(c, 2700, 1190, 140, seed=2)
    c.shadow(2300, 1196, 130)
    with c.at(2190, 1082, scale=0.38):
        with c.at(0, -265):
            chest.open_lid(c)
        coin_heap(c, path("M50 30Q283-150 516 30Z"), 30)
        chest.body(c)


def dolphin(c, x, y, rotate, scale, flip=False):
    with c.at(x, y, rotate, scale, flip):
        fins = union("M-10-58Q-24-104-62-112Q-48-80-62-40Z", "M-132 44Q-184 40-204 76Q-166 76-148 72Q-148 100-128 122"
                     "Q-108 84-132 44Z")
        c.solid(fins, _DOLPHIN)
        body = path("M-146 66C-130-20-60-74 24-72C84-70 120-44 128-14C156-10 166 6 156 16C130 34 80 34 40 28"
                    "C-30 18-90 30-128 72Z")
        with c.inside(body, _DOLPHIN, depth=8, highlight=0.5):
            c.fill("M-130 74C-80 0 0-6 70 6Q110 18 164 8V60Z", "#e6f4ff")
        c.solid("M30 8Q20 56-22 66Q-12 34-6 8Z", _DOLPHIN, outline=4)
        c.stroke("M154 10Q112 20 86 2", INK, 4)
        face.eye(c, 80, -26, 14, 16, SAPPHIRE, look=(3, 0))
        face.blush(c, 58, -4, 11)


def waves(c, y, pitch, height, colour, phase=0):
    """A row of foam-capped waves across the whole picture, with water below it."""
    crest = f"M{LEFT - pitch + phase} {y}" + f"c{pitch * 0.3} {height} {pitch * 0.62} {height} {pitch * 0.86} " \
        f"{-height * 0.2}q{pitch * 0.08} {-height * 0.2} {pitch * 0.14} {height * 0.2}" * ((RIGHT - LEFT) // pitch + 3)
    water = path(crest + f"V{BOTTOM + 200}H{LEFT - pitch}Z")
    c.fill(water, vertical(y, y + 200, lighter(colour, 0.18), colour))
    c.fill(water - water.moved(0, 30), SEA.light, 0.6)
    c.fill((water - water.moved(-12, 15)).grown(3), WHITE)


def spray(c, x, y, size, side=1):
    """Foam thrown up at (x, y), towards the right or, with `side` -1, the left."""
    with c.at(x, y, scale=size, flip=side < 0):
        for angle, length in ((-78, 110), (-52, 150), (-26, 130)):
            c.solid(taper([(0, 0), polar(0, 0, length * 0.6, angle - 10), polar(0, 0, length, angle)], 8, 22, 34),
                    CLOUD, outline=0)
            c.fill(circle(*polar(0, 0, length + 44, angle + 9), 10), WHITE)
        for seed, (dx, radius) in enumerate(((-90, 30), (70, 36), (-40, 42), (16, 52))):
            puff(c, dx, 0, radius, seed=seed)
