"""The door maze: the volcano's rumble that shakes the cave, and the granny's cheers inside the doors."""

import numpy as np

from soundkit import chance
from soundkit.cast import GRANNY
from soundkit.dsp import at, band, faded, mix, noise, panned, reverb, samples, shaped, wander
from soundkit.effects import grains, knock, thud
from soundkit.output import add_sound, sound
from soundkit.voice import say


def pebbles(seconds, count):
    """Little stones tumbling down the cave walls, left and right."""
    return mix(*(at(chance.uniform(0, seconds), panned(knock(chance.uniform(700, 1500), 0.06),
                                                       chance.uniform(-0.8, 0.8)), chance.uniform(-14, -6))
                 for _ in range(count)))


@sound("quake1.mp3")
def quake():
    """The volcano rolls over in its sleep: a deep rumble swells and dies, the walls rattle and pebbles patter down."""
    seconds = 3.6
    body = band(noise(seconds), 30, 220) * (1 + 0.6 * wander(samples(seconds), 9))
    return faded(reverb(mix(
        at(0, shaped(body, [0.5, 1, 0.9, 0.8, 0.5, 0.25, 0.1])),
        at(0, thud(50, 0.9), -5),
        at(0.2, shaped(grains(3.0, 300, 400, 2600), [0.2, 1, 0.7, 0.4, 0.1]), -12),
        at(0.35, pebbles(2.6, 12)),
    ), 1.1, -12), 0.004, 0.5)


# Her cheers ring round the rock, since she is inside it.
VOICE = GRANNY.but(vibrato=0.9)
CHEERS = ("wu:300:4,8 hu:620:12,15,13,8", "hu:220:2,5 hu:260:7,9 hu:560:13,16,11", "yi:280:6,12 ha:520:14,13,7")
for number, words in enumerate(CHEERS, 1):
    add_sound(f"woohoo_{number}.mp3", lambda words=words: reverb(say(VOICE, words, 1000), 0.9, -10))
