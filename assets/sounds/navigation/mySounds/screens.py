"""Buttons, the map's flag and the loading board."""

from soundkit.dsp import at, mix, reverb
from soundkit.effects import chain, creak, knock, pop, rustle, thud, whoosh
from soundkit.instruments import BASSOON, GLOCKENSPIEL, MARIMBA, PIZZICATO, XYLOPHONE
from soundkit.output import sound
from soundkit.score import riff

TICK_LUFS = -20  # a peg is a small sound, and pegs come several in a row


@sound("level_tick.mp3")
def choose():
    """Yes: a pop and two notes going up."""
    return reverb(mix(at(0, pop(620), -3), at(0, riff(MARIMBA, "g5 d6:2", 70)),
                      at(0.07, riff(GLOCKENSPIEL, "d6", 70), -9)))


@sound("home_back.mp3")
def go_back():
    """Back: a pop and three notes going down."""
    return reverb(mix(at(0, pop(400), -3), at(0, riff(MARIMBA, "e5 d5 a4:2", 65))))


@sound("tap_error.mp3")
def not_yet():
    """A kindly "uh-uh" for a level that is still shut."""
    return mix(at(0, riff(BASSOON, "eb3:0.7 r:0.3 c3:1.2", 150)), at(0, knock(230), -3), at(0.15, knock(190), -3))


@sound("tick3.mp3", lufs=TICK_LUFS)
def high_tick():
    """A small wooden peg."""
    return reverb(mix(at(0, knock(1150, 0.12)), at(0, riff(XYLOPHONE, "a6", 60), -4)), 0.3)


@sound("tick3-low.mp3", lufs=TICK_LUFS)
def low_tick():
    """A larger wooden peg."""
    return reverb(mix(at(0, knock(560, 0.15)), at(0, riff(MARIMBA, "a4", 60), -4)), 0.3)


@sound("map_flag.mp3")
def flag_moves():
    """The flag flaps and trots off along the dots."""
    flaps = [at(0.11 * number, whoosh(0.1, (500, 1300, 700)), -7 - 1.5 * number) for number in range(5)]
    trot = "c4 g4 e4 a4 g4 c5 e5:2"
    return reverb(mix(*flaps, at(0, rustle(0.5), -17), at(0.03, riff(PIZZICATO, trot, 115)),
                      at(0.03, riff(XYLOPHONE, "r:5 c6 e6:2", 115), -7)))


@sound("loading_sign.mp3")
def board_drops():
    """The board falls for half a second, is caught by its ropes and swings to rest."""
    return reverb(mix(
        at(0, whoosh(0.55, (1900, 1000, 450)), -7),
        at(0.49, knock(165, 0.35)), at(0.49, thud(95), -3), at(0.5, chain([0, 0.06, 0.15], 900), -10),
        at(0.72, creak(0.38, (55, 110, 70)), -9), at(1.07, knock(200), -13),
        at(1.25, creak(0.36, (85, 60, 40)), -15),
    ))
