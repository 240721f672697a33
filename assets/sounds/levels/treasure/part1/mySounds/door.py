"""The treasure door: its stone ring and skull, its seven padlocks, the gems taken from the girl's hand, and the door
itself grinding up into the rock. Its chimes keep to D major, the key of the gems and of the theme that the rise plays."""

import numpy as np

from soundkit import chance
from soundkit.dsp import at, band, faded, lowpass, mix, noise, resonate, reverb, samples, shaped, struck, sweep, tone
from soundkit.effects import boing, clink, grains, grind, knock, sparkle, thud, whoosh
from soundkit.instruments import CELESTA, GLOCKENSPIEL, MARIMBA, TIMPANI
from soundkit.notation import hertz
from soundkit.output import sound
from soundkit.score import riff

STONE = (540, 980, 1720, 2840)  # where the door's carved stone rings when it is knocked


def stone_knock(pitch=1.0, seconds=0.14):
    """Stone on stone: a hard click that dies at once, a thump, and grit."""
    tap = resonate(struck(noise(seconds), 0.0004), [ring * pitch for ring in STONE], 9)
    return mix(at(0, tap), at(0, thud(110 * pitch, seconds), -4),
               at(0.005, struck(grains(0.16, 1200, 1200, 6000)), -12))


def ring_turn(seconds, teeth, pitch):
    """The stone ring grinds round, fast at first and slowing to a stop, its pawl clicking over `teeth` notches
    (which the slowing spreads out), and it settles with a clunk."""
    # The ring eases out: it has turned 1 - (1 - t)^2 of its way at the share t of the time.
    clicks = [seconds * (1 - np.sqrt(1 - tooth / teeth)) for tooth in range(1, teeth)]
    pawl = [at(moment, mix(at(0, clink(chance.around(1350, 0.05), 0.07)), at(0, stone_knock(1.3, 0.05), -3)),
               -3 - 9 * moment / seconds + chance.uniform(-1.5, 0)) for moment in clicks]
    speed = np.linspace(1, 0.05, 9)
    return reverb(mix(
        at(0, shaped(grind(seconds, pitch), np.concatenate([[0.5], speed])), -2),
        at(0, shaped(band(noise(seconds), 45, 160), speed), -8), *pawl,
        at(seconds - 0.02, stone_knock(0.75, 0.3), -1), at(seconds - 0.02, thud(72, 0.35), -3),
    ), 0.9)


@sound("skull_long_rotate.mp3")
def ring_turns_far():
    """The ring and the skull turn to the first lock, or home after the last, in 3.7 seconds."""
    return ring_turn(3.7, 16, 150)


@sound("skull_short_rotate.mp3")
def ring_turns_on():
    """The ring and the skull turn on to the next lock in just under 2 seconds."""
    return ring_turn(1.97, 7, 175)


@sound("lock_shake.mp3")
def lock_jiggles():
    """A gem settles in its socket and its padlock jiggles: twelve quick swings, 60 ms apart, that narrow."""
    swings = [
        at(0.06 * number, mix(at(0, clink(1720 if number % 2 else 1460, 0.12)), at(0, knock(520, 0.05), -7)),
           -1.2 * number)
        for number in range(12)
    ]
    return reverb(mix(at(0, stone_knock(1.5, 0.08), -4), *swings), 0.45)


@sound("lock_unlock.mp3")
def lock_springs_open():
    """A padlock clicks twice inside, its shackle springs open with a boing and a bright chime, and it slides away."""
    return reverb(mix(
        at(0, clink(1150, 0.1), -2), at(0.07, clink(1500, 0.08), -4), at(0.12, knock(380, 0.08), -6),
        at(0.14, clink(880, 0.35)), at(0.15, boing(196, 0.55, 1.3), -6),
        at(0.16, riff(GLOCKENSPIEL, "a5 d6 f#6:4", 70), -5),
        at(0.36, whoosh(0.4, (500, 1400, 800), 2), -12), at(0.36, struck(grains(0.35, 900, 1500, 5000)), -15),
        at(0.42, sparkle(0.5, 6), -13),
    ), 0.7)


@sound("lock_onground.mp3")
def lock_lands():
    """An opened padlock drops onto the sand: a heavy thump, a muffled rattle of its shackle, and a puff of sand."""
    crunch = grains(0.35, [5500, 2000, 300], 600, 4200)
    return reverb(mix(
        at(0, thud(105, 0.3)), at(0, struck(crunch, 0.01), -4), at(0.01, lowpass(clink(950, 0.2), 3000), -7),
        at(0.09, lowpass(clink(1250, 0.12), 3000), -8),
        at(0.05, shaped(grains(0.5, [1800, 500, 40], 1200, 6000), [1, 0.5, 0]), -8),
    ), 0.4)


@sound("tap_error.mp3")
def wrong_note():
    """A gentle "uh-oh": two soft, hollow notes that slide down, with a woody knock under each."""
    def hoot(seconds, pitch):
        voice = tone(seconds, pitch, (1, 0.45, 0.25, 0.12))
        return faded(lowpass(voice, 1800), 0.015, seconds * 0.6)

    return reverb(mix(
        at(0, hoot(0.2, (440, 430)), -1), at(0, riff(MARIMBA, "a4'", 100), -6),
        at(0.22, hoot(0.4, (370, 350, 300)), 0), at(0.22, riff(MARIMBA, "e4:2", 100), -6),
    ), 0.5)


@sound("gem_pick.mp3")
def gem_taken():
    """The gem leaves the girl's hand: a glassy tick, a little rising twinkle and a swish."""
    return reverb(mix(
        at(0, clink(3100, 0.14), -3), at(0.01, riff(CELESTA, "a6' d7:2", 45), -2),
        at(0.02, whoosh(0.22, (1200, 4200, 2500), 2.5), -12), at(0.09, sparkle(0.3, 4), -12),
    ), 0.5)


@sound("gate_up.mp3")
def door_rises():
    """The great door lets go with a deep boom and grinds up into the rock, rumbling and shedding grit and pebbles.
    The rumble swells for a few seconds while the door is quickest, then thins out under the theme."""
    seconds = 11
    slowing = [0.2, 1, 1, 0.85, 0.6, 0.4, 0.25, 0.12, 0]
    pebbles = [at(chance.uniform(0.3, 3.5), stone_knock(chance.uniform(1.2, 2.2), 0.07), chance.uniform(-20, -10))
               for _ in range(22)]
    rumble = sweep(noise(seconds), [70, 90, 110, 95, 80], 1.2)
    return reverb(mix(
        at(0, thud(52, 0.9)), at(0, stone_knock(0.55, 0.5), -3), at(0, riff(TIMPANI, "d2:8", 120), -5),
        at(0.05, shaped(grind(seconds - 0.05, 82), slowing), -3), at(0.05, shaped(rumble, slowing), -6),
        at(0.2, shaped(grains(seconds - 0.2, [300, 900, 500, 200, 60], 500, 5000), slowing), -14), *pebbles,
    ), 1.4, -12)
