"""The ship under sail, its bombs, and the dufus who throws them."""

from soundkit.cast import DUFUS
from soundkit.dsp import at, dispersed, mix, reverb, struck
from soundkit.effects import (boing, bubbles, clink, creak, explosion, grains, knock, pop, slide_whistle, splash, thud,
                              whoosh)
from soundkit.instruments import MARIMBA
from soundkit.output import sound
from soundkit.score import riff
from soundkit.voice import add_lines

HULL = (170, 310, 560, 940)  # where the ship's timbers ring


# The three landings grow with the wave: the small and medium ones sit 2 dB and 1 dB under the large one.
@sound("shipwave_small.mp3", lufs=-18)
def small_landing():
    """The bow slaps a wave."""
    return mix(at(0, splash(0.9)), at(0.05, whoosh(0.7, (700, 1600, 1100), 0.7), -8))


@sound("shipwave_med.mp3", lufs=-17)
def medium_landing():
    """The hull drops into the sea."""
    return mix(at(0, splash(1.6)), at(0, thud(80, 0.3), -5), at(0.2, whoosh(1.0, (600, 1900, 1200), 0.7), -9))


@sound("shipwave_large.mp3")
def large_landing():
    """A belly flop: the timbers groan and the spray comes down after."""
    return mix(at(0, splash(2.6)), at(0, thud(62, 0.5), -2), at(0.25, creak(0.6, (45, 28, 20), HULL), -10),
               at(0.55, splash(1.0), -10))


@sound("ship_jump.mp3")
def jump():
    """The ship heaves itself out of the water."""
    return mix(at(0, creak(0.3, (35, 80), HULL), -4), at(0, whoosh(0.65, (300, 900, 2600), 0.9)),
               at(0.03, boing(98, 0.55, 2.2), -4), at(0.05, bubbles(0.5, 14), -9))


@sound("ship_crash.mp3")
def crash():
    """Planks meet rock, splinter, and clatter down."""
    planks = [at(moment, knock(pitch), level) for moment, pitch, level in
              ((0.07, 240, -4), (0.19, 330, -6), (0.34, 190, -7), (0.46, 410, -11), (0.61, 280, -13))]
    return reverb(dispersed(mix(
        at(0, thud(70, 0.5)), at(0, knock(120, 0.45)), at(0.01, struck(grains(0.8, [1500, 250, 40], 500, 4500)), -1),
        *planks, at(0.25, creak(0.7, (70, 40, 18), HULL), -7), at(0.3, splash(1.2), -10),
    )))


@sound("bomb_collect.mp3")
def collect_bomb():
    """An iron ball hops aboard."""
    return reverb(mix(at(0, pop(330), -2), at(0.02, clink(620, 0.25), -5), at(0.02, riff(MARIMBA, "g4 c5 g5:2", 60))))


@sound("bomb_shoot.mp3")
def shoot_bomb():
    """The cannon's "foomp", and the ball whistling away."""
    return reverb(mix(at(0, explosion(0.5, 90)), at(0, pop(170), -3),
                      at(0.1, slide_whistle(0.5, (1900, 1650, 1100)), -9)), 0.7)


@sound("rock_explode.mp3")
def rock_explodes():
    """A boom, a hail of pebbles, and plops."""
    pebbles = [at(0.2 + 0.09 * number, knock(pitch, 0.07), -9 - number) for number, pitch in
               enumerate((700, 1100, 520, 900, 1350, 640, 1000))]
    return reverb(mix(at(0, explosion(1.5, 55)), *pebbles, at(0.7, splash(0.4), -14), at(0.92, splash(0.5), -16)), 0.9)


add_lines("dufus_throws_", DUFUS.but(edge=0.6, rasp=0.25),
          "hi:200:3,6 ya:330:10,8,2", "M:160:1,4 hUp:240:9,11", "hiv:260:4,7 _:30 ho:320:9,7,1")
