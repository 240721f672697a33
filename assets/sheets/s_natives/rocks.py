"""The jungle's tall rock, which stands among the plants in front of the stations."""

from drawkit import *
from drawkit.materials.foliage import frond, grass, plant
from shared.boulders import SEA_STACK
from shared.forest_floor import MOSS, moss, sprig
from shared.jungle_rocks import creeper, heap, leaves


@picture("mossy_rock_1")
def mossy_pillar(c):
    """The tall pillar with its shoulder, a fern on its crown and a creeper down its front."""
    chance = heap(c, SEA_STACK, (96, 60, 70, 24), 1)
    plant(c, 232, 86, 80, LEAF, DARK_LEAF, leaves=7, seed="jungle pillar fern", blade=frond, width=0.3)
    creeper(c, [(318, 120), (340, 200), (344, 280), (356, 350)], chance)
    moss(c, 150, 690, 52, 12, "pillar")
    sprig(c, 420, 694, 24, "pillar")
    leaves(c, ((60, 692, 26), (300, 694, 22), (380, 690, 24)), chance)
    grass(c, 232, 695, 70, MOSS, seed="pillar grass")
