"""The crowd of pirates who cheer on the gold cave's high ledge: two rows of them, each with a wave of their own.

The cave draws the crowd at 5/3 of its size, faded, so the figures are simple and bold: a hat, a face, a coat and two
arms that swing up. The front row's feet are 138 down the frame, the back row's 124.
"""

from drawkit import *

SIZE = (660, 150)
_LINE = 3
LEATHER = tone("#6b4430", "#4a2e20", "#96684a")
_SKINS = (SKIN, tone("#d9a27a", "#b97c57", "#f2c7a3"), tone("#a8704e", "#845036", "#cf9a74"))
_HATS = ("tricorn", "bandana", "tricorn", "bandana", "bald", "tricorn")
_COATS = (RED, NAVY, tone("#3f9a5a", "#2a6f41"), tone("#8a52c0", "#5f3590"), RED, tone("#e08a2a", "#b0621a"))
# x, feet, height, kind, phase of the wave, what the raised hand holds
_CREW = [(95, 124, 92, 1, 0.1, None), (210, 124, 96, 2, 0.55, "hat"), (330, 124, 90, 3, 0.3, None),
         (450, 124, 94, 4, 0.8, "cutlass"), (568, 124, 92, 5, 0.45, None),
         (44, 138, 100, 0, 0.0, None), (150, 138, 104, 3, 0.7, "coin"), (264, 138, 98, 5, 0.25, None),
         (388, 138, 106, 0, 0.6, "cutlass"), (508, 138, 100, 2, 0.9, "coin"), (616, 138, 98, 1, 0.35, None)]


def _arm(c, shoulder, angle, length, coat, skin, holds):
    elbow = polar(*shoulder, length * 0.5, angle + 12)
    hand = polar(*elbow, length * 0.5, angle - 8)
    c.solid(taper([shoulder, elbow, hand], 12, 10, 9), coat, outline=_LINE, depth=3)
    if holds == "cutlass":
        tip = polar(*hand, 38, angle - 20)
        c.solid(taper([hand, tip], 6, 5, 1), STEEL, outline=2.5, depth=1.5, highlight=0.6)
    elif holds == "hat":
        c.solid(path(f"M{hand[0] - 14} {hand[1] - 2}Q{hand[0]} {hand[1] - 20} {hand[0] + 14} {hand[1] - 2}Z"), NAVY,
                outline=2.5, depth=2)
    elif holds == "coin":
        c.solid(circle(hand[0] + 6, hand[1] - 8, 7), GOLD, outline=2.5, depth=2, highlight=0.8)
    c.solid(circle(*hand, 6), skin, outline=_LINE, depth=2)


def _pirate(c, x, feet, height, kind, cheer, hop):
    """A pirate standing on (x, feet). `cheer` from 0 (arms down) to 1 (both up), `hop` lifts the whole figure."""
    chance = seeded("pirate", x, feet)
    skin = _SKINS[(kind + x // 7) % 3]
    coat, hat = _COATS[kind], _HATS[kind]
    y = feet - hop
    head_r = height * 0.19
    neck = y - height * 0.6
    head = (x, neck - head_r * 0.85)
    c.shadow(x, feet, 20, 5, alpha=0.3)
    for side in (-1, 1):  # legs
        c.solid(capsule((x + side * 8, y - height * 0.28), (x + side * 10, y - 4), 6), NAVY.shade, outline=_LINE,
                depth=2)
        c.solid(ellipse(x + side * 12, y - 4, 9, 5), DARK_WOOD, outline=_LINE, depth=2)
    shoulders = [(x - 15, neck + 6), (x + 15, neck + 6)]
    body = blob([(x - 17, neck + 2), (x + 17, neck + 2), (x + 20, y - height * 0.2), (x, y - height * 0.16),
                 (x - 20, y - height * 0.2)])
    # Arms swing between hanging down and flung up, each a little differently.
    down, up = (100, 80), (235 + chance.uniform(0, 20), -55 - chance.uniform(0, 20))
    angles = [lerp(down[0], up[0], cheer), lerp(down[1], up[1], min(1, cheer * 1.1))]
    holds = _CREW_HOLD.get((x, feet))
    _arm(c, shoulders[0], angles[0], height * 0.42, coat, skin, None)
    with c.inside(body, coat, outline=_LINE, depth=6):
        c.fill(rect(x - 20, y - height * 0.32, 40, 6), LEATHER)
        c.fill(rect(x - 4, y - height * 0.33, 8, 8), GOLD)
        if kind in (1, 4):  # a striped shirt under the coat
            for row in range(3):
                c.fill(rect(x - 6, neck + 6 + row * 8, 12, 4), CREAM)
    c.solid(circle(*head, head_r), skin, outline=_LINE, depth=head_r * 0.3)
    ex, ey = head[0] + head_r * 0.2, head[1] - head_r * 0.05
    for side in (-1, 1):
        c.fill(ellipse(ex + side * head_r * 0.35, ey, head_r * 0.14, head_r * 0.2), INK)
    mouth = f"M{ex - head_r * 0.38} {ey + head_r * 0.32}Q{ex} {ey + head_r * (0.5 + cheer * 0.5)} " \
            f"{ex + head_r * 0.38} {ey + head_r * 0.32}Z"
    c.solid(path(mouth), "#8a2b2b", outline=2, depth=0)
    if kind in (0, 3):  # a beard
        c.solid(path(f"M{head[0] - head_r * 0.8} {head[1] + head_r * 0.3}Q{head[0]} {head[1] + head_r * 1.7} "
                     f"{head[0] + head_r * 0.9} {head[1] + head_r * 0.3}Q{ex} {ey + head_r * 0.8} "
                     f"{head[0] - head_r * 0.8} {head[1] + head_r * 0.3}Z"),
                tone("#c2562a", "#8f3a1c") if kind == 0 else DARK_WOOD, outline=2.5, depth=3)
    top = head[1] - head_r
    if hat == "tricorn":
        c.solid(path(f"M{head[0] - head_r * 1.5} {top + head_r * 0.45}Q{head[0]} {top - head_r * 1.3} "
                     f"{head[0] + head_r * 1.5} {top + head_r * 0.45}Q{head[0]} {top} {head[0] - head_r * 1.5} "
                     f"{top + head_r * 0.45}Z"), NAVY, outline=_LINE, depth=4)
        c.fill(circle(head[0], top - head_r * 0.25, head_r * 0.22), CREAM)
    elif hat == "bandana":
        c.solid(path(f"M{head[0] - head_r * 1.02} {top + head_r * 0.7}Q{head[0]} {top - head_r * 0.45} "
                     f"{head[0] + head_r * 1.02} {top + head_r * 0.7}Q{head[0]} {top + head_r * 0.35} "
                     f"{head[0] - head_r * 1.02} {top + head_r * 0.7}Z"), RED, outline=_LINE, depth=3)
        for dot in (-0.4, 0.3):
            c.fill(circle(head[0] + dot * head_r, top + head_r * 0.2, 2.2), CREAM)
    else:
        c.solid(circle(head[0] - head_r, head[1] + head_r * 0.2, 3.5), GOLD, outline=1.5, depth=0)
    _arm(c, shoulders[1], angles[1], height * 0.42, coat, skin, holds)


_CREW_HOLD = {(x, feet): holds for x, feet, _, _, _, holds in _CREW}


def _crowd(c, phase):
    for x, feet, height, kind, offset, _ in _CREW:
        if phase is None:
            _pirate(c, x, feet, height, kind, 0.05, 0)
            continue
        swing = 0.5 + 0.5 * wave(phase + offset)
        hop = max(0, wave(phase * 2 + offset)) * 7
        _pirate(c, x, feet, height, kind, 0.5 + 0.5 * swing, hop)


@series("cheer{0001..0012}")
def cheer(c, frame):
    """One pass of the cheer: every arm goes up and down once, every pirate hops twice."""
    _crowd(c, frame.phase)


@picture("crowd_rest")
def crowd_rest(c):
    """Arms down, waiting."""
    _crowd(c, None)
