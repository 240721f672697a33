"""The game's icon, as the desktop and the list of apps show it."""

from drawkit import *

from .crew import captain

SIZE = (256, 256)


def app_icon(c, corner_radius=52):
    """The laughing captain before sun and sea."""
    with c.inside(rect(4, 4, 248, 248, corner_radius), SKY, depth=0):
        c.glow(128, 130, 170, HORIZON)
        c.fill("M0 186Q32 202 64 186T128 186T192 186T256 186V256H0Z", SEA.shade)
        c.solid(ellipse(128, 268, 92, 62), captain.COAT, outline=4)
        with c.at(128, 146, scale=0.76):
            captain.front_head(c)
