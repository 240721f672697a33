"""The anchor and the bucket's rope."""

import numpy as np

from soundkit.dsp import at, follow, mix, reverb, shaped
from soundkit.effects import bubbles, chain, creak, grind, splash, thud, whoosh
from soundkit.output import sound


@sound("chain_down.mp3", lufs=-18)  # softer: three seconds of chain at full level would bury the song
def chain_down():
    """The chain runs out slowly, races, and slows again, as it does on the screen."""
    moments = np.cumsum(follow([0.2, 0.09, 0.04, 0.04, 0.08, 0.22], 30)) - 0.2
    windlass = shaped(grind(moments[-1], 130), [0.2, 0.7, 1, 0.5, 0.1])
    return reverb(mix(at(0, chain(moments, 950)), at(0, windlass, -9), at(moments[-1] + 0.15, chain([0], 520), -3)))


@sound("anchor.mp3")
def anchor_splash():
    """A great splash, and bubbles from deeper and deeper."""
    return mix(at(0, splash(2.1)), at(0, thud(70, 0.4), -5), at(0.5, bubbles(1.2, 26, 260, 900), -7),
               at(1.2, bubbles(0.9, 12, 170, 480), -12))


@sound("pull_rope.mp3", lufs=-18)  # softer: it runs on for a second and a half, longer than a hit
def pull_rope():
    """Two tugs, and then the rope runs through a squeaky block."""
    rope = (300, 640, 1100, 1750)
    squeaks = [at(0.75 + 0.15 * number, creak(0.12, (600, 850), (1400, 2300), 7), -6 - number) for number in range(4)]
    return reverb(mix(at(0, creak(0.28, (35, 85), rope)), at(0.36, creak(0.32, (45, 120), rope)), *squeaks,
                      at(0.7, whoosh(0.7, (700, 1500, 2100)), -8)))
