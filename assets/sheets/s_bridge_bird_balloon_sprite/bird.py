"""The big-beaked bird that flies at the balloons, and the fright it gets when one pops in its face.

It flies to the left. The level feels for the balloon with a box 80 picture units wide and high whose middle lies at
(37.5, 272.5) in the flying frames, so the tip of the beak is drawn there."""

import math

from drawkit import *
from drawkit.materials.faces import eye

FEATHERS = tone("#33b4c8", "#1f7f9e", "#8ae3e6")
WING = tone("#2a95bd", "#1d6490", "#74cfe6")
BELLY = tone("#fff3d6", "#f0d2a8", WHITE)
BEAK = tone("#ffb42e", "#f0731f", "#ffe37a")
BEAK_TIP = tone("#ff6a4a", "#d9412f", "#ffa68a")
CHEEK = "#ff8fa0"
TIP = (24, 274)  # the point of the beak, inside the level's feeler box
BODY_X = 20  # the body's middle lies this far right of the picture's middle in every frame


def _wing(c, angle, colours, scale=1):
    """A wing about its shoulder at the origin, spread up at a negative angle and down at a positive one."""
    with c.at(rotate=angle, scale=scale):
        outline = blob([(0, 16, "corner"), (-18, -8), (-4, -60), (22, -112), (52, -150, "corner"), (62, -132),
                        (80, -140, "corner"), (84, -116), (102, -118, "corner"), (100, -94), (116, -90, "corner"),
                        (106, -66), (116, -54, "corner"), (94, -34), (72, -8), (40, 16)])
        with c.inside(outline, colours, rim=0.6, depth=12):
            for k in range(4):
                x = 44 + 14 * k
                c.fill(taper([(x - 20, -8 - 10 * k), (x + 8, -60 - 18 * k)], 4, 1), colours.light, 0.6)
            c.fill(blob([(-10, 0), (20, -40), (50, -50), (50, -20), (20, 10)]), colours.light, 0.35)


def _body(c, squint=0, open_beak=0, ruffle=0, look=(-0.35, 0.05), brow=0, eye_size=1):
    """The head, body and tail, with the beak's tip at TIP."""
    cx = 200 + BODY_X
    # The tail, fanned.
    tail = blob([(cx + 60, 262), (cx + 150, 232), (cx + 168, 250, "corner"), (cx + 150, 268), (cx + 172, 286, "corner"),
                 (cx + 148, 300), (cx + 160, 318, "corner"), (cx + 120, 314), (cx + 60, 300)])
    c.solid(tail, WING, rim=0.5)
    body = blob([(cx - 95, 250), (cx - 40, 212), (cx + 40, 218), (cx + 92, 262), (cx + 60, 312), (cx - 10, 330),
                 (cx - 80, 306)])
    if ruffle:  # feathers on end: the body puffs up a little
        body = body.scaled(1.06, 1.08)
    head = circle(cx - 88, 238, 58)
    with c.outlined():
        c.solid(body | head, FEATHERS, depth=18, rim=0.6)
    with c.clip(body | head):
        c.fill(ellipse(cx - 60, 300, 70, 40, -14), BELLY.base)
        c.fill(ellipse(cx - 54, 310, 62, 24, -14), BELLY.shade, 0.6)
        c.fill(ellipse(cx - 100, 262, 34, 26), BELLY.base)
    c.fill(ellipse(cx - 110, 268, 12, 8), CHEEK, 0.7)
    # The beak: a long, friendly bill, the upper half over the lower.
    base_x = cx - 128
    lower = blob([(base_x + 8, 262), (TIP[0] + 26, 278 + open_beak * 0.5), (TIP[0] + 4, TIP[1] + 4 + open_beak),
                  (base_x - 10, 290 + open_beak * 0.6), (base_x + 10, 286)])
    upper = blob([(base_x + 14, 226), (base_x - 40, 238), (TIP[0] + 20, 258), (TIP[0], TIP[1], "corner"),
                  (TIP[0] + 30, 272), (base_x - 20, 274), (base_x + 12, 276)])
    with c.at(0, 0):
        c.solid(lower, BEAK.shade, darker(BEAK.shade, 0.2), depth=5)
        with c.inside(upper, BEAK, rim=0.7, depth=8):
            c.fill(ellipse(TIP[0] + 6, TIP[1] - 6, 26, 20), BEAK_TIP.base)
            c.fill(taper([(base_x - 8, 240), (TIP[0] + 40, 258)], 1, 5, 1), BEAK.light, 0.8)
        c.fill(circle(base_x - 24, 250, 3.5), darker(BEAK.shade, 0.4))
    eye(c, cx - 82, 220, 22 * eye_size, 25 * eye_size, look=look, lid=squint, lid_colour=FEATHERS.base, outline=4.5)
    if brow:
        c.fill(taper([(cx - 106, 190 - brow * 6), (cx - 82, 184 - brow * 12), (cx - 60, 192)], 3, 7, 3), INK)
    # A crest of three feathers.
    for k, (dx, length) in enumerate(((-70, 44), (-56, 50), (-42, 40))):
        tip = polar(cx + dx, 186, length, -120 + 20 * k - ruffle * 6)
        c.solid(taper([(cx + dx, 190), lerp((cx + dx, 190), tip, 0.5), tip], 12, 9, 2), WING, outline=4)


def _feet(c):
    cx = 200 + BODY_X
    for dx in (-6, 14):
        c.solid(taper([(cx + dx, 320), (cx + dx + 18, 344), (cx + dx + 34, 346)], 9, 7, 5), BEAK.shade, outline=4)


def flying(c, phase):
    """One beat of the wings over `phase` 0 to 1: the far wing behind, the near one in front."""
    beat = math.cos(math.tau * phase)  # 1 with the wings high
    angle = lerp(105, -40, (beat + 1) / 2)
    bob = 10 * math.sin(math.tau * phase)
    with c.at(0, bob):
        with c.at(206 + BODY_X, 232):
            _wing(c, angle - 18, tone(darker(WING.base, 0.15), darker(WING.shade, 0.15), WING.light), 0.74)
        _feet(c)
        _body(c)
        with c.at(240 + BODY_X, 240):
            _wing(c, angle, WING, 0.86)


@series("bird{0001..0009}", (400, 500))
def bird(c, frame):
    """A wing beat in nine frames that loops."""
    with c.at(0, 0):
        flying(c, frame.phase)


def _loose_feather(c, x, y, angle, size):
    with c.at(x, y, rotate=angle, scale=size):
        c.solid(blob([(0, -30, "corner"), (10, -10), (8, 20), (0, 30, "corner"), (-8, 20), (-10, -10)]), FEATHERS,
                outline=4 / size, depth=4)
        c.stroke(line((0, -28), (0, 28)), FEATHERS.shade, 2.5 / size)


@series("bird_shocked{0002..0015}", (450, 500))
def bird_shocked(c, frame):
    """The bird jumps in the air, wings flung up and feathers on end, squawks, then gathers itself."""
    t = frame.progress
    jolt = math.sin(math.pi * min(1, t * 1.6))
    shake = 8 * math.sin(t * math.pi * 9) * (1 - t)
    with c.at(25 + shake, -26 * jolt):
        with c.at(214 + BODY_X, 232):
            _wing(c, -5 - 25 * jolt, tone(darker(WING.base, 0.15), darker(WING.shade, 0.15), WING.light), 0.86)
        _feet(c)
        _body(c, open_beak=26 * jolt, ruffle=1 + frame.index % 3 if jolt > 0.3 else 0,
              look=(0.1 * math.sin(t * 20), -0.2), brow=jolt, eye_size=1 + 0.25 * jolt)
        with c.at(250 + BODY_X, 240):
            _wing(c, 10 - 35 * jolt, WING)
    chance = seeded("feathers")
    for k in range(5):
        start = (280 + chance.uniform(-30, 30), 262 + chance.uniform(-20, 20))
        heading, spin = chance.uniform(-160, -20), chance.uniform(-200, 200)
        reach = 130 + 150 * t
        x, y = polar(*start, reach, heading)
        if t > 0.05:
            _loose_feather(c, x, y + 120 * t * t, spin * t + heading, 0.6 + 0.2 * chance.random())
    if t < 0.5:
        for k in range(6):
            x0, y0 = polar(225, 250, 150 + 60 * t, -150 + 24 * k)
            x1, y1 = polar(225, 250, 190 + 90 * t, -150 + 24 * k)
            c.fill(taper(line((x0, y0), (x1, y1)), 7, 2), WHITE, 1 - 2 * t)
            c.stroke(line((x0, y0), (x1, y1)), INK, 3, (1 - 2 * t) * 0.5)
