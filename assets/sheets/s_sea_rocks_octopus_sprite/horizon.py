"""Crags far out on the octopus sea, behind the course. Each stands on its lower edge, its foot under the water.

They are the far stone of the sea-rocks level in a duskier blue, broken into sharper teeth and capped with more weed:
scenery, without outline, that the level shows at its own colours, stretched at random.
"""

from drawkit import *
from shared.sea_stone import far_crag

DUSK = tone("#8f98b2", "#676f90", "#bfc6da")
DUSK_WARM = tone("#9d97ab", "#736d8b", "#c8c2d4")
DUSK_MOSS = tone("#8ab8a0", "#679488", "#b6d8bc")
HAZE = "#d6e4ef"


def _crag(c, data, colours, seed, moss=0):
    far_crag(c, data, colours, seed, moss, DUSK_MOSS, HAZE, rounding=6)


@picture("rock_back1", (560, 940))
def twin_spires(c):
    """Two leaning spires, the taller one snapped off at the tip, over a rubble of smaller teeth."""
    _crag(c, "120 938, 130 560, 170 300, 214 120, 250 40, 282 70, 300 20, 330 150, 350 380, 380 620, 400 938",
          DUSK, 11, moss=80)
    _crag(c, "330 938, 350 640, 390 470, 430 380, 470 430, 500 600, 530 938", DUSK_WARM, 12, moss=50)
    _crag(c, "10 938, 30 760, 70 660, 110 640, 150 720, 180 938", DUSK_WARM, 13)


@picture("rock_back2", (820, 860))
def broken_arch(c):
    """An arch whose crown has fallen into the sea: two legs lean together and all but touch."""
    _crag(c, "20 858, 40 560, 90 380, 160 260, 250 190, 330 170, 400 200, 424 236, 380 260, 330 330, 290 450, "
          "270 640, 262 858", DUSK, 14, moss=70)
    _crag(c, "520 858, 512 640, 496 470, 474 330, 452 262, 480 226, 560 196, 650 214, 730 300, 780 440, 804 620, "
          "812 858", DUSK, 15, moss=58)
    _crag(c, "230 858, 250 700, 300 650, 340 690, 360 858", DUSK_WARM, 16)


@picture("rock_back3", (1000, 720))
def saw_ridge(c):
    """A long low ridge with a row of broken teeth along its back."""
    _crag(c, "10 718, 40 440, 90 330, 140 360, 190 250, 240 300, 300 190, 350 270, 410 230, 470 330, 540 300, "
          "600 400, 660 380, 720 470, 780 718", DUSK_WARM, 17, moss=64)
    _crag(c, "700 718, 720 430, 770 300, 810 200, 850 160, 880 230, 920 400, 960 560, 990 718", DUSK, 18, moss=76)
