"""The rocks of the shore: heaps of chiselled boulders, each listed from back to front."""

from drawkit import *
from drawkit.materials.foliage import grass, plant
from shared.boulders import GREY, LOW_ROCK, SEA_STACK, SWORD_ROCK, WARM, boulder
from shared.seashore import barnacles, scallop, starfish


@picture("rock_1")
def sea_stack(c):
    """A tall, mossy pillar with a shoulder."""
    grass(c, 232, 52, 48, seed=1)
    for outline, colours, moss in zip(SEA_STACK, (GREY, WARM, GREY, WARM), (62, 0, 0, 0)):
        boulder(c, outline, colours, moss)
    barnacles(c, 372, 540)
    starfish(c, 140, 590, 34, 20)
    grass(c, 232, 695, 70, seed=2)


@picture("rock_2")
def twin_stack(c):
    """Two pillars that lean on each other."""
    boulder(c, "190 300, 220 120, 280 60, 350 90, 392 330, 404 676, 180 676", WARM, moss=54)
    boulder(c, "36 470, 76 270, 150 224, 226 290, 262 520, 250 696, 30 690")
    boulder(c, "226 620, 280 556, 372 570, 410 660, 380 698, 222 696")
    barnacles(c, 96, 590)


@picture("rock_3")
def cairn(c):
    """Three boulders that a giant might have piled up, with a fern on top."""
    plant(c, 206, 112, 112, leaves=7, seed=3)
    boulder(c, "10 560, 56 440, 190 408, 346 436, 406 560, 392 680, 220 692, 26 682")
    boulder(c, "52 350, 96 252, 232 226, 338 270, 356 390, 296 456, 96 452", WARM)
    boulder(c, "108 176, 150 100, 250 92, 304 160, 290 246, 210 268, 122 250", moss=48)
    boulder(c, "280 660, 312 618, 376 624, 410 672, 384 694, 286 693", WARM)
    barnacles(c, 84, 580)
    grass(c, 48, 692, 76, seed=4)


@picture("rock_4")
def leaning_rock(c):
    """A broad slab with a smaller one against it."""
    boulder(c, "96 250, 170 62, 264 8, 364 50, 430 250, 452 490, 380 516, 80 506", WARM, moss=64)
    boulder(c, "8 420, 48 306, 150 276, 236 350, 262 500, 200 528, 20 518")
    boulder(c, "340 480, 380 430, 446 440, 476 500, 446 526, 342 524")
    starfish(c, 322, 310, 32, 50)
    barnacles(c, 90, 420)
    grass(c, 290, 524, 78, seed=5)


@picture("rock_5")
def sword_rock(c):
    """The beach ties a rope over its peak, and sinks a sword behind the notch to the right of that."""
    for outline, colours in zip(SWORD_ROCK, (WARM, GREY, WARM)):
        boulder(c, outline, colours)
    barnacles(c, 424, 226, 9)
    grass(c, 392, 335, 58, seed=6)


@picture("rock_6")
def low_rock(c):
    """Flat enough on top to sit on."""
    for outline, colours in zip(LOW_ROCK, (WARM, GREY)):
        boulder(c, outline, colours)
    scallop(c, 232, 268, 24, 14)
    grass(c, 50, 272, 60, seed=7)
