"""The jungle's two low heaps of rock."""

from drawkit import *
from drawkit.materials.foliage import frond, grass, plant
from shared.boulders import LOW_ROCK, SWORD_ROCK
from shared.forest_floor import MOSS, moss, sprig
from shared.jungle_rocks import creeper, heap, leaves


@picture("mossy_rock_5")
def mossy_tall_rock(c):
    """The tall heap, moss over every top and a fern in the cleft between the two highest boulders."""
    chance = heap(c, SWORD_ROCK, (72, 112, 56), 5)
    plant(c, 336, 104, 80, LEAF, DARK_LEAF, leaves=7, seed="jungle rock fern", blade=frond, width=0.3)
    creeper(c, [(120, 110), (104, 170), (112, 236), (96, 300)], chance)
    moss(c, 262, 326, 44, 12, "tall rock")
    moss(c, 452, 318, 30, 9, "tall rock right")
    sprig(c, 170, 334, 22, "tall rock")
    leaves(c, ((96, 332, 24), (330, 330, 20), (410, 328, 22)), chance)
    grass(c, 392, 335, 58, MOSS, seed="tall rock grass")


@picture("mossy_rock_6")
def mossy_low_rock(c):
    """The low heap, flat enough on top to sit on, its seat cushioned with moss."""
    chance = heap(c, LOW_ROCK, (92, 46), 6)
    creeper(c, [(330, 100), (346, 150), (340, 196)], chance)
    moss(c, 200, 268, 40, 10, "low rock")
    sprig(c, 330, 272, 20, "low rock")
    leaves(c, ((110, 268, 22), (250, 270, 18)), chance)
    grass(c, 50, 272, 60, MOSS, seed="low rock grass")
