"""The air just above the entrance's pictures, which a screen squarer than they are shows at its top and the opening
zoom shows above them: the deep blue of their top paling upward into the level's pale sky, so that the two meet
without an edge."""

from drawkit import *
from shared.volcano import OVERHEAD

# The colour of the sky that the level lays above the pictures (kEntranceSky).
HAZE = "#e9fdfe"
# As tall as the sky that a 5:4 screen shows above the pictures at rest, so that its top still shows the haze itself.
FADE = 100
# Below the fade, the pictures' top colour runs on under their first rows.
UNDER = 4


@picture("bridge_front_sky", (16, FADE + UNDER))
def sky(c):
    """Eased at both ends: no kink where it leaves the pictures' colour or where it reaches the haze."""
    stops = [(k / 20, mix(HAZE, OVERHEAD, ease(k / 20))) for k in range(21)]
    c.fill(rect(0, 0, 16, FADE + UNDER), OVERHEAD)
    c.fill(rect(0, 0, 16, FADE), vertical(0, FADE, *stops))
