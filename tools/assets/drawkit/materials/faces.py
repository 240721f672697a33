"""Friendly faces for creatures and props, and the crew's emblem."""

from .. import CREAM, INK, SKIN, WHITE, capsule, circle, ellipse, path, rect, taper, union


def eye(c, x, y, rx, ry=None, look=(0.2, 0), iris=None, lid=0, lid_colour=SKIN, outline=4, pupil=0.52):
    """A big eye. `look` runs from -1 to 1 on both axes; `lid` closes it from 0 to 1."""
    ry = ry or rx * 1.15
    with c.inside(ellipse(x, y, rx, ry), WHITE, "#dde6f2", outline=outline, depth=rx * 0.2) as white:
        radius = rx * pupil
        px, py = x + look[0] * (rx - radius), y + look[1] * (ry - radius)
        if iris:
            c.fill(ellipse(px, py, radius * 1.2, radius * 1.3), iris)
            radius *= 0.78
        c.fill(ellipse(px, py, radius, radius * 1.12), INK)
        c.fill(circle(px - radius * 0.34, py - radius * 0.42, radius * 0.36), WHITE)
        c.fill(circle(px + radius * 0.36, py + radius * 0.44, radius * 0.16), WHITE, 0.8)
        if lid:
            c.solid(white.scaled(1.8, 1).moved(0, 2 * ry * (lid - 1)), lid_colour, outline=outline * 0.8, depth=0)


def smile(c, x, y, width, opening=0, outline=4):
    """A smile whose corners lie level with y. `opening` is its depth as a share of its width."""
    half = width / 2
    with c.at(x, y):
        if not opening:
            c.fill(taper(f"M{-half} 0Q0 {half} {half} 0", outline * 0.7, outline * 1.3, outline * 0.7), INK)
            return
        depth = width * opening
        mouth = path(f"M{-half} 0Q0 {half * 0.25} {half} 0C{half * 0.8} {depth * 1.33} {-half * 0.8} {depth * 1.33} "
                     f"{-half} 0Z").rounded(width * 0.04)
        with c.inside(mouth, "#7a1f2b", outline=outline, depth=0):
            c.fill(ellipse(0, depth, half * 0.55, depth * 0.42), "#f47d86")
            c.fill(ellipse(0, 0, half * 0.9, depth * 0.3), WHITE)


def jolly_roger(x, y, size):
    """The shape of a cheerful skull and crossbones, `size` wide, to fill or to warp."""
    bone = union(capsule((-44, 0), (44, 0), 5), (circle(u, v, 6.5) for u in (-47, 47) for v in (-5, 5)))
    head = (ellipse(0, -12, 27, 24) | rect(-15, 0, 30, 23, 7)).rounded(1, 4)
    holes = union(ellipse(-11, -10, 7.5, 8.5), ellipse(11, -10, 7.5, 8.5), path("M0 -1L4 6H-4Z").rounded(1.2),
                  taper("M-10 11Q0 19 10 11", 2, 3.2, 2))
    glints = circle(-13, -13, 2.4) | circle(9, -13, 2.4)
    crossed = (bone.rotated(32) | bone.rotated(-32)).moved(0, 4) - head.grown(3)
    return union(crossed, head - holes, glints).scaled(size / 98, about=(0, 0)).moved(x, y)


def skull_and_crossbones(c, x, y, size, colour=CREAM):
    c.solid(jolly_roger(x, y, size), colour, outline=0, depth=size * 0.018)
