"""The dufus heaves a barrel or a bucket up over his head and throws it at the octopus.

He is the dufus of the sea crew's sheet, posed from the rigs' parts at the same scale. The level shows this sprite at
his own scale, 15 right of and 5 above his plain sprite, so each frame puts him where the plain frame has him and the
first and last frames are his rest with and without the item. On the 21st frame the item has just left his hands: the
level sets the single-frame item flying from in front of his raised hands, and he follows through.
"""

import math

from drawkit import *
from sheets.s_sea_chars_sprite.dufus import _ARM, _FAR_SHOULDER, _NEAR_SHOULDER, REST, X
from sheets.s_sea_chars_sprite.posing import GROUND, OUTLINE, SCALE, reach
from shared.crew import dufus
from shared.crew.parts import limb

from . import households

PLAIN_SIZE, SHOWN_SCALE, PLACE = (108, 143), 1.26, (15, -5)


def _offset(axis):
    """Where the plain frame's pixel lands in this frame, the sprite's offset undone at the scale it is shown."""
    return 369 / 2 - PLAIN_SIZE[axis] / 2 - PLACE[axis] / SHOWN_SCALE


FOOT = (X + _offset(0), GROUND + _offset(1))
TORSO = (-30, -161)  # the torso's pivot above the feet, in the rigs' units
ITEM_SCALE = 1 / (SHOWN_SCALE * SCALE)  # the item's own pixels into the rigs' units, so that it flies at its size
PALM = 58  # from the wrist to the middle of the palm


def _polar(shoulder, angle, length):
    return polar(*shoulder, length, angle)


def _rest_arm(shoulder, wrist):
    dx, dy = wrist[0] - shoulder[0], wrist[1] - shoulder[1]
    return math.degrees(math.atan2(dy, dx)), math.hypot(dx, dy)


NEAR_REST = _rest_arm(_NEAR_SHOULDER, REST["near"])
FAR_REST = _rest_arm(_FAR_SHOULDER, REST["far"])

# Arms as (angle from the shoulder, length to the wrist), so that they swing on arcs. `turn` is the hand's rotation:
# 0 hangs, -90 points ahead, -180 up. `hold` keeps the item between the palms. `ease` shapes the way into a key.
KEYS = {
    1: {"near": (62, 292), "turn": -96, "far": None, "lean": 0, "nod": 0, "lift": 0, "squash": 1, "spin": 0,
        "hold": True, "face": "neutral", "ease": "both"},
    4: {"near": (72, 300), "turn": -102, "lean": 5, "nod": 4, "squash": 0.94, "spin": 4, "face": "surprised"},
    9: {"near": (-112, 300), "turn": -193, "lean": -10, "nod": -8, "squash": 1.03, "spin": -24, "face": "angry",
        "ease": "both"},
    12: {"near": (-124, 306), "turn": -202, "lean": -14, "nod": -10, "squash": 1.04, "spin": -36, "ease": "out"},
    20: {"near": (-36, 326), "turn": -126, "lean": 14, "nod": 6, "squash": 1.02, "spin": 30, "ease": "in"},
    21: {"near": (-30, 326), "turn": -122, "far": (-34, 316), "far_turn": -120, "lean": 16, "nod": 8, "lift": 7,
         "squash": 1.03, "hold": False, "face": "happy", "ease": "out"},
    23: {"near": (2, 322), "turn": -98, "far": (-2, 312), "far_turn": -96, "lean": 15, "nod": 6, "lift": 3,
         "squash": 0.99},
    25: {"near": (42, 318), "turn": -62, "far": (40, 310), "far_turn": -60, "lean": 8, "nod": 3, "lift": 0,
         "squash": 1},
    27: {"near": NEAR_REST, "turn": REST["near_turn"], "far": FAR_REST, "far_turn": REST["far_turn"], "lean": 0,
         "nod": 0, "lift": 0, "squash": 1, "face": "neutral", "ease": "both"},
}
# A bucket is lighter: he hardly crouches, leans back less and grins all the way.
BUCKET = {4: {"squash": 0.97, "lean": 3, "face": "happy"}, 9: {"lean": -7, "face": "happy"}, 12: {"lean": -9}}

_EASES = {"both": ease, "in": lambda t: t * t, "out": lambda t: 1 - (1 - t) ** 2}


def _keys(kind):
    filled, pose = {}, {}
    for number in sorted(KEYS):
        pose = {**pose, "ease": "both", **KEYS[number], **(BUCKET.get(number, {}) if kind == "bucket" else {})}
        filled[number] = pose
    return filled


def pose_at(kind, number):
    keys = _keys(kind)
    before = max(frame for frame in keys if frame <= number)
    after = min((frame for frame in keys if frame >= number), default=before)
    start, end = keys[before], keys[after]
    amount = 1 if after == before else _EASES[end["ease"]]((number - before) / (after - before))
    pose = {}
    for name in start.keys() | end.keys():
        first, last = start.get(name, end.get(name)), end.get(name, start.get(name))
        if isinstance(first, (bool, str)) or first is None or last is None:
            pose[name] = first if amount < 1 else last
        else:
            pose[name] = lerp(first, last, amount)
    return pose


def _hand_way(turn):
    return -math.sin(math.radians(turn)), math.cos(math.radians(turn))


def _grip(pose):
    """The near wrist and, while he holds it, the item's middle, in the torso's frame."""
    wrist = _polar(_NEAR_SHOULDER, *pose["near"])
    way = _hand_way(pose["turn"])
    return wrist, (wrist[0] + way[0] * PALM, wrist[1] + way[1] * PALM)


def item_place(kind, number):
    """The item's middle in this frame's pixels, or None once it has left his hands."""
    pose = pose_at(kind, number)
    if not pose["hold"]:
        return None
    x, y = _grip(pose)[1]
    turn = math.radians(pose["lean"])
    x, y = x * math.cos(turn) - y * math.sin(turn) + TORSO[0], x * math.sin(turn) + y * math.cos(turn) + TORSO[1]
    return FOOT[0] + x * SCALE, FOOT[1] - pose["lift"] * SCALE + y * SCALE * pose["squash"]


def _item(c, kind, pose, middle):
    with c.at(*middle, rotate=pose["spin"], scale=ITEM_SCALE):
        (households.barrel if kind == "barrel" else households.bucket)(c, outline=2.4)


def _figure(c, kind, pose):
    wrist, middle = _grip(pose)
    if pose["hold"]:
        way = _hand_way(pose["turn"])
        # The far hand grips the far side of the item, a little further round it.
        far_wrist, far_turn = (wrist[0] + way[1] * 30 + way[0] * 8, wrist[1] - way[0] * 30 + way[1] * 8), pose["turn"]
    else:
        far_wrist, far_turn = _polar(_FAR_SHOULDER, *pose["far"]), pose["far_turn"]
    behind = pose["hold"] and middle[1] < -470

    def arm(shoulder, target, turn, is_near):
        root, middle_ = reach(shoulder, target, *_ARM)
        limb(c, (root, middle_, turn - root - middle_), (shoulder, lambda c: dufus.upper_arm(c, tattoo=is_near)),
             ((-17.5, 207.5), dufus.forearm), ((10.5, 118), dufus.open_hand))

    for hip, is_far in (((30, -143), True), ((-47, -135), False)):
        limb(c, (0, 0, pose["lift"] * 0.6), (hip, dufus.thigh), ((0, 38.5), dufus.shin), ((-1.4, 71.5), dufus.shoe),
             is_far=is_far)
    with c.at(*TORSO, rotate=pose["lean"]):
        if behind:
            _item(c, kind, pose, middle)
        arm(_FAR_SHOULDER, far_wrist, far_turn, False)
        dufus.side_torso(c)
        with c.at(97, -333, rotate=pose["nod"]), c.at(6, -38):
            dufus.side_head(c, pose["face"])
            dufus.bandana(c)
        if pose["hold"] and not behind:
            _item(c, kind, pose, middle)
        arm(_NEAR_SHOULDER, wrist, pose["turn"], True)


def _swoosh(c, kind, number):
    """Two faint streaks behind the item as it whips over, and after it as it flies."""
    if not 18 <= number <= 22:
        return
    places = [item_place(kind, n) for n in range(max(14, number - 4), min(number, 20) + 1)]
    places = [place for place in places if place]
    if number >= 21:
        places.append((places[-1][0] + 14 * (number - 19), places[-1][1] - 5 * (number - 19)))
    if len(places) < 3:
        return
    fade = 1 - max(0, number - 20) * 0.3
    for shift, width in ((-9, 6), (9, 4)):
        streak = [(x, y + shift) for x, y in places]
        c.fill(taper(spline(streak), 0.5, width, 0.5), WHITE, 0.55 * fade)


def _sweat(c, kind, number, pose):
    """Drops of effort that fly off his brow while he hauls the barrel back over his head."""
    if kind != "barrel" or not 8 <= number <= 17:
        return
    turn = math.radians(pose["lean"])
    brow = (150, -470)  # at the front of his bandana, in the torso's frame
    for index, (angle, flight) in enumerate(((-60, 70), (-20, 90))):
        age = ((number - 8) / 3 + index * 0.5) % 1
        x, y = polar(*brow, 30 + flight * age, angle - age * 25)
        x, y = x * math.cos(turn) - y * math.sin(turn) + TORSO[0], x * math.sin(turn) + y * math.cos(turn) + TORSO[1]
        with c.at(x, y, rotate=angle + 90, scale=1.4 - age * 0.5):
            drop = path("M0-22C10-6 14 2 14 8C14 18 6 24 0 24C-6 24-14 18-14 8C-14 2-10-6 0-22Z")
            c.solid(drop, tone("#bfe9ff", "#7cc4ec", WHITE), outline=5, highlight=0.8)


def throw_frame(c, kind, number):
    pose = pose_at(kind, number)
    with c.at(*FOOT, scale=SCALE):
        c.shadow(0, -4, 200 + pose["lift"] * 2, 16, 0.3)
    _swoosh(c, kind, number)
    with c.at(FOOT[0], FOOT[1] - pose["lift"] * SCALE, scale=(SCALE, SCALE * pose["squash"])):
        with c.outlined(OUTLINE):
            _figure(c, kind, pose)
        _sweat(c, kind, number, pose)


@series("barrel{0001..0027}")
def throw_barrel(c, frame):
    throw_frame(c, "barrel", frame.index + 1)


@series("bucket{0001..0027}")
def throw_bucket(c, frame):
    throw_frame(c, "bucket", frame.index + 1)
