"""Levels three and seven: at sea among the rocks by day, and with the octopus at sundown."""

from drawkit import *
from drawkit.materials.treasure import sparkle
from drawkit.materials.weather import ripples
from drawkit.materials.wood import barrel
from pictures.navigation.myImages.navHome import seascape
from shared import landmarks, octopus, octopus_figure
from shared.crew import cheering
from shared.seashore import barnacles, starfish
from shared.whole_ship import whole_ship

from .stage import backdrop, band, clouds, rays, wash

_HORIZON_Y = 900


def _crew(c):
    for draw, x, y in ((cheering.captain_cheering, -860, -1060), (cheering.dufus_cheering, 520, -860),
                       (cheering.girl_cheering, -150, -660)):
        with c.at(x, y, scale=1.15, flip=True):
            draw(c)


def _sailing_ship(c, x, y, tilt):
    with c.at(x, y, tilt, 0.3, flip=True), c.outlined(5):
        whole_ship(c, _crew)


def _bomb(c, x, y, radius, angle=0):
    with c.at(x, y, angle, radius / 60):
        c.solid(path("M0-70Q0-104 30-106").stroked(9), ROPE, outline=4)
        c.solid(rect(-17, -76, 34, 26, 6), STEEL)
        c.solid(circle(0, 0, 60), "#5b6582", "#39405a", highlight=0.85)
        sparkle(c, 36, -108, 30, GOLD)


def _stacks(c, *places):
    for seed, (x, y, width, height) in enumerate(places):
        with c.at(x, y):
            landmarks.sea_stack(c, width, height, seed + 2)


@backdrop("a_seaRocks")
def among_rocks(c):
    wash(c, 0, _HORIZON_Y, "#48b4f0", (0.6, SKY_PALE), "#effcff")
    clouds(c, (-340, 280, 460), (620, 200, 400), (1320, 250, 520), (2380, 240, 420), (1960, 130, 240))
    for x, y, size, tilt in ((960, 120, 1.2, -10), (1090, 70, 0.8, 8), (1720, 230, 1.1, 6), (2330, 430, 1, -8)):
        seascape.gull(c, x, y, size, tilt)
    wash(c, _HORIZON_Y, 1540, SEA.shade, SEA.base)
    ripples(c, band(_HORIZON_Y + 14, 1200), 110, 90)
    with c.group(tint=(SKY_PALE, 0.55)):
        _stacks(c, (-420, 960, 300, 420), (-170, 940, 150, 170), (900, 960, 340, 380), (1280, 950, 220, 240),
                (2480, 960, 280, 460))
    _stacks(c, (2090, 1170, 560, 940))
    seascape.waves(c, 1130, 250, 40, SEA.base, phase=60)
    _stacks(c, (1790, 1330, 500, 500), (2440, 1330, 400, 380), (1380, 1330, 220, 190))
    starfish(c, 1810, 1080, 50, 20)
    barnacles(c, 1700, 1130, 16)
    _sailing_ship(c, 170, 1320, -4)
    seascape.spray(c, 490, 1290, 0.9)
    with c.at(1130, 1260, 24):
        barrel(c, -60, -90, 120, 150)
    _bomb(c, 900, 1250, 58, -14)
    seascape.waves(c, 1280, 330, 54, "#25b0d6")
    seascape.spray(c, 1590, 1330, 0.9, side=-1)
    seascape.dolphin(c, 760, 1400, -16, 0.9)
    seascape.waves(c, 1440, 420, 62, "#1b93cb", phase=170)


@backdrop("a_seaOctopus")
def with_the_octopus(c):
    wash(c, 0, _HORIZON_Y, "#8a7be0", (0.45, "#ff9fb8"), (0.8, "#ffc98f"), "#fff0b0")
    rays(c, (1024, _HORIZON_Y), range(184, 360, 16), 7, 1900, GLOW, 0.5)
    c.glow(1024, _HORIZON_Y, 800)
    c.fill(circle(1024, _HORIZON_Y, 230), GOLD.light)
    clouds(c, (-300, 260, 480), (700, 210, 420), (2430, 200, 380), (1130, 110, 220), colour=tone("#ffe6ec", "#f7b4cc"))
    wash(c, _HORIZON_Y, 1540, "#6f9fe0", "#2fb4d0")
    ripples(c, band(_HORIZON_Y + 14, 1200), 130, 100, GLOW, 0.7)
    with c.group(tint=("#d58fc0", 0.6)):
        _stacks(c, (-430, 950, 260, 300), (2520, 950, 220, 260))
    octopus.arm(c, "M1640 1200C1500 900 1860 640 1800 330C1770 170 1560 130 1540 250", 190, side=-1)
    _bomb(c, 1500, 250, 70, -20)
    octopus.arm(c, "M2150 1220C2420 1060 2130 760 2230 560C2290 450 2430 500 2390 600", 180)
    with c.at(2390, 650, 20):
        barrel(c, -70, -80, 140, 170)
    seascape.waves(c, 1130, 250, 40, "#45aede", phase=60)
    _sailing_ship(c, 150, 1330, 4)
    # He rises out of the sea up to his grin, as he does in his level.
    with c.at(1800, 1330, -3, 1.1), c.clip(rect(-700, -900, 1400, 960)), c.at(93, -270):
        octopus_figure.head(c)
    seascape.waves(c, 1290, 330, 54, "#2fb0d6")
    for spine, width, side in (("M1420 1500C1480 1300 1380 1130 1260 1150C1170 1170 1200 1280 1270 1250", 150, -1),
                               ("M900 1520C960 1340 860 1180 750 1200C670 1220 700 1310 760 1286", 130, -1),
                               ("M2300 1520C2240 1340 2340 1180 2450 1200C2530 1220 2500 1310 2440 1286", 140, 1)):
        octopus.arm(c, spine, width, side)
    seascape.waves(c, 1430, 420, 62, "#2690cc", phase=170)
