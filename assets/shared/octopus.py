"""The octopus, who wants the crew's bombs only to play with."""

from drawkit import *
from drawkit.materials.faces import eye, smile

HIDE = tone("#ee7fc4", "#c4509e", "#ffc0e4")
SUCKER = tone("#ffe0ee", "#f0a8cc")
_HEAD = path("M0-600C170-600 272-490 266-350C262-240 196-190 200-110C204-50 250-10 270 40H0Z").symmetric()


def head(c, outline=7):
    """Rising from the water at the origin: 540 wide and 600 high."""
    with c.inside(_HEAD, HIDE, outline=outline, depth=44, highlight=0.55):
        for x, y, radius in ((96, -520, 30), (164, -466, 22), (110, -450, 14), (30, -552, 15), (206, -396, 13),
                             (-214, -330, 14), (-196, -376, 9)):
            c.fill(ellipse(x, y, radius * 1.15, radius), HIDE.shade, 0.6)
        for side in (-1, 1):
            c.fill(ellipse(side * 148, -176, 40, 26), "#ff5a8c", 0.6)
    for side in (-1, 1):
        eye(c, side * 80, -282, 68, 80, look=(-side * 0.25 - 0.2, 0.15), iris=TOPAZ.shade, outline=outline, pupil=0.56)
    for brow in ("M-140-384Q-96-426-44-398", "M44-384Q90-398 140-372"):
        c.fill(taper(brow, 10, 22, 12), darker(HIDE.shade, 0.3))
    smile(c, 0, -166, 176, opening=0.52, outline=outline)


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
