"""Builders of effects. Each returns a mono signal at no particular level: layer them with dsp.at() and dsp.mix()."""

from .cartoon import boing, pop, raspberry, slide_whistle, sparkle
from .friction import creak, dig, grains, grind, rustle, whoosh
from .impacts import bell, chain, clink, coconut, coins, explosion, knock, modes, thud
from .steps import footstep, step_loop
from .water import bubble, bubbles, drips, splash

__all__ = [
    "bell", "boing", "bubble", "bubbles", "chain", "clink", "coconut", "coins", "creak", "dig", "drips", "explosion",
    "footstep", "grains", "grind", "knock", "modes", "pop", "raspberry", "rustle", "slide_whistle", "sparkle",
    "splash", "step_loop", "thud", "whoosh",
]
