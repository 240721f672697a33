"""The nine segments of an octopus leg, from the thick root under the body to the curled tip.

The leg is drawn whole, as it lies with every segment unturned: one fat tube that tapers from the root, bends down and
back at the elbow and ends in a little hook, with a pale belly and suckers on the inside of its curl. Each segment's
picture is a window onto that drawing, cut along its own stretch of the leg and filled out to its picture's edges, so
that the pictures, each drawn over the one before, join into the one tube, and the end of each covers the seam when the
leg bends. The outline runs only along the long sides.
"""

import math

from drawkit import *
from shared.octopus import HIDE, SUCKER
from shared.octopus_rig import ART_SCALE, JOINTS, SEGMENT_SIZES, chain

# Where the nine pictures lie in the leg as drawn, in pixels from the root's centre, and the joints between them.
CENTRES = [(x * ART_SCALE, y * ART_SCALE) for x, y in chain((0, 0), [0] * 9)]
BOXES = [(x - w / 2, y - h / 2, w, h) for (x, y), (w, h) in zip(CENTRES, SEGMENT_SIZES)]
PIVOTS = [(x + u * ART_SCALE, y + v * ART_SCALE) for (x, y), ((u, v), _) in zip(CENTRES, JOINTS)]

# The leg's middle line from the root's hidden end to the tip. It runs through the elbow's two joints; past the elbow,
# where the pictures overlap only at their corners, through the middle of each overlap, and ends in the hook.
SPINE = [(-49, 0), (0, 1), (72, 4.5), (145, 6), (208, 9), (277, 12.5), PIVOTS[2], PIVOTS[3], (296, 129.3),
         (224.3, 160.8), (158.7, 191.3), (109, 220), (100, 234), (99, 248), (106, 255), (113, 250)]
# The leg's whole width with its outline: at the root's end, at each joint from the root outward, and at the tip.
# The corners past the elbow leave 21, 14, 14 and 25 pixels: the leg is as wide as they let it be.
WIDTHS = (66, 60, 53, 45, 33, 18.6, 14.4, 13.8, 12, 6.5)
OUTLINE = (5, 2)  # at the root and at the tip; the line thins with the leg
BELLY = "#ffcde6"
SUCKER_RIM = "#c9579f"

_LINE = spline(SPINE)


def _nearest_share(point, samples=2000):
    """Where along the spine, as a share of its length, it passes nearest the point."""
    return min((math.dist(_LINE.at(i / samples)[:2], point), i / samples) for i in range(samples + 1))[1]


SHARES = [0.0] + [_nearest_share(pivot) for pivot in PIVOTS] + [1.0]  # the root's end, the joints, the tip


def _width(fraction):
    """The width at a share of the spine's length: through WIDTHS, softened so that it tapers without a step."""
    def straight(f):
        f = min(1.0, max(0.0, f))
        for a, b, wa, wb in zip(SHARES, SHARES[1:], WIDTHS, WIDTHS[1:]):
            if f <= b:
                return lerp(wa, wb, (f - a) / (b - a))
        return WIDTHS[-1]
    return sum(straight(fraction + 0.01 * step) for step in range(-3, 4)) / 7


def _outline(fraction):
    return lerp(*OUTLINE, fraction)


def _places(start=0.0, end=1.0, step=1.5):
    """(x, y, heading, share) every `step` pixels along the spine between two shares of its length."""
    count = max(2, round((end - start) * _LINE.length / step))
    return [(*_LINE.at(f), f) for f in (start + (end - start) * i / count for i in range(count + 1))]


def tube(width, start=0.0, end=1.0):
    """The leg's area between two shares of its length, `width(share)` wide, with round ends."""
    discs = [circle(x, y, max(width(f) / 2, 0.3)) for x, y, _, f in _places(start, end, 3)]
    return union((a | b).hull() for a, b in zip(discs, discs[1:]))


def ribbon(width, inset, start, end):
    """A band along the belly side of the leg, `width` wide and its middle `inset` from the spine, both as shares of
    the leg's width there."""
    outer, inner = [], []
    places = _places(start, end, 3)
    if start == 0:  # on round the root's end, which the tube cuts off
        x, y, heading, f = places[0]
        places.insert(0, (*polar(x, y, _width(0) / 2, heading + 180), heading, f))
    for x, y, heading, f in places:
        outer.append(polar(x, y, _width(f) * (inset + width / 2), heading + 90))
        inner.append(polar(x, y, _width(f) * (inset - width / 2), heading + 90))
    return polygon(outer + inner[::-1])


def whole_leg(c):
    """The leg as drawn, about the root's centre."""
    outside = tube(_width)
    inside = tube(lambda f: _width(f) - 2 * _outline(f))
    with c.inside(outside, HIDE, outline=0, depth=7, rim=0.25):
        c.fill(ribbon(0.42, 0.2, 0, 0.97), BELLY)
        # The light along the upper side of the reach out to the elbow.
        c.stroke(spline([polar(x, y, _width(f) * 0.22, heading - 90) for x, y, heading, f in _places(0.02, 0.6, 12)]),
                 WHITE, 5, alpha=0.5)
        suckers(c)
    c.fill(outside - inside, INK)


def suckers(c):
    """A row of cups along the belly, a little staggered, shrinking towards the tip."""
    along, count = 0.035, 0
    while _width(along) > 13:
        x, y, heading = _LINE.at(along)
        w = _width(along)
        size = max(w * 0.13, 1.8)
        cup = ellipse(*polar(x, y, w * (0.27 if count % 2 else 0.21), heading + 90), size * 1.2, size, heading)
        c.solid(cup, SUCKER, outline=max(1, size * 0.3), ink=SUCKER_RIM, depth=0)
        c.fill(cup.scaled(0.45), SUCKER.shade)
        along, count = along + size * 3 / _LINE.length, count + 1


def window(segment):
    """What of the whole leg the picture of `segment` shows: its stretch of the tube from joint to joint, with round
    ends on the joints, cut by the picture's edges. Turned against its neighbour, such an end still covers the joint,
    and no stub of it sticks out of the bend."""
    return tube(lambda f: _width(f) + 1, SHARES[segment], SHARES[segment + 1])


def piece(c, segment):
    left, top, width, height = BOXES[segment]
    with c.at(-left, -top):
        with c.clip(window(segment)):
            whole_leg(c)
    # The level places each segment by its whole picture: a speck of all but clear paint in two opposite corners
    # keeps the sheet from trimming its empty margins away.
    for x, y in ((0, 0), (width - 1, height - 1)):
        c.fill(rect(x, y, 1, 1), INK, 1 / 255)


for _segment in range(9):
    picture(f"leg_part{_segment + 1}", SEGMENT_SIZES[_segment])(lambda c, segment=_segment: piece(c, segment))
