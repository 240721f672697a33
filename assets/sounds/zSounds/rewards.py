"""Finding things. All of it rings in C major, the key of the map's tune that follows a win."""

from soundkit.dsp import at, mix, reverb
from soundkit.effects import bell, coins, pop, slide_whistle, sparkle, whoosh
from soundkit.instruments import CELESTA, GLOCKENSPIEL, HARP, HORNS, MARIMBA, TIMPANI, TRUMPET, TUBULAR_BELLS
from soundkit.notation import hertz
from soundkit.output import sound
from soundkit.score import riff


@sound("collect_treasure.mp3")
def collect_treasure():
    """A handful of coins and a bright ring."""
    return reverb(mix(
        at(0, coins(0.55, 14), -2), at(0, riff(GLOCKENSPIEL, "e6 g6 c7:4", 75)),
        at(0.15, bell(hertz("c6"), 1.4), -4), at(0.25, sparkle(0.6, 8), -11),
    ), 0.9)


@sound("collect_inventory.mp3")
def collect_inventory():
    """A useful thing: a skip up the scale and a chime."""
    return reverb(mix(
        at(0, riff(MARIMBA, "c5 e5 g5 a5 c6:3", 80), -1), at(0.32, riff(CELESTA, "c6+e6+g6:4", 80)),
        at(0.1, whoosh(0.5, (900, 2500, 5000)), -17), at(0.4, sparkle(0.7, 9), -11),
    ), 1.0)


@sound("collect_gem.mp3")
def collect_gem():
    """The level's prize: a harp sweep into a fanfare, with bells and a long glitter."""
    fanfare_at = 0.4
    return reverb(mix(
        at(0, riff(HARP, "c4 e4 g4 a4 c5 d5 e5 g5 a5 c6 e6 g6", 36), -3),
        at(fanfare_at, riff(TRUMPET, "g4+c5 c5+e5 d5+g5:2 c5+e5 e5+g5+c6:8!", 120)),
        at(fanfare_at + 0.6, riff(HORNS, "c3+g3+e4:8", 120), -5),
        at(fanfare_at + 0.6, riff(TIMPANI, "c3:3!", 120), -5),
        at(fanfare_at + 0.6, riff(TUBULAR_BELLS, "c5:6", 120), -8),
        at(fanfare_at + 0.6, riff(GLOCKENSPIEL, "c6 e6 g6 c7 g6 c7 e7:5", 90), -6),
        at(fanfare_at + 0.8, sparkle(1.6, 24), -10),
    ), 1.5, -11)


@sound("won_object_pops.mp3")
def prize_pops_out():
    """A prize springs out of its hiding place."""
    return reverb(mix(
        at(0, pop(430)), at(0.03, slide_whistle(0.26, (520, 900, 1568)), -6),
        at(0.26, bell(hertz("g6"), 0.9), -3), at(0.3, sparkle(0.4, 6), -11),
    ), 0.7)
