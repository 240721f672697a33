"""Treasure chests and their locks."""

from soundkit.dsp import at, mix, reverb, shaped, struck
from soundkit.effects import boing, chain, clink, creak, grains, knock, sparkle, thud, whoosh
from soundkit.instruments import HARP
from soundkit.output import sound
from soundkit.score import riff


@sound("chest_out.mp3")
def chest_out():
    """A chest bursts from the ground, lands 350 ms later, and the sand trickles off it."""
    return reverb(mix(
        at(0, struck(grains(0.5, [6000, 1500], 400, 4500), 0.015), -2), at(0, whoosh(0.28, (250, 700, 1500)), -4),
        at(0.02, boing(131, 0.4, 2), -5),
        at(0.35, knock(145, 0.3)), at(0.35, thud(85), -2), at(0.37, chain([0, 0.07], 1500), -11),
        at(0.4, shaped(grains(0.6, [1800, 500, 60], 1500, 6500), [1, 0.5, 0]), -15),
    ))


@sound("chest_open.mp3")
def chest_open():
    """The hasp flips, the hinge creaks, the lid falls back, and something gleams inside."""
    return reverb(mix(
        at(0, clink(1250, 0.14), -3), at(0.03, creak(0.42, (70, 150, 260, 190), (520, 980, 1650, 2600))),
        at(0.44, knock(185, 0.25), -1), at(0.3, riff(HARP, "g4 c5 e5 g5 c6 e6:3", 55), -5),
        at(0.55, sparkle(0.5, 7), -14),
    ), 0.7)


@sound("error_locks_shake.mp3")
def lock_rattles():
    """A padlock swings eight times, 80 ms apart, and stays shut."""
    swings = [
        at(0.08 * number, mix(at(0, clink(1180 if number % 2 else 930, 0.16)), at(0, knock(310, 0.08), -4)),
           -1.5 * number)
        for number in range(8)
    ]
    return reverb(mix(*swings, at(0.02, chain([0, 0.13, 0.29], 1900), -11)), 0.35)
