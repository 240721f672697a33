"""Level two: the crew has come ashore to dig."""

from drawkit import *
from drawkit.materials.foliage import bush, coconut, frond, plant
from drawkit.materials.ground import boulder, rock, sand, sand_grains
from drawkit.materials.weather import ripples
from shared import items, landmarks, seashore
from shared.crew import cheering
from shared.sand import DUG_SAND
from shared.whole_ship import whole_ship
from sheets.s_crab_sprite.crab import scuttling

from .stage import backdrop, band, clouds, rays, rolling, standing, tall_palm, wash

_HORIZON_Y = 800


def _shore(c):
    wash(c, 0, _HORIZON_Y, SKY, (0.6, SKY_PALE), HORIZON)
    rays(c, (1500, 150), range(0, 360, 24), 11, 1500, alpha=0.35)
    c.glow(1500, 150, 420)
    c.fill(circle(1500, 150, 104), GOLD.light)
    clouds(c, (860, 230, 440), (1190, 120, 220), (2420, 330, 360), (-420, 560, 300))
    with c.group(tint=(SKY_PALE, 0.4)):
        for seed, x in enumerate((-480, -260, 760, 1000, 1240)):
            bush(c, x, _HORIZON_Y + 6, 340, 90 + seed % 3 * 30, seed=seed)
    wash(c, _HORIZON_Y, 1140, SEA.shade, SEA.base, SEA.light)
    ripples(c, band(_HORIZON_Y + 10, 1020), 90, 90)
    with c.at(2230, 900, scale=0.15), c.clip(rect(-1600, -2700, 3200, 2700)):
        whole_ship(c)
    beach = rolling(1070, 26, 300, 3)
    c.fill(beach.moved(0, -26), WHITE)
    c.fill(beach, SAND.shade)
    c.fill(beach.moved(0, 22), vertical(1080, 1540, SAND, "#f0c070"))
    sand_grains(c, band(1140), density=1.4, scale=1.2)


def _dug_up_chest(c, x, y):
    with c.at(x, y):
        sand(c, lumpy(0, 0, 290, 66, 2, 15, 0.08), DUG_SAND)
        c.fill(ellipse(0, -4, 220, 40), DARK_WOOD)
        c.glow(0, -130, 300)
        with c.clip(rect(-300, -400, 600, 396) | ellipse(0, -4, 220, 40)), c.at(0, 66, -5, 0.52):
            landmarks.open_chest(c)


@backdrop("a_digging")
def beach(c):
    _shore(c)
    for x, y, scale, flip in ((-330, 1250, 0.66, True), (-20, 1190, 0.86, False), (2080, 1200, 0.84, True),
                              (2520, 1290, 0.7, False)):
        c.shadow(x, y, 170)
        tall_palm(c, x, y, scale, flip)
    rock(c, boulder(2330, 1330, 260, 170, 4), seed=2)
    coconut(c, -170, 1290, 40, 20)
    _dug_up_chest(c, 930, 1370)
    standing(c, cheering.dufus_cheering, 240, 1350, 0.84)
    standing(c, cheering.captain_cheering, 1790, 1360, 0.76, flip=True)
    standing(c, scuttling, 1400, 1360, 0.85)
    with c.at(590, 1440, 14, 0.9):
        items.key(c)
    seashore.starfish(c, 1250, 1460, 54, 14, squash=0.7)
    seashore.scallop(c, 1640, 1480, 50, -14)
    for seed, x in enumerate((-480, 20, 2060, 2560)):
        plant(c, x, 1590, 300, DARK_LEAF, seed=seed, blade=frond)
