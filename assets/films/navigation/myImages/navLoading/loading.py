"""The film on the loading board. A film is opaque, so it brings its own frame."""

from drawkit import *
from drawkit.materials.weather import cloud
from shared.toy_ship import toy_ship

_SECONDS, _ROCKS = 4, 3


def _swell(c, y, phase, colour):
    crest = [(x, y + 3 * wave(x / 52 + phase)) for x in range(0, 164, 4)]
    c.fill(polygon([*crest, (160, 160), (0, 160)]), colour)
    c.stroke(line(*crest), WHITE, 2.5)


@film("loading.mp4", (160, 160), _SECONDS)
def loading(c, seconds):
    """The little ship rides the swell. Its last frame leads on to its first."""
    phase = seconds / _SECONDS
    c.fill(c.box, vertical(0, 130, SKY, HORIZON))
    for lap in (0, 1):
        cloud(c, 160 * (lap - phase) + 40, 52, 60)
    _swell(c, 116, phase * 2, SEA.shade)
    with c.at(78, 124 + 2 * wave(phase * _ROCKS + 0.25), rotate=7 * wave(phase * _ROCKS)):
        toy_ship(c)
    _swell(c, 127, phase * 4, SEA)
    c.fill(c.box - rect(9, 9, 142, 142, 18), DARK_WOOD)
    c.stroke(rect(9, 9, 142, 142, 18), INK, 9)
    c.stroke(rect(9, 9, 142, 142, 18), GOLD, 5)
