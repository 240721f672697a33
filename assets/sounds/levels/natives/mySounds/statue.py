"""The stone statue in the clearing: its seven pieces, the stone gem in its chest, and its jaws. Its chimes keep to
E minor, the key of the song that plays while it is built."""

from soundkit.dsp import at, band, mix, noise, resonate, reverb, shaped, struck, sweep
from soundkit.effects import grains, grind, knock, slide_whistle, sparkle, thud, whoosh
from soundkit.instruments import GLOCKENSPIEL, HORNS, KALIMBA, PAN_FLUTE, TIMPANI, XYLOPHONE
from soundkit.output import sound
from soundkit.score import riff

STONE = (610, 1130, 1980, 3050)  # where a carved block rings when it is knocked


def stone_knock(pitch=1.0, seconds=0.12):
    """Stone on stone: a hard click that dies at once, and grit."""
    tap = resonate(struck(noise(seconds), 0.0004), [ring * pitch for ring in STONE], 9)
    return mix(at(0, tap), at(0, thud(120 * pitch, seconds), -4), at(0.005, struck(grains(0.15, 1200, 1500, 6000)), -12))


@sound("totem_piece_pick.mp3")
def piece_picked():
    """A piece comes unstuck from the ground with a scrape, and lifts."""
    scrape = shaped(grains(0.18, [900, 2600, 400], 700, 4200), [0.4, 1, 0.3, 0])
    return reverb(mix(
        at(0, scrape, -3), at(0, stone_knock(0.9, 0.1)), at(0.04, struck(band(noise(0.12), 120, 700), 0.01), -8),
        at(0.08, whoosh(0.26, (500, 1600, 2600), 2), -6), at(0.1, riff(KALIMBA, "b4' e5'", 70), -4),
    ), 0.4)


@sound("totem_piece_placed.mp3")
def piece_placed():
    """The piece grinds into its socket, knocks home, and the wood of the statue answers."""
    return reverb(mix(
        at(0, shaped(grind(0.22, 210), [0.3, 1, 0.5]), -7), at(0.18, stone_knock(0.8, 0.18)),
        at(0.18, thud(88, 0.3), -2), at(0.21, shaped(grains(0.4, [2500, 600, 60], 900, 5000), [1, 0.4, 0]), -13),
        at(0.24, riff(XYLOPHONE, "e5 b5:3", 75), -6),
    ), 0.5)


@sound("gem_inhole.mp3")
def gem_fits():
    """The stone gem slides into the chest, clicks, and the statue starts to glow from inside."""
    slide = resonate(grains(0.3, [1200, 3000], 1200, 6500), (2500, 3700, 5200), 12)
    hum = band(noise(1.3), 150, 900)
    return reverb(mix(
        at(0, struck(slide, 0.08), -6), at(0.3, stone_knock(1.2, 0.1)), at(0.3, knock(520, 0.1), -5),
        at(0.36, shaped(sweep(hum, (200, 700, 1300), 4), [0, 1, 0.8, 0.3, 0]), -10),
        at(0.38, riff(GLOCKENSPIEL, "e6 g6 b6 e7:4", 95), -6), at(0.55, sparkle(0.8, 10), -12),
    ), 0.9)


@sound("totem_open.mp3")
def statue_opens():
    """The stone melts in with a whistle, the whole statue shudders and rumbles, and at a second and a half its jaws
    grind apart on a rising horn chord; at two and a half seconds they stop wide open with a clunk."""
    opens_at, stops_at = 1.5, 2.5
    shudder = shaped(grind(stops_at, 95), [0.3, 0.8, 1, 1, 0.9])
    jaws = shaped(grind(stops_at - opens_at + 0.05, 150), [0.3, 1, 1, 0.7])
    return reverb(mix(
        at(0, slide_whistle(0.3, (2100, 1500, 700)), -10), at(0, sparkle(0.5, 8), -12),
        at(0.05, shudder, -4), at(0.05, riff(TIMPANI, "e2:0.5 " * 36, 70), -6),
        at(opens_at, jaws, -3), at(opens_at, riff(HORNS, "e3+b3+e4:8", 125), -5),
        at(opens_at, riff(PAN_FLUTE, "b4:2 e5:2 g5:2 b5:6", 85), -7),
        at(stops_at, stone_knock(0.6, 0.3), -1), at(stops_at, thud(70, 0.45)),
        at(stops_at + 0.05, riff(GLOCKENSPIEL, "e6+g6+b6:6", 120), -6), at(stops_at + 0.1, sparkle(1.2, 16), -11),
    ), 1.3, -12)
