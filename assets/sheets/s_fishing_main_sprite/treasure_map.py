"""The treasure map: the whole voyage that lies ahead, from the ship to the X. The screen shows its top 530 rows."""

from drawkit import *
from drawkit.materials.faces import eye, smile
from drawkit.materials.foliage import bush
from drawkit.materials.ground import boulder
from drawkit.materials.treasure import coin_heap, gem, sparkle
from drawkit.materials.weather import puff, ripples
from shared import chest
from shared.chart import SEPIA, compass_rose, little_palm
from shared.gems import GEMS
from shared.map_roll import PAPER_LINE, ROLL, SCALE, roll
from shared.toy_ship import toy_ship

LEFT, RIGHT = 12.6, 1011  # where the outer sides of the rolls' tops end up
_WATER = "#9fdfdc"
_PAPER = path("M40 20Q120 14 196 16L212 36L222 16Q300 12 360 22C420 34 440 84 512 86C590 86 610 32 670 22Q730 14 806 16"
              "L818 32L832 16Q910 14 980 20V730H40Z")
_ISLAND = blob([(420, 330), (450, 250), (540, 214), (610, 160), (720, 142), (820, 170), (868, 250), (850, 330),
                (884, 410), (826, 484), (700, 496), (600, 466), (500, 470), (440, 410)])
_ROUTE = [(232, 232), (290, 262), (262, 330), (320, 392), (420, 372), (500, 396), (556, 350), (590, 300), (650, 318),
          (660, 384), (706, 412)]


def _volcano(c, x, y):
    with c.at(x, y):
        for seed, (dx, dy, radius) in enumerate(((40, -150, 22), (14, -132, 15))):
            puff(c, dx, dy, radius, seed=seed, outline=2)
        with c.inside("M-88 0C-50-30-32-70-24-108Q0-98 24-108C32-70 50-30 88 0Q0 18-88 0Z", tone("#a59ac8", "#8378b0"),
                      outline=3, ink=SEPIA, depth=18):
            c.fill("M-40-120H40V-76Q26-56 18-78Q8-44-4-76Q-16-60-22-80Q-34-66-40-80Z", "#ff7a45")
        c.solid("M-17 7C-17-28 17-28 17 7Z", INK, outline=0, depth=0)


def _octopus(c, x, y):
    colour = tone("#e87fc0", "#c45aa0")
    with c.at(x, y):
        arms = [taper(arm, 17, 13, 5) for arm in ("M16 8C40 30 62 16 56-10", "M8 12C14 40 36 46 42 34")]
        c.solid(union(ellipse(0, -14, 31, 33), arms).symmetric(), colour, outline=3, ink=SEPIA, depth=5)
        for side in (-1, 1):
            eye(c, side * 11, -14, 8, outline=2)
        smile(c, 0, 2, 16, outline=2.5)


def _whale(c, x, y):
    with c.at(x, y):
        c.stroke("M12-30Q10-48-2-46M12-30Q16-52 28-46", SEA.shade, 3.5)
        body = "M44 14C50-34-6-34-22-4Q-34 6-40-10Q-30-16-30-28Q-42-26-46-20Q-52-26-62-24Q-60-12-50-8Q-50 14-30 14Z"
        c.solid(body, "#6fa8dc", outline=3, ink=SEPIA, depth=5)
        eye(c, 22, -8, 6, outline=2)
        c.stroke("M43 4Q34 8 28 3", SEPIA, 2.5)
        c.stroke("M-52 15q13 8 26 0q13 8 26 0q13 8 26 0q13 8 26 0", WHITE, 5)


def _crab(c, x, y):
    shell = "#ff7a50"
    with c.at(x, y):
        limbs = path("M12 4Q26 6 26 17M8 7Q17 10 16 19M14-4Q26-8 26-16").stroked(5)
        claw = circle(27, -21, 9) - "M27-21L22-34H34Z"
        c.solid(union(limbs, claw, ellipse(0, 0, 19, 12)).symmetric(), shell, outline=2.5, ink=SEPIA, depth=3)
        for side in (-1, 1):
            eye(c, side * 7, -13, 5.5, outline=1.8)
        smile(c, 0, 0, 12, outline=2)


def _treasure(c, x, y):
    """A brimming chest behind the X at (x, y)."""
    c.glow(x + 16, y - 60, 130, "#fff8b0")
    with c.at(x - 36, y - 96, scale=0.21), c.outlined(7):
        with c.at(0, -265):
            chest.open_lid(c)
        coin_heap(c, path("M50 30Q283-190 516 30Z"), 44, sparkles=0)
        gem(c, 290, -90, 80, *GEMS["red"], outline=10, sparkles=False)
        chest.body(c)
    cross = taper([(x - 36, y - 30), (x, y - 2), (x + 38, y + 32)], 16, 24, 16)
    c.solid(cross | cross.mirrored(x), RED, outline=4, rim=0.8)
    for dx, dy, radius in ((-52, -128, 15), (100, -104, 18), (72, -164, 11)):
        sparkle(c, x + dx, y + dy, radius)


def _island(c):
    c.fill(_ISLAND.grown(22), WHITE, 0.4)
    c.stroke(_ISLAND.grown(12), WHITE, 3, 0.9, dash=(26, 12))
    c.solid(_ISLAND, SAND, outline=3.5, ink=SEPIA, depth=8)
    c.fill(_ISLAND.grown(-30) - ellipse(450, 400, 90, 80) - ellipse(770, 440, 130, 80), LEAF.light)
    _volcano(c, 690, 250)
    with c.outlined(2, SEPIA):
        for seed, (x, y) in enumerate(((560, 284), (800, 250), (590, 440))):
            bush(c, x, y, 84, 40, seed=seed)
    for x, y, size in ((486, 330, 1), (530, 300, 0.8), (610, 426, 0.75)):
        little_palm(c, x, y, size)


def _chart(c):
    sea = (_PAPER & rect(LEFT + ROLL, 0, RIGHT - LEFT - 2 * ROLL, 730)).grown(-26).rounded(24, 30)
    with c.clip(sea):
        c.fill(sea, _WATER)
        ripples(c, sea - _ISLAND.grown(36), 46, 40, SEA.shade, 0.5, seed=4)
    c.stroke(sea, SEPIA, 3)
    c.stroke(sea.grown(9), SEPIA, 2, 0.7, dash=(12, 8))
    _island(c)
    for seed, (x, y, width, height) in enumerate(((366, 306, 42, 56), (334, 316, 36, 32))):
        c.solid(boulder(x, y, width, height, seed), ROCK, outline=2.5, ink=SEPIA)
    c.stroke(_ROUTE, WHITE, 12, 0.8, dash=(9, 15))
    c.stroke(_ROUTE, RED.shade, 7, dash=(9, 15))
    with c.at(196, 214, rotate=-5, scale=1.2):
        toy_ship(c)
    _octopus(c, 346, 462)
    _whale(c, 204, 444)
    _crab(c, 506, 436)
    with c.at(356, 150, scale=0.5):
        compass_rose(c)
    _treasure(c, 758, 436)


@picture("map_rear")
def treasure_map(c):
    """The top edge dips in the middle, to leave the girl's mouth in view."""
    with c.inside(_PAPER, PARCHMENT, outline=PAPER_LINE, depth=0):
        c.stroke(_PAPER, PARCHMENT.shade, 30, 0.6)
        _chart(c)
        c.fill(c.box, radial((508, 300), 620, (0.55, with_alpha(WOOD, 0)), (1, with_alpha(WOOD, 0.3))))
        for x in (LEFT + ROLL, RIGHT - ROLL):
            c.fill(rect(x - 16, 0, 32, 743), INK, 0.25, blur=6)
    for side, flip in ((LEFT, False), (RIGHT, True)):
        with c.at(side, flip=flip):
            roll(c, 8, 728)


@picture("map_edge")
def roll_top(c):
    """The open top of the left roll. Its foot fades into the roll below."""
    with c.at(0.01 * c.width, 0, scale=SCALE):
        left, top = PAPER_LINE / 2, 46
        roll(c, top, 70)
        c.solid(ellipse(left + ROLL / 2, top, ROLL / 2, 15), PARCHMENT.shade, outline=PAPER_LINE, depth=0)
        c.stroke(path("M31 0C24-8-16-9-17 0C-16 7 10 7 10 0Q4-3-3 0").moved(left + ROLL / 2, top), INK, 3.5)
    with c.group(blend="erase"):
        c.fill(c.box, vertical(c.height - 12, c.height, with_alpha(BLACK, 0), BLACK))
