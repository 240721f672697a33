"""The octopus's leg moves as the level reads them: whole chains in every frame, steady turns between key frames, and
the motions by which each move is known."""

import json
import math
import sys
import unittest
from pathlib import Path

ASSETS = Path(__file__).resolve().parents[2] / "assets"
sys.path.insert(0, str(ASSETS))

from shared import octopus_moves  # noqa: E402
from shared.octopus_rig import REST, next_centre, wrapped  # noqa: E402

MOVES = ("neutral", "attack", "gets_hit_1", "gets_hit_2")
# Centre to centre across each joint, from the root outward, in the tightest and the straightest bends, to the whole
# unit.
SPACING = ((225, 245), (190, 222), (117, 137), (94, 123), (121, 143), (96, 130), (89, 116), (67, 94))
# The frames between which every segment turns by the same amount a frame, to the whole degree, for leg 1 and for the
# others.
_SWAY_KEYS = (1, 7, 10, 13, 16, 19, 22, 25, 31, 34, 37, 40, 43, 46, 49)
KEYS = {"neutral": (_SWAY_KEYS, _SWAY_KEYS), "attack": ((1, 7, 12, 17, 24), (1, 7, 12, 17, 24)),
        "gets_hit_1": ((1, 6, 9, 19, 20), (1, 7, 10, 20)), "gets_hit_2": ((1, 3, 12, 14, 15), (1, 4, 13, 15))}
LOOPING = {"neutral"}
# How often the hits' segments cross the half turn from one frame to the next, over all legs, and records on the way.
HALF_TURNS = {"gets_hit_1": 28}
RECORDS = [("gets_hit_1", 1, 3, 6, -152), ("gets_hit_1", 1, 4, 6, 146)]  # (move, leg, frame, segment, rot)
# The idle sway's cycle, at thirty frames a second: slow enough to look lazy rather than nervous.
LEAST_SWAY_FRAMES = 45


def load(move_id):
    return json.loads((ASSETS / "code_reactions" / octopus_moves.file_name(move_id)).read_text())


def reach(pose):
    return math.dist(pose[0][:2], pose[8][:2])


def unwrapped(rots):
    """Successive angles with the ±180° seam taken out, each turn the shorter way."""
    out = [rots[0]]
    for rot in rots[1:]:
        out.append(out[-1] + wrapped(rot - out[-1]))
    return out


# What each measure gives for one leg over frames a to b (counted from 1): a list of numbers, each of which must lie in
# the row's range.
def _steps(leg, a, b, value):
    return [value(leg[f - 2], leg[f - 1]) for f in range(a + 1, b + 1)]


MEASURES = {
    "tip turn": lambda leg, a, b: _steps(leg, a, b, lambda p, q: wrapped(q[8][2] - p[8][2])),
    "tip travel": lambda leg, a, b: _steps(leg, a, b, lambda p, q: math.dist(p[8][:2], q[8][:2])),
    "root travel": lambda leg, a, b: _steps(leg, a, b, lambda p, q: math.dist(p[0][:2], q[0][:2])),
    "root turn": lambda leg, a, b: _steps(leg, a, b, lambda p, q: abs(wrapped(q[0][2] - p[0][2]))),
    "root drift": lambda leg, a, b: [math.dist(leg[a - 1][0][:2], leg[b - 1][0][:2])],
    "reach step": lambda leg, a, b: _steps(leg, a, b, lambda p, q: reach(q) - reach(p)),
    "reach at start": lambda leg, a, b: [reach(leg[a - 1])],
    "reach at end": lambda leg, a, b: [reach(leg[b - 1])],
    "least reach": lambda leg, a, b: [min(reach(pose) for pose in leg[a - 1:b])],
    "most reach": lambda leg, a, b: [max(reach(pose) for pose in leg[a - 1:b])],
    "fastest segment": lambda leg, a, b: [max(max(math.dist(p[n][:2], q[n][:2]) for n in range(9))
                                              for p, q in zip(leg[a - 1:b], leg[a:b]))],
    "fastest tip": lambda leg, a, b: [max(_steps(leg, a, b, lambda p, q: math.dist(p[8][:2], q[8][:2])))],
    "root swing": lambda leg, a, b: [abs(wrapped(pose[0][2] - leg[a - 1][0][2])) for pose in leg[a - 1:b]],
    "segment travel": lambda leg, a, b: _steps(leg, a, b, lambda p, q: max(math.dist(p[n][:2], q[n][:2])
                                                                           for n in range(9))),
    "segment turn": lambda leg, a, b: _steps(leg, a, b, lambda p, q: max(abs(wrapped(q[n][2] - p[n][2]))
                                                                         for n in range(9))),
    "tip swing": lambda leg, a, b: [max(rots) - min(rots)
                                    for rots in [unwrapped([pose[8][2] for pose in leg[a - 1:b]])]],
    "tip half turns": lambda leg, a, b: [sum(abs(q[8][2] - p[8][2]) > 180 for p, q in zip(leg[a - 1:b], leg[a:b]))],
    "tip rise": lambda leg, a, b: [leg[a - 1][8][1] - leg[b - 1][8][1]],
    "tip x at end": lambda leg, a, b: [leg[b - 1][8][0]],
    "tip y at end": lambda leg, a, b: [leg[b - 1][8][1]],
    "x": lambda leg, a, b: [record[0] for pose in leg[a - 1:b] for record in pose],
    "y": lambda leg, a, b: [record[1] for pose in leg[a - 1:b] for record in pose],
    "rot": lambda leg, a, b: [record[2] for pose in leg[a - 1:b] for record in pose],
}
for _first, _last in ((1, 3), (4, 4), (5, 9), (6, 9), (7, 9)):
    MEASURES[f"turns {_first}-{_last}"] = (
        lambda first, last: lambda leg, a, b: [wrapped(q[n][2] - p[n][2]) for p, q in zip(leg[a - 1:b], leg[a:b])
                                               for n in range(first - 1, last)])(_first, _last)
    MEASURES[f"spread {_first}-{_last}"] = (
        lambda first, last: lambda leg, a, b: [max(steps) - min(steps) for p, q in zip(leg[a - 1:b], leg[a:b])
                                               for steps in [[wrapped(q[n][2] - p[n][2])
                                                              for n in range(first - 1, last)]]])(_first, _last)

ALL, FRONT, ROLLERS = range(1, 9), (1, 2, 3, 6, 7, 8), (1, 2, 3, 6, 7)
# (move, legs, first and last frame, measure, least, most), each value to the whole unit; a last frame of None is the
# move's last. Clockwise turns are positive.
MOTIONS = [
    # The idle sway: slow steady turns, the roots nearly still, some legs unrolling and some curling in.
    ("neutral", ALL, (1, 7), "tip travel", 7, 54),
    ("neutral", ALL, (1, 7), "root travel", 0, 3),
    ("neutral", ALL, (1, 7), "root turn", 0, 2),
    ("neutral", (7,), (1, None), "root travel", 0, 0),
    ("neutral", (7,), (1, None), "root turn", 0, 0),
    ("neutral", (1,), (1, 7), "tip turn", -1, 1),
    ("neutral", (2, 3, 5, 6), (1, 7), "tip turn", -6, -1),
    ("neutral", (7,), (1, 7), "tip turn", -6, -6),
    ("neutral", (4, 8), (1, 7), "tip turn", 1, 6),
    ("neutral", (2, 3, 5, 6, 7), (1, 7), "reach step", 9, 52),
    ("neutral", (4, 8), (1, 7), "reach step", -18, -9),
    ("neutral", (1,), (1, 7), "reach step", -3, 3),
    ("neutral", ALL, (1, 7), "x", 190, 1163),  # the tip of leg 8 rests at 190
    ("neutral", ALL, (1, 7), "y", -780, 665),
    ("neutral", ALL, (1, 7), "rot", -98, 108),
    # The whole loop keeps that pace at most, and the swing stays a sway.
    ("neutral", ALL, (1, None), "tip turn", -6, 6),
    ("neutral", ALL, (1, None), "tip travel", 0, 54),
    ("neutral", ALL, (1, None), "root travel", 0, 3),
    ("neutral", ALL, (1, None), "root turn", 0, 2),
    ("neutral", ALL, (1, None), "tip swing", 0, 80),
    # The strike: six legs fling out as the other two sway up.
    ("attack", FRONT, (1, 7), "root drift", 0, 9),
    ("attack", FRONT, (1, 7), "turns 1-3", -5, 5),
    ("attack", FRONT, (1, 7), "turns 4-4", -10, 10),
    ("attack", FRONT, (1, 7), "turns 5-9", -18, -9),
    ("attack", (1, 2), (1, 7), "spread 6-9", 0, 0),
    ("attack", (3, 6, 7), (1, 7), "spread 7-9", 0, 0),
    ("attack", ROLLERS, (1, 7), "reach at start", 435, 546),
    ("attack", ROLLERS, (1, 7), "reach at end", 1013, 1085),
    ("attack", (8,), (1, 7), "reach at start", 201, 201),
    ("attack", (8,), (1, 7), "reach at end", 880, 880),
    ("attack", FRONT, (1, 7), "fastest segment", 93, 163),
    ("attack", (4, 5), (1, 7), "turns 1-3", -3, -1),
    ("attack", (4, 5), (1, 7), "turns 5-9", -3, -1),
    ("attack", (4, 5), (1, 7), "segment travel", 0, 35),
    ("attack", (4,), (1, 7), "root drift", 20, 20),
    ("attack", (5,), (1, 7), "root drift", 17, 17),
    ("attack", (4,), (1, 7), "tip rise", 205, 205),
    ("attack", (5,), (1, 7), "tip rise", 112, 112),
    ("attack", ALL, (1, 7), "x", 155, 1387),
    ("attack", ALL, (1, 7), "y", -883, 1220),
    ("attack", ALL, (1, 7), "rot", -121, 93),
    # The first hit: curled up tight, a breath, then flung out straight.
    ("gets_hit_1", (2, 3, 4, 5, 6, 7), (1, 7), "tip turn", 20, 37),
    ("gets_hit_1", (2, 3, 5, 6, 7), (4, 6), "least reach", 54, 148),
    ("gets_hit_1", (4,), (1, 7), "reach at start", 860, 860),
    ("gets_hit_1", (4,), (1, 7), "least reach", 420, 420),
    ("gets_hit_1", (1,), (1, 6), "tip turn", -70, -64),
    ("gets_hit_1", (8,), (1, 7), "tip turn", -90, -82),
    ("gets_hit_1", (1, 8), (1, 7), "most reach", 1100, 1160),
    ("gets_hit_1", (1, 8), (1, 7), "tip travel", 0, 677),
    ("gets_hit_1", (1,), (1, 6), "reach at end", 397, 397),
    ("gets_hit_1", (8,), (1, 7), "reach at end", 349, 349),
    ("gets_hit_1", (2, 3, 4, 5, 6, 7, 8), (7, 10), "segment turn", 0, 5),
    ("gets_hit_1", (2, 3, 4, 5, 6, 7, 8), (7, 10), "segment travel", 0, 33),
    ("gets_hit_1", (1,), (6, 9), "segment turn", 0, 5),
    ("gets_hit_1", (1,), (6, 9), "segment travel", 0, 33),
    ("gets_hit_1", (1,), (9, 19), "tip turn", 23, 33),
    ("gets_hit_1", (8,), (10, 20), "tip turn", 23, 33),
    ("gets_hit_1", (2, 3, 4, 5, 6, 7), (10, 20), "tip turn", -33, -23),
    ("gets_hit_1", (1,), (9, 19), "fastest tip", 171, 344),
    ("gets_hit_1", (2, 3, 4, 5, 6, 7, 8), (10, 20), "fastest tip", 171, 344),
    ("gets_hit_1", ALL, (19, 20), "reach at end", 1173, 1193),
    ("gets_hit_1", ALL, (19, 20), "tip x at end", 1424, 1596),
    ("gets_hit_1", ALL, (19, 20), "tip y at end", -278, 172),
    ("gets_hit_1", ALL, (1, 20), "root drift", 21, 80),
    ("gets_hit_1", ALL, (1, 20), "root swing", 0, 45),
    ("gets_hit_1", ALL, (1, 20), "rot", -178, 179),
    ("gets_hit_1", ALL, (1, 20), "x", 190, 1596),
    ("gets_hit_1", ALL, (1, 20), "y", -780, 1043),
    # The second hit: flung out, curled in the other way, and still.
    ("gets_hit_2", (2, 3, 4, 5, 6, 8), (1, 4), "tip turn", -70, -27),
    ("gets_hit_2", (7,), (1, 4), "tip turn", -2, 2),
    ("gets_hit_2", (2, 3, 4, 5, 6), (4, 13), "tip turn", 13, 42),
    ("gets_hit_2", (7,), (4, 13), "tip turn", -42, -13),  # it unrolls at last, and curls in over the top
    ("gets_hit_2", (3, 4, 6, 8), (4, 13), "tip half turns", 1, 2),
    ("gets_hit_2", (8,), (4, 13), "tip turn", -39, -35),
    ("gets_hit_2", (1,), (1, 3), "tip turn", -16, -15),
    ("gets_hit_2", (1,), (3, 12), "tip turn", -40, -40),
    ("gets_hit_2", (1,), (12, 14), "tip turn", -3, -3),
    ("gets_hit_2", (2, 3, 4, 5, 6, 7, 8), (13, 15), "segment turn", 0, 5),
    ("gets_hit_2", (2, 3, 4, 5, 6, 7, 8), (13, 15), "segment travel", 0, 34),
    ("gets_hit_2", ALL, (1, 15), "most reach", 1039, 1186),
    ("gets_hit_2", ALL, (15, 15), "reach at end", 89, 484),
    ("gets_hit_2", ALL, (1, 15), "tip travel", 0, 968),
    ("gets_hit_2", ALL, (1, 15), "root drift", 0, 142),
    ("gets_hit_2", ALL, (1, 15), "root swing", 0, 89),
    ("gets_hit_2", ALL, (1, 15), "rot", -179, 177),
    ("gets_hit_2", ALL, (1, 15), "x", -495, 1483),
    ("gets_hit_2", ALL, (1, 15), "y", -1533, 1364),
]


class OctopusMovesTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.moves = {move_id: load(move_id) for move_id in MOVES}
        cls.legs = {move_id: move["legs"] for move_id, move in cls.moves.items()}

    def test_the_files_are_what_the_script_writes(self):
        for move_id in MOVES:
            with self.subTest(move_id):
                self.assertEqual(octopus_moves.document(move_id),
                                 (ASSETS / "code_reactions" / octopus_moves.file_name(move_id)).read_text())

    def test_every_frame_is_a_whole_closed_chain(self):
        for move_id, move in self.moves.items():
            self.assertEqual(move["properties"], {"events": {}})
            legs = move["legs"]
            self.assertEqual(len(legs), 8)
            self.assertEqual({len(leg) for leg in legs}, {len(legs[0])}, move_id)
            for number, leg in enumerate(legs, 1):
                for frame, pose in enumerate(leg, 1):
                    where = f"{move_id} leg {number} frame {frame}"
                    self.assertEqual([len(record) for record in pose], [3] * 9, where)
                    self.assertTrue(all(type(value) is int for record in pose for value in record), where)
                    self.assertTrue(all(-179 <= record[2] <= 179 for record in pose), where)
                    for joint in range(8):
                        (x, y, rot), (nx, ny, next_rot) = pose[joint], pose[joint + 1]
                        self.assertLessEqual(math.dist((nx, ny), next_centre((x, y), rot, joint, next_rot)), 5,
                                             f"{where}: joint {joint + 1} is open")
                        low, high = SPACING[joint]
                        spacing = math.dist((x, y), (nx, ny))
                        self.assertTrue(low <= round(spacing) <= high,
                                        f"{where}: joint {joint + 1} is {spacing:.1f} long")

    def test_the_frame_counts(self):
        counts = {move_id: len(legs[0]) for move_id, legs in self.legs.items()}
        self.assertEqual((counts["gets_hit_1"], counts["gets_hit_2"]), (20, 15))
        self.assertGreater(counts["attack"], 7)
        # The sway's cycle, its last frame repeating the first.
        self.assertGreaterEqual(counts["neutral"] - 1, LEAST_SWAY_FRAMES)

    def test_every_move_starts_from_the_rest_pose_but_for_leg_one(self):
        for move_id, legs in self.legs.items():
            for number in range(2, 9):
                with self.subTest(move_id, leg=number):
                    first, rest = legs[number - 1][0], REST[number]
                    self.assertEqual([record[2] for record in first], [record[2] for record in rest])
                    self.assertLessEqual(max(math.dist(a[:2], b[:2]) for a, b in zip(first, rest)), 2)
        starts = [legs[0][0] for legs in self.legs.values()]
        self.assertEqual(len({json.dumps(start) for start in starts}), 4, "leg 1 starts each move in its own pose")

    def test_rotations_turn_steadily_between_key_frames(self):
        for move_id, legs in self.legs.items():
            for number, leg in enumerate(legs, 1):
                keys = KEYS[move_id][number != 1]
                self.assertEqual(keys[-1], len(leg))
                for segment in range(9):
                    rots = unwrapped([pose[segment][2] for pose in leg])
                    for a, b in zip(keys, keys[1:]):
                        for frame in range(a, b + 1):
                            line = rots[a - 1] + (rots[b - 1] - rots[a - 1]) * (frame - a) / (b - a)
                            self.assertLessEqual(abs(rots[frame - 1] - line), 1,
                                                 f"{move_id} leg {number} segment {segment + 1} frame {frame}")

    def test_the_frames_that_hold_and_the_loop_that_closes(self):
        holds = [("gets_hit_1", (6, 8), 7, 10), ("gets_hit_1", (1,), 19, 20), ("gets_hit_2", (6, 8), 13, 15),
                 ("gets_hit_2", (1,), 14, 15)]
        for move_id, numbers, first, last in holds:
            for number in numbers:
                leg = self.legs[move_id][number - 1]
                self.assertEqual(leg[first - 1:last], [leg[first - 1]] * (last - first + 1), (move_id, number))
        for move_id, legs in self.legs.items():
            for number, leg in enumerate(legs, 1):
                if move_id in LOOPING:
                    self.assertEqual(leg[-1], leg[0], f"{move_id} leg {number} comes home on its last frame")
                    before, last = [record[2] for record in leg[-3]], [record[2] for record in leg[-2]]
                    for a, b, c in zip(before, last, [record[2] for record in leg[0]]):
                        self.assertLessEqual(abs(wrapped(c - b) - wrapped(b - a)), 1, f"{move_id} leg {number}")
                else:
                    self.assertNotEqual(leg[-1], leg[0], f"{move_id} leg {number} ends where it began")

    def test_the_hits_turn_through_the_half_turn(self):
        for move_id, count in HALF_TURNS.items():
            crossings = sum(abs(q[n][2] - p[n][2]) > 180 for leg in self.legs[move_id] for p, q in zip(leg, leg[1:])
                            for n in range(9))
            self.assertEqual(crossings, count, move_id)
        for move_id, number, frame, segment, rot in RECORDS:
            self.assertEqual(self.legs[move_id][number - 1][frame - 1][segment - 1][2], rot,
                             f"{move_id} leg {number} frame {frame} segment {segment}")

    def test_each_move_does_what_it_is_known_by(self):
        faults = []
        for move_id, numbers, (a, b), measure, low, high in MOTIONS:
            for number in numbers:
                leg = self.legs[move_id][number - 1]
                values = MEASURES[measure](leg, a, b or len(leg))
                if outside := [round(value) for value in values if not low <= round(value) <= high]:
                    faults.append(f"{move_id} leg {number} frames {a}-{b}: {measure} {outside[:4]} "
                                  f"not in {low}..{high}")
        self.assertEqual(faults, [])


if __name__ == "__main__":
    unittest.main()
