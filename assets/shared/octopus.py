"""The octopus, who wants the crew's bombs only to play with: his hide, and an arm rising from the water. The whole
octopus, as his level puts him together, is in `octopus_figure`."""

from drawkit import *

HIDE = tone("#ee7fc4", "#c4509e", "#ffc0e4")
SUCKER = tone("#ffe0ee", "#f0a8cc")


def arm(c, spine, width, side=1, outline=7):
    """From its root to its tip along `spine`, with suckers on its right side or, with `side` -1, on its left."""
    spine = spline(spine) if isinstance(spine, list) else path(spine)
    tip = width * 0.16
    places = [(*spine.at(step / 40), lerp(width, tip, step / 40)) for step in range(41)]
    with c.inside(taper(spine, width, (width + tip) / 2, tip), HIDE, outline=outline, depth=width * 0.14):
        underside = [polar(x, y, girth * 0.42, heading + side * 90) for x, y, heading, girth in places]
        c.fill(taper(underside, width * 0.56, tip * 0.56), HIDE.light)
    along = 0.04
    while along < 0.93:
        (x, y, heading), girth = spine.at(along), lerp(width, tip, along)
        cup = ellipse(*polar(x, y, girth * 0.38, heading + side * 90), girth * 0.21, girth * 0.16, heading)
        c.solid(cup, SUCKER, outline=outline * 0.5, depth=0)
        c.fill(cup.scaled(0.45), HIDE.shade)
        along += girth * 0.6 / spine.length
