"""The deck of the rope bridge: its two ends on the cliffs and the four pieces that chain across the chasm.

Each picture is drawn in level units about its place in the level, so that the pieces meet where they overlap."""

from drawkit import *
from drawkit.materials.wood import rivet
from shared.rope_bridge import (BOARD, CHAIN_LEFT, DECK_FACE, DECK_FAR, DECK_NEAR, FAR_RAIL_Y, FIRST_BOARD,
                                OLD_BOARDS, PITCH, SPAN, board, cables, deck, far_side, knot, lashing_round,
                                post, under_deck)

PIECE_TOP = {1: -73.5, 2: -71.5, 3: -71.5, 4: -71.5}  # the first piece of each section lies 2 units higher
LEFT_BOX = (-947, -241)  # the end on the near cliff, and its top-left corner in the level
RIGHT_BOX = (17260.5, -237.5)
CLOSING_LEFT = CHAIN_LEFT + 40 * SPAN  # the piece that closes the chain
FAR_POST_FOOT = DECK_FAR + 12


def _patch(c, x):
    """A short board nailed across two boards."""
    shape = rect(x, 262, 120, 34, 5).rotated(-4)
    c.fill(shape.moved(3, 6), with_alpha("#4a2418", 0.35), blur=2)
    with c.inside(shape, OLD_BOARDS, outline=0, depth=7, rim=0.6):
        pass
    for dx in (10, 110):
        rivet(c, x + dx, 279 - dx * 0.07, 4.5)


def _piece(c, index):
    with c.at(0, -PIECE_TOP[index]):
        far_side(c, 0, c.width)
        under_deck(c, 0, c.width)
        cables(c, 0, c.width)
        deck(c, index)
        if index == 1:  # the first piece of each section is spliced to the last, and its ends reach every edge
            _patch(c, 160)
            knot(c, 60, FAR_RAIL_Y, 15, up=PIECE_TOP[1] + 3, down=None)
            knot(c, 380, DECK_NEAR + 8, 14, down=PIECE_TOP[1] + c.height - 2)
        elif index == 2:
            rivet(c, FIRST_BOARD + PITCH * 3 + BOARD / 2, DECK_FAR + 60, 5)
        elif index == 3:
            board(c, FIRST_BOARD + PITCH * 2, ("worn", 3), OLD_BOARDS, DECK_FAR + 6, DECK_NEAR - 4)
        elif index == 4:
            rivet(c, FIRST_BOARD + PITCH * 4 + BOARD / 2, DECK_NEAR - 70, 5)


@variants({f"bridge_piece{index}": index for index in range(1, 5)})
def piece(c, index):
    """Six boards on two ropes, with the far hand rope above them."""
    _piece(c, index)


def _ground_shadow(c, left, right):
    """Where the deck lies on the rock."""
    c.fill(rect(left, DECK_NEAR + DECK_FACE - 6, right - left, 22, 10), with_alpha("#5a2a1c", 0.4), blur=6)
    c.fill(rect(left, DECK_FAR - 18, right - left, 26, 10), with_alpha("#5a2a1c", 0.25), blur=6)


@picture("bridge_left")
def bridge_left(c):
    """The deck laid on the near cliff, from the landing stage out to the first piece, and its two far posts."""
    with c.at(-LEFT_BOX[0], -LEFT_BOX[1]):
        _ground_shadow(c, -880, 470)
        far_side(c, -860, 470, CHAIN_LEFT)
        c.fill(rect(-880, DECK_FAR + 4, 1400, DECK_NEAR - DECK_FAR), with_alpha("#6a3428", 0.55))
        deck(c, "left", CHAIN_LEFT, 21, -18)
        for x in (-858, 214):  # tall, so that the bridge's gate reads from afar
            post(c, x, FAR_POST_FOOT, LEFT_BOX[1] + 3, 50, ("far post", x))
            lashing_round(c, x, FAR_RAIL_Y, 50)


@picture("bridge_right")
def bridge_right(c):
    """The deck's end on the far cliff."""
    with c.at(-RIGHT_BOX[0], -RIGHT_BOX[1]):
        right = RIGHT_BOX[0] + 1253 - 28
        _ground_shadow(c, RIGHT_BOX[0] + 100, right + 20)
        far_side(c, RIGHT_BOX[0] - 20, right, CLOSING_LEFT)
        c.fill(rect(RIGHT_BOX[0] - 20, DECK_FAR + 4, 1300, DECK_NEAR - DECK_FAR), with_alpha("#6a3428", 0.55))
        deck(c, "right", CLOSING_LEFT, 19, 5)
        for x in (RIGHT_BOX[0] + 96, right):
            post(c, x, FAR_POST_FOOT, RIGHT_BOX[1] + 3, 50, ("far post", x))
            lashing_round(c, x, FAR_RAIL_Y, 50)
