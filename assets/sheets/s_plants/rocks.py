"""The jungle's rocks: the shore's heaps in damp, dark stone under thick moss, with ferns and fallen leaves at their
feet. Each keeps the size of the shore's rock that it stands in for, so that it stands where that one would."""

from drawkit import *
from drawkit.materials.foliage import frond, grass, leaf, plant
from shared.boulders import LOW_ROCK, SWORD_ROCK, boulder
from shared.forest_floor import LITTER, MOSS, fallen_leaf, moss, sprig

STONE = tone("#8a9683", "#525f58", "#bfcaa9")  # grey stone gone green in the shade
DARK_STONE = tone("#76826f", "#46524b", "#a8b497")


def _heap(c, outlines, mosses, seed):
    chance = seeded("jungle rock", seed)
    for index, (outline, depth) in enumerate(zip(outlines, mosses)):
        boulder(c, outline, STONE if index % 2 else DARK_STONE, moss=depth, moss_colours=MOSS)
    return chance


def _creeper(c, points, chance):
    """A thin creeper that trails from the moss down a face of the rock, leaves on alternate sides."""
    stem = spline(points)
    c.fill(taper(stem, 4, 3, 2), MOSS.shade)
    for index, fraction in enumerate((0.15, 0.32, 0.5, 0.68, 0.86)):
        x, y, heading = stem.at(fraction)
        length, turn = chance.uniform(20, 28), 65 if index % 2 else -65
        leaf(c, [(x, y), polar(x, y, length * 0.5, heading + turn * 0.8), polar(x, y, length, heading + turn)],
             length * 0.55, LEAF if index % 2 else DARK_LEAF, veins=2)


def _leaves(c, spots, chance):
    for x, y, length in spots:
        fallen_leaf(c, x, y, length, chance.uniform(-60, 60), chance.choice(LITTER), chance.uniform(0.55, 0.7))


@picture("mossy_rock_5")
def mossy_tall_rock(c):
    """The tall heap, moss over every top and a fern in the cleft between the two highest boulders."""
    chance = _heap(c, SWORD_ROCK, (72, 112, 56), 5)
    plant(c, 336, 104, 80, LEAF, DARK_LEAF, leaves=7, seed="jungle rock fern", blade=frond, width=0.3)
    _creeper(c, [(120, 110), (104, 170), (112, 236), (96, 300)], chance)
    moss(c, 262, 326, 44, 12, "tall rock")
    moss(c, 452, 318, 30, 9, "tall rock right")
    sprig(c, 170, 334, 22, "tall rock")
    _leaves(c, ((96, 332, 24), (330, 330, 20), (410, 328, 22)), chance)
    grass(c, 392, 335, 58, MOSS, seed="tall rock grass")


@picture("mossy_rock_6")
def mossy_low_rock(c):
    """The low heap, flat enough on top to sit on, its seat cushioned with moss."""
    chance = _heap(c, LOW_ROCK, (92, 46), 6)
    _creeper(c, [(330, 100), (346, 150), (340, 196)], chance)
    moss(c, 200, 268, 40, 10, "low rock")
    sprig(c, 330, 272, 20, "low rock")
    _leaves(c, ((110, 268, 22), (250, 270, 18)), chance)
    grass(c, 50, 272, 60, MOSS, seed="low rock grass")
