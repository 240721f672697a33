"""The application's icon."""

from drawkit import *
from shared.crew import captain


@picture("icon", (256, 256))
def icon(c):
    """The laughing captain before sun and sea."""
    tile = rect(4, 4, 248, 248, 52)
    with c.inside(tile, SKY, depth=0):
        c.glow(128, 130, 170, HORIZON)
        c.fill("M0 186Q32 202 64 186T128 186T192 186T256 186V256H0Z", SEA.shade)
        c.solid(ellipse(128, 268, 92, 62), captain.COAT, outline=4)
        with c.at(128, 146, scale=0.76):
            captain.front_head(c)
