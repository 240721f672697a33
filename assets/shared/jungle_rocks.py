"""The jungle's rocks: the shore's heaps in damp, dark stone under thick moss, with ferns, creepers and fallen leaves.
Each keeps the size of the shore's rock that it stands in for, so that it stands where that one would."""

from drawkit import *
from drawkit.materials.foliage import leaf
from shared.boulders import boulder
from shared.forest_floor import LITTER, MOSS, fallen_leaf

STONE = tone("#8a9683", "#525f58", "#bfcaa9")  # grey stone gone green in the shade
DARK_STONE = tone("#76826f", "#46524b", "#a8b497")


def heap(c, outlines, mosses, seed):
    """The boulders of one of the shore's heaps, each capped with moss that far down; gives the heap's randomness."""
    chance = seeded("jungle rock", seed)
    for index, (outline, depth) in enumerate(zip(outlines, mosses)):
        boulder(c, outline, STONE if index % 2 else DARK_STONE, moss=depth, moss_colours=MOSS)
    return chance


def creeper(c, points, chance):
    """A thin creeper that trails from the moss down a face of the rock, leaves on alternate sides."""
    stem = spline(points)
    c.fill(taper(stem, 4, 3, 2), MOSS.shade)
    for index, fraction in enumerate((0.15, 0.32, 0.5, 0.68, 0.86)):
        x, y, heading = stem.at(fraction)
        length, turn = chance.uniform(20, 28), 65 if index % 2 else -65
        leaf(c, [(x, y), polar(x, y, length * 0.5, heading + turn * 0.8), polar(x, y, length, heading + turn)],
             length * 0.55, LEAF if index % 2 else DARK_LEAF, veins=2)


def leaves(c, spots, chance):
    """Fallen leaves at (x, y) of that length."""
    for x, y, length in spots:
        fallen_leaf(c, x, y, length, chance.uniform(-60, 60), chance.choice(LITTER), chance.uniform(0.55, 0.7))
