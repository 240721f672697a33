"""The nine segments of an octopus leg, from the thick root under the body to the curled tip.

Each segment is a soft, round-ended piece whose caps sit on its two joints as far as its picture allows, and which runs
on into the corner of its picture where a cap cannot reach, so that the next piece, drawn over it, meets it at every
bend. The suckers run along the inside of the curl.
"""

import math

from drawkit import *
from shared.octopus import HIDE, SUCKER
from shared.octopus_rig import ART_SCALE, JOINTS, SEGMENT_SIZES

# Half the leg's thickness at the root's end, at each joint from the root outward, and at the tip, in pixels.
GIRTH = (36, 31, 28, 25, 22, 17, 14, 12, 10, 7)
OUTLINE = 5


def _joints(segment):
    """The picture's inner and outer joint, in pixels from its centre; the root has no inner one, the tip no outer."""
    inner = JOINTS[segment - 1][1] if segment else None
    outer = JOINTS[segment][0] if segment < 8 else None
    return [point and (point[0] * ART_SCALE, point[1] * ART_SCALE) for point in (inner, outer)]


def _inside(pivot, radius, size, margin=OUTLINE / 2 + 0.5):
    """A round end of `radius` (or less, where the picture is too small), as near its pivot as the picture allows
    with `margin` to spare at its edges."""
    half_w, half_h = size[0] / 2 - margin, size[1] / 2 - margin
    radius = min(radius, half_w, half_h)
    return (min(max(pivot[0], -half_w + radius), half_w - radius),
            min(max(pivot[1], -half_h + radius), half_h - radius), radius)


def ends(segment):
    """The two caps (x, y, radius) of a segment's piece, from its centre."""
    width, height = SEGMENT_SIZES[segment]
    inner, outer = _joints(segment)
    if inner is None:  # the root's far end hides under the body: it fills the picture's left end
        inner = (-width / 2 + GIRTH[0], outer[1] * 0.4)
    if outer is None:  # the tip curls down and in
        outer = (-inner[0] * 0.6, height / 2 - GIRTH[9])
    size = (width, height)
    return _inside(inner, GIRTH[segment], size), _inside(outer, GIRTH[segment + 1], size), inner, outer


def tip(c):
    """The last segment: the leg narrows and rolls up into a little hook."""
    width, height = SEGMENT_SIZES[8]
    with c.at(width / 2, height / 2):
        hook = taper(spline([(1, -21), (11, -6), (6, 11), (-6, 19), (-16, 12), (-17, 4)]), 23, 19, 14, 10, 7, 5)
        with c.inside(hook, HIDE, outline=OUTLINE, depth=6, rim=0.3):
            c.fill(taper(spline([(-4, -8), (-2, 6), (-8, 10), (-11, 6)]), 7, 5, 3), HIDE.light)
        for x, y, size in ((-1, -4, 4), (-5, 9, 3)):
            cup = ellipse(x, y, size, size * 0.7, 60)
            c.solid(cup, SUCKER, outline=OUTLINE * 0.55, depth=0)
            c.fill(cup.scaled(0.45), HIDE.shade)


def piece(c, segment):
    if segment == 8:
        return tip(c)
    width, height = SEGMENT_SIZES[segment]
    (ax, ay, ar), (bx, by, br), inner, outer = ends(segment)
    heading = math.degrees(math.atan2(by - ay, bx - ax))
    with c.at(width / 2, height / 2):
        # Where a round end cannot reach its joint, the piece runs on into the corner, so that it meets the next. The
        # outline is cut there, under the neighbour.
        knuckles = [circle(*_inside(pivot, 9, (width, height), margin=-1)) for pivot in (inner, outer)]
        body = union(capsule((ax, ay), (bx, by), ar, br), *knuckles).hull()
        with c.inside(body, HIDE, outline=0, depth=min(ar, br) * 0.45, rim=0.3):
            under = capsule(polar(ax, ay, ar * 0.72, heading + 90), polar(bx, by, br * 0.72, heading + 90),
                            ar * 0.5, br * 0.5)
            c.fill(under, HIDE.light)
            # One long light along the upper side, from cap to cap, so that the lights of the segments join up.
            shine = line(polar(ax, ay, ar * 0.55, heading - 90), polar(bx, by, br * 0.55, heading - 90))
            c.stroke(shine, WHITE, max(2.5, min(ar, br) * 0.22), alpha=0.45)
        # The inner end lies over the segment before: no line across the leg there, only along its sides.
        seam = circle(*inner, ar * 0.8) if segment else rect(0, 0, 0, 0)
        with c.clip(rect(-width, -height, width * 2, height * 2) - seam):
            c.stroke(body, width=OUTLINE)
        for share in (0.3, 0.72) if segment < 3 else (0.5,):
            x, y = lerp(ax, bx, share), lerp(ay, by, share)
            girth = lerp(ar, br, share)
            cup = ellipse(*polar(x, y, girth * 0.62, heading + 90), girth * 0.3, girth * 0.2, heading)
            c.solid(cup, SUCKER, outline=OUTLINE * 0.55, depth=0)
            c.fill(cup.scaled(0.45), HIDE.shade)


for _segment in range(9):
    picture(f"leg_part{_segment + 1}", SEGMENT_SIZES[_segment])(lambda c, segment=_segment: piece(c, segment))
