"""The octopus's four leg moves, written out as the frames that the level plays: `python3 -m shared.octopus_moves`
in assets/ writes code_reactions/oct_<id>.json.

A move is told as key poses: each leg starts from a pose given in full, and every stretch after it turns each segment by
a steady amount a frame, written to the whole degree, and slides the root by a steady amount. The other centres follow
from the joints, so a leg never comes apart, and every frame holds all nine segments of all eight legs.
"""

import json
import math
from pathlib import Path

from shared.octopus_rig import REST, chain, wrapped

FOLDER = Path(__file__).resolve().parents[1] / "code_reactions"

# Leg 1 starts each move in a pose of its own.
LEG1_START = {
    "neutral": ((410, 226, 0), (652, 237, 1), (871, 251, 1), (995, 297, 1), (969, 401, 1), (844, 467, 1),
                (727, 519, 0), (625, 571, 0), (571, 634, 1)),
    "attack": ((398, 282, 32), (598, 419, 33), (778, 546, 32), (864, 647, 26), (801, 738, 18), (662, 762, 21),
               (534, 769, 21), (421, 781, 21), (348, 822, 21)),
    "gets_hit_1": ((403, 271, 26), (621, 374, 21), (826, 447, 12), (944, 511, 1), (935, 626, -17), (849, 739, -30),
                   (775, 844, -32), (719, 943, -35), (711, 1025, -36)),
    "gets_hit_2": ((394, 290, 37), (568, 461, 48), (698, 639, 55), (741, 766, 46), (653, 838, 31), (511, 846, 21),
                   (383, 856, 19), (270, 873, 17), (201, 918, 16)),
}


def stretch(until, turns, slide=(0, 0)):
    """To frame `until`: each segment turns by `turns` degrees a frame, the root slides by `slide` units a frame."""
    return until, tuple(turns), tuple(slide)


def toward(until, aim, way, slide=(0, 0)):
    """To frame `until`: every segment turns steadily until the leg lies straight out at `aim` degrees, the three at
    the root the shorter way, the rest clockwise (`way` 1) or counter-clockwise (-1)."""
    return until, ("toward", aim, way), tuple(slide)


def straight(aim):
    """The rotations that lay the leg straight out at `aim` degrees: each segment's joints in one line."""
    return [aim - heading for heading in (8.4, 1.5, 4.0, 60.1, 137.9, 155.9, 155.8, 150.4, 93.5)]


# Neutral: a slow sway to and fro, about two seconds a cycle. Frames 1 to 7 are the middle of the outward stroke, at the
# full pace of `_SWAY` (degrees a frame for each segment, units a frame for the root); the pace then falls by steps to
# the turn and builds up again the other way, so that every frame is the rest pose carried along the same stroke, and
# the legs hang a moment at each end instead of bouncing off it. The inward stroke mirrors the outward one, so the loop
# comes home exactly: its last frame repeats frame 1, one steady step after the frame before it.
_SWAY = {
    1: ([1] * 9, (0, 0.5)),
    2: ([0, 0, -1, -2, -3, -3, -4, -4, -4], (0, -0.5)),
    3: ([1, 0, -1, -1, -2, -3, -3, -3, -3], (0.5, -1)),
    4: ([0, 1, 1, 2, 2, 3, 3, 3, 3], (0, 1)),
    5: ([0, 0, 0, 0, -1, -2, -3, -3, -3], (1, 1.5)),
    6: ([-1, -1, -2, -2, -3, -4, -5, -5, -5], (0.5, -1)),
    7: ([0, -1, -2, -3, -4, -5, -6, -6, -6], (0, 0)),
    8: ([-1, 1, 2, 3, 3, 2, 2, 2, 2], (2.5, 0)),
}
_FULL_PACE = 6  # frames 1 to 7
_EASE = ((3, 2 / 3), (3, 1 / 3), (3, 1 / 6))  # frames, and the share of the full pace, from the middle to a turn


def sway(turns, slide):
    """The stretches of one leg's loop: out at full pace, easing to the turn, back through the middle and on to the
    other turn, and home to frame 1."""
    out = [(_FULL_PACE, 1)] + list(_EASE)
    back = [(frames, -share) for frames, share in reversed(out)] + [(frames, -share) for frames, share in out[1:]]
    home = [(frames, share) for frames, share in reversed(_EASE)]
    stretches, frame = [], 1
    for frames, share in out + back + home:
        frame += frames
        stretches.append(stretch(frame, [turn * share for turn in turns], [move * share for move in slide]))
    return stretches


NEUTRAL = {leg: sway(turns, slide) for leg, (turns, slide) in _SWAY.items()}

# Attack: the legs fling out (frames 1 to 7), lash down over the ship (to 12), squeeze (to 17) and let go (to 24).
ATTACK = {
    1: [stretch(7, [3, 0, -4, -8, -12, -15, -15, -15, -15], (1, 0.5)), stretch(12, [6, 10, 14, 18, 22, 24, 24, 24, 24]),
        stretch(17, [1, 2, 3, 4, 4, 5, 5, 5, 5]), stretch(24, [-2, -3, -4, -5, -6, -6, -6, -6, -6])],
    2: [stretch(7, [2, -1, -3, -8, -13, -16, -16, -16, -16], (1, 1)), stretch(12, [6, 9, 13, 17, 21, 23, 23, 23, 23]),
        stretch(17, [1, 2, 3, 3, 4, 5, 5, 5, 5]), stretch(24, [-2, -3, -4, -5, -5, -6, -6, -6, -6])],
    3: [stretch(7, [0, -2, -5, -9, -13, -15, -15, -15, -15]), stretch(12, [5, 9, 12, 16, 20, 22, 24, 24, 24]),
        stretch(17, [1, 2, 2, 3, 4, 4, 5, 5, 5]), stretch(24, [-2, -3, -3, -4, -5, -5, -6, -6, -6])],
    4: [stretch(7, [-2.5, -2.5, -2, -2, -2, -2, -2, -1.5, -1], (0, -3.4)),
        stretch(12, [4, 6, 8, 11, 14, 16, 18, 18, 18], (0, 2)),
        stretch(17, [1, 1, 2, 2, 3, 3, 3, 3, 3]), stretch(24, [-1, -2, -3, -4, -4, -5, -5, -5, -5], (0, 0.4))],
    5: [stretch(7, [-1, -2, -2.5, -2.5, -3, -3, -3, -3, -3], (-1, -2.7)),
        stretch(12, [4, 6, 8, 10, 13, 15, 17, 17, 17], (1, 2)),
        stretch(17, [1, 1, 2, 2, 3, 3, 3, 3, 3]), stretch(24, [-1, -2, -2, -3, -4, -4, -5, -5, -5])],
    6: [stretch(7, [1, -1, -3, -8, -13, -15, -17, -17, -17], (1, 0)), stretch(12, [5, 8, 11, 15, 19, 21, 23, 23, 23]),
        stretch(17, [1, 2, 2, 3, 4, 4, 5, 5, 5]), stretch(24, [-2, -3, -3, -4, -5, -5, -6, -6, -6])],
    7: [stretch(7, [1, -1, -3, -8, -13, -15, -17, -17, -17], (1, 0)), stretch(12, [5, 8, 11, 15, 19, 21, 23, 23, 23]),
        stretch(17, [1, 2, 2, 3, 4, 4, 5, 5, 5]), stretch(24, [-2, -3, -3, -4, -5, -5, -6, -6, -6])],
    8: [stretch(7, [0, -3, -4, -10, -16, -17, -17, -17, -17], (1, 1)), stretch(12, [6, 9, 13, 17, 20, 22, 24, 24, 24]),
        stretch(17, [1, 2, 2, 3, 4, 4, 5, 5, 5]), stretch(24, [-2, -3, -3, -4, -5, -5, -6, -6, -6])],
}

# The first hit: the legs curl up tight as the body is struck (frames 1 to 7), the two lowest legs flick up over the
# body; a breath (to 10); then all eight fling out straight to the right (to 20). Leg 1 runs a frame ahead.
_CURL = [2, 6, 10, 13, 16, 21, 24, 26, 27]


def curl(shift, tip=None):
    """The tight curl, every segment turning `shift` degrees a frame more; the tip at `tip` a frame, if given, winds it
    past the half turn."""
    turns = [turn + shift for turn in _CURL]
    return turns[:-1] + [tip or turns[-1]]


# Leg 1's sixth segment turns 61.2 degrees a frame, which carries it across the half turn from -152 to 146 between
# frames 3 and 4.
_FLICK = {1: [-7, -12, -15, -32, -51, -61.2, -63, -65, -66], 8: [-3, -6, -16, -31, -52, -58, -73, -86, -87]}
GETS_HIT_1 = {
    1: [stretch(6, _FLICK[1], (-4, 2)), stretch(9, [1] * 9), toward(19, -10, 1, (3, 2)), stretch(20, [0] * 9)],
    2: [stretch(7, curl(-1, tip=30), (-4, 0)), stretch(10, [2] * 9), toward(20, 1, -1, (5, 0))],
    3: [stretch(7, curl(0, tip=34), (-4, 1)), stretch(10, [2] * 9), toward(20, 2, -1, (5, 0))],
    4: [stretch(7, [6, 8, 8, 8, 9, 14, 19, 29, 37], (-4, 2)), stretch(10, [2] * 9), toward(20, -2, -1, (5, 0))],
    5: [stretch(7, curl(3), (-4, 2)), stretch(10, [1] + [2] * 8), toward(20, 7, -1, (5.5, 0))],
    6: [stretch(7, curl(1, tip=34), (-4, 1)), stretch(10, [0] * 9), toward(20, 2, -1, (5, 0))],
    7: [stretch(7, curl(1, tip=30), (-4, 0)), stretch(10, [2] * 9), toward(20, 0, -1, (5, 0))],
    8: [stretch(7, _FLICK[8], (-4, -2)), stretch(10, [0] * 9), toward(20, -5, 1, (5, 1))],
}

# The second hit: the legs fling out (to frame 4), curl back in the other way (to 13) and lie still (to 15).
GETS_HIT_2 = {
    1: [stretch(3, [-2, -4, -6, -8, -10, -12, -14, -15, -16], (-6, -4)),
        stretch(12, [-2, -4, -7, -15, -25, -30, -36, -38, -40], (-2, -2)),
        stretch(14, [-1, -1, -2, -2, -3, -3, -3, -3, -3]),
        stretch(15, [0] * 9)],
    2: [stretch(4, [12, 3, -6, -15, -24, -30, -35, -38, -41], (-8, 0)),
        stretch(13, [4, 8, 12, 15, 18, 22, 26, 30, 33], (-2, 1)), stretch(15, [1] * 9)],
    3: [stretch(4, [-1, -7, -13, -20, -27, -34, -41, -46, -50], (-8, -2)),
        stretch(13, [8, 12, 16, 20, 24, 29, 34, 39, 42], (-2, 0)), stretch(15, [1] * 9)],
    4: [stretch(4, [-5, -12, -20, -28, -36, -44, -51, -54, -55], (-8, -4)),
        stretch(13, [6, 12, 18, 23, 28, 32, 35, 37, 38], (-1, 0)), stretch(15, [1] * 9)],
    5: [stretch(4, [-10, -20, -30, -40, -50, -58, -64, -68, -70], (-10, -6)),
        stretch(13, [4, 10, 16, 22, 26, 30, 32, 33, 33], (0, 2)), stretch(15, [1] * 9)],
    6: [stretch(4, [0, -6, -12, -21, -30, -38, -41, -44, -47], (-6, 0)),
        stretch(13, [6, 11, 16, 21, 25, 29, 33, 37, 41], (-1, 0)), stretch(15, [0] * 9)],
    7: [stretch(4, [0, 0, 0, 1, 1, 1, 1, 1, 1], (-3, 0)),
        stretch(13, [9, 7, 2, -7, -17, -25, -28, -31, -34], (-1, 1)), stretch(15, [1] * 9)],
    8: [stretch(4, [-4, -9, -15, -21, -27, -31, -35, -37, -37], (-6, -3)),
        stretch(13, [-1, -3, -7, -12, -23, -27, -35, -38, -37], (-1, -1)), stretch(15, [0] * 9)],
}

MOVES = {"neutral": NEUTRAL, "attack": ATTACK, "gets_hit_1": GETS_HIT_1, "gets_hit_2": GETS_HIT_2}


def leg_track(start, stretches):
    """Every frame of one leg, from its first pose and the stretches after it."""
    frames = [tuple(tuple(record) for record in start)]
    rots = [float(rot) for _, _, rot in start]
    root = [float(start[0][0]), float(start[0][1])]
    first = 1
    for until, turns, slide in stretches:
        if turns[0] == "toward":
            way = turns[2]
            turns = [round(_turn(rot, target, way if n > 2 else 0) / (until - first))
                     for n, (rot, target) in enumerate(zip(rots, straight(turns[1])))]
        for _ in range(first, until):
            rots = [rot + turn for rot, turn in zip(rots, turns)]
            root = [root[0] + slide[0], root[1] + slide[1]]
            written = [_folded(rot) for rot in rots]
            centres = _whole(chain((round(root[0]), round(root[1])), written))
            frames.append(tuple((x, y, rot) for (x, y), rot in zip(centres, written)))
        first = until
    return frames


def _whole(centres):
    """The centres in whole units: each on one of the four whole points about it, chosen over the whole leg so that the
    rounding stretches no joint, the root where it lies."""
    best = {tuple(centres[0]): (0.0, [tuple(centres[0])])}  # each point that a centre may take: the cost to it, the way
    for before, centre in zip(centres, centres[1:]):
        spacing = math.dist(before, centre)
        corners = {(cx, cy) for cx in (math.floor(centre[0]), math.ceil(centre[0]))
                   for cy in (math.floor(centre[1]), math.ceil(centre[1]))}
        best = {corner: min((cost + (math.dist(point, corner) - spacing) ** 2 + 0.1 * math.dist(corner, centre) ** 2,
                             way + [corner]) for point, (cost, way) in best.items())
                for corner in corners}
    return min(best.values())[1]


def _turn(rot, target, way):
    """From `rot` to `target` the given way round, or with `way` 0 the shorter way."""
    return way * ((way * (target - rot)) % 360) if way else wrapped(target - rot)


def _folded(rot):
    """Within -179..179: a half turn is written one degree short."""
    rot = round(wrapped(rot))
    return 179 if rot == -180 else rot


def tracks(move_id):
    """Legs 1 to 8, each a list of frames from frame 1, each frame nine (x, y, rot) from the root to the tip."""
    move = MOVES[move_id]
    legs = [leg_track(LEG1_START[move_id] if leg == 1 else REST[leg], move[leg]) for leg in range(1, 9)]
    if move_id == "neutral":
        legs = [frames[:-1] + [frames[0]] for frames in legs]  # the loop closes on frame 1 exactly
    return legs


def document(move_id):
    """The file that the level reads: the move's id, its properties (no frame events) and its eight legs."""
    legs = tracks(move_id)
    lines = ['{"id": "%s", "properties": {"events": {}}, "legs": [' % move_id]
    for number, frames in enumerate(legs):
        lines.append(" [")
        for index, frame in enumerate(frames):
            comma = "," if index < len(frames) - 1 else ""
            lines.append("  " + json.dumps([list(record) for record in frame], separators=(",", ":")) + comma)
        lines.append(" ]" + ("," if number < len(legs) - 1 else ""))
    lines.append("]}")
    return "\n".join(lines) + "\n"


def file_name(move_id):
    return f"oct_{move_id}.json"


if __name__ == "__main__":
    for move_id in MOVES:
        (FOLDER / file_name(move_id)).write_text(document(move_id))
