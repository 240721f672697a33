"""The particles of the jungle: fireflies in the undergrowth, and the fish that the natives fling about as they run."""

from drawkit import *

_FISH = Tone("#58b8f0", "#3585cf", "#d9f3ff")  # the natives' fish, as they hold it
_FIN = Tone("#ffb347", "#ee8530", "#ffdb94")


@picture("firefly", (64, 64))
def firefly(c):
    """A soft halo round a bright heart. White, for the emitter to tint."""
    c.glow(*c.centre, 30, WHITE, 0.55)
    c.glow(*c.centre, 13, WHITE, 1)
    c.fill(circle(*c.centre, 4.5), WHITE)


@picture("fish", (96, 96))
def flung_fish(c):
    """A little fish seen from the side, nose to the right, mouth open in surprise."""
    with c.at(48, 48, rotate=-12):
        tail = blob([(-22, 0), (-40, -17, "corner"), (-35, 0), (-40, 17, "corner")])
        c.solid(tail, _FIN, outline=3.5)
        c.solid("M-6-13C2-24 14-22 20-15L14-12Z", _FIN, outline=3)
        body = ellipse(2, 0, 27, 15)
        with c.inside(body, _FISH, outline=4, depth=5):
            c.fill(ellipse(4, 7, 22, 7), _FISH.light, 0.8)
            c.stroke(arc(-6, 0, 13, -70, 70), _FISH.shade, 2.5)
        c.solid(circle(16, -4, 5), CLOUD, outline=2.5, depth=0)
        c.fill(circle(17, -4, 2.4), INK)
        c.solid(ellipse(28, 3, 3.5, 4.5), RED, outline=2.5, depth=0)
