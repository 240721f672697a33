"""The rope bridge over the lava, in level units: y 0 runs through the bridge's middle, and the pieces of the deck and
of the near rail chain every `SPAN` units from a left edge at x 285. The deck is seen a little from above, so the far
hand rope lies high, the boards run down the picture and the near hand rope crosses in front of whoever walks on it."""

from drawkit import *
from drawkit.materials.rope import rope
from drawkit.materials.wood import grain

SPAN = 414  # from one piece to the next
PITCH = 69  # from one board to the next: six to a piece, so that overlapping pieces lay the same boards
BOARD = 56
FIRST_BOARD = 20  # the left edge of a piece's first board, from the piece's left edge
CHAIN_LEFT = 285  # the left edge of the first piece in the level

FAR_RAIL_Y = -55  # the far hand rope, from which a pouch hangs
DECK_FAR, DECK_NEAR, DECK_FACE = 150, 430, 20
NEAR_RAIL_Y = 119  # the near hand rope, in front of the crew
NEAR_ROPE_Y = 440  # the rope that ties the boards' near ends

BOARDS = tone("#c98a4e", "#93572e", "#e8b479")
OLD_BOARDS = tone("#b27a4a", "#85512f", "#d9a878")
CORD = tone("#e6c27e", "#b5874a", "#f8e3ae")
FAR_CORD = tone("#dcc08e", "#b39068", "#f4e2bc")  # the far side, a little hazier
RAIL_WIDTH, HANGER_WIDTH = 18, 9


def board(c, x, seed, colours=BOARDS, top=DECK_FAR, bottom=DECK_NEAR, face=DECK_FACE, width=BOARD):
    """One board of the deck: its walked-on face, narrower at its far end, and its edge towards us."""
    with c.at(x, 0):
        far_in = width * 0.1
        c.fill(rect(0, bottom - 8, width, face + 8, 5), mix(colours.shade, "#5a2e1c", 0.35))
        shape = polygon([(far_in, top), (width - far_in, top), (width, bottom), (0, bottom)]).rounded(5)
        with c.inside(shape, colours, outline=0, depth=9, rim=0.5) as area:
            grain(c, area, colours, 90, seed, 1.1)
            c.fill(area, vertical(top, top + 90, with_alpha(colours.shade, 0.55), with_alpha(colours.shade, 0)))
            c.fill(rect(0, bottom - 14, width, 14), with_alpha(colours.light, 0.35))
        for y in (top + 16, bottom - 16):  # the pegs that hold it to the ropes beneath
            c.fill(circle(width / 2 + 1.5, y + 1.5, 4.5), mix(colours.shade, INK, 0.5))
            c.fill(circle(width / 2, y, 3.5), colours.light)


def board_seed(k, piece):
    """The boards that two pieces share where they overlap look alike in both."""
    return ("joint", k % 6) if k in (-1, 0, 5, 6) else (piece, k)


UNDER = ((0, "#7e4236"), (0.5, "#b25a3c"), (1, "#e8834a"))  # the depth seen between the boards, lit from below


def under_deck(c, left, right):
    """What shows between the boards over the chasm: the depth below, lit by the lava. The same in every piece, so
    that it stays even where two pieces overlap."""
    c.fill(rect(left, DECK_FAR + 4, right - left, DECK_NEAR - DECK_FAR), vertical(DECK_FAR, DECK_NEAR, *UNDER))


def deck(c, piece, left=0, count=8, first=-1):
    """Boards k = first .. first + count - 1 of a piece whose left edge lies at x = left."""
    for k in range(first, first + count):
        x = left + FIRST_BOARD + PITCH * k
        colours = OLD_BOARDS if seeded(board_seed(k, piece)).random() < 0.3 else BOARDS
        board(c, x, board_seed(k, piece), colours)


def cables(c, left, right):
    """The two ropes under the deck, seen between its boards, in the shade of the deck."""
    for y in (DECK_FAR + 14, DECK_NEAR - 18):
        hand_rope(c, left, right, y, 16, tone("#a8825a", "#7a5a40", "#c8a478"))


def hand_rope(c, left, right, y, width=RAIL_WIDTH, colours=CORD):
    """A taut run of twisted rope from `left` to `right` whose twist repeats every `PITCH`, so that pieces join."""
    start = left - left % PITCH - PITCH
    stop = right - right % PITCH + 2 * PITCH
    rope(c, [(start, y), (stop, y)], width, colours, outline=0, twist=PITCH / 5)


def hanger(c, x, top, bottom, width=HANGER_WIDTH, colours=CORD):
    """A cord from a hand rope down to the end of a board, knotted at both ends."""
    rope(c, [(x, top), (x + 1.5, (top + bottom) / 2), (x, bottom)], width, colours, outline=0, twist=width * 1.1)
    for y in (top, bottom):
        c.solid(ellipse(x, y, width * 0.95, width * 0.75), colours.shade, outline=0, depth=2.5)
        c.fill(ellipse(x - 1.5, y - 1.5, width * 0.5, width * 0.35), colours.light, 0.8)


def board_middle(k):
    return FIRST_BOARD + PITCH * k + BOARD / 2


def far_side(c, left, right, piece_left=0):
    """The far hand rope with a hanger to every other board, from x `left` to `right`."""
    for k in range(-12, 14):
        x = piece_left + board_middle(2 * k)
        if left - 20 < x < right + 20:
            hanger(c, x, FAR_RAIL_Y, DECK_FAR + 6, 7, FAR_CORD)
    hand_rope(c, left, right, FAR_RAIL_Y, 15, FAR_CORD)


def near_side(c, left, right, piece_left=0, low=NEAR_ROPE_Y):
    """The near hand rope and the rope along the boards' near ends at `low`, tied to every other board."""
    hand_rope(c, left, right, low, 18)
    for k in range(-12, 14):
        x = piece_left + board_middle(2 * k + 1)
        if left - 20 < x < right + 20:
            hanger(c, x, NEAR_RAIL_Y, low)
    hand_rope(c, left, right, NEAR_RAIL_Y)


def post(c, x, foot, top, width=46, seed=0):
    """A stout post driven into the rock, with its top cut round."""
    colours = tone("#a8683c", "#7a4424", "#d49a62")
    shape = rect(x - width / 2, top, width, foot - top, width * 0.3) | ellipse(x, top + 6, width / 2, 9)
    with c.inside(shape, colours, outline=0, depth=12, rim=0.5) as area:
        grain(c, area, colours, 90, seed, 1.2)
        c.fill(ellipse(x, top + 6, width / 2 - 4, 7), colours.light, 0.9)
        c.fill(ellipse(x + 1, top + 7, width / 2 - 12, 4), colours.shade, 0.5)
    c.fill(ellipse(x + 6, foot, width * 0.9, 9), with_alpha("#4a2418", 0.35), blur=3)


def lashing_round(c, x, y, width=46, turns=3):
    """Turns of rope round a post where a hand rope is tied to it."""
    for turn in range(turns):
        level = y + (turn - (turns - 1) / 2) * 11
        rope(c, [(x - width / 2 - 3, level - 3), (x, level + 4), (x + width / 2 + 3, level - 3)], 12, CORD, outline=0)


def knot(c, x, y, width=RAIL_WIDTH, up=None, down=None, colours=CORD):
    """A knot where a hand rope was spliced, with a loose end sticking up to `up` or hanging down to `down`."""
    for end, lean in ((up, 14), (down, -10)):
        if end is not None:
            rope(c, [(x + 4, y), (x + lean, (y + end) / 2), (x + lean * 0.6, end)], width * 0.55, colours, outline=0,
                 twist=width * 0.5)
            c.fill(ellipse(x + lean * 0.6, end, width * 0.3, width * 0.18), colours.light)
    c.solid(lumpy(x, y, width * 1.05, width * 0.8, seed=(x, y)), colours, outline=0, depth=width * 0.3, rim=0.6)
    c.stroke(arc(x - 2, y, width * 0.5, 200, 320), colours.shade, 2.5)
