"""The parental lock: a notice nailed to a wooden board, with six brass portholes for the numbers."""

from drawkit import *
from drawkit.materials.rope import rope
from drawkit.materials.wood import boards, rivet

_SIDE = 1245
# From the board's centre, as in ParentLock.cpp.
_SLOTS = [(x, y) for y in (75, 297) for x in (-337, -5, 327)]
_DIAL_RADIUS = 82
_NOTICE = ("M-566 -446Q-300 -462 0 -450T566 -448L574 -330L560 -316L576 -300Q566 60 574 452Q420 470 250 460L232 444"
           "L218 462Q-200 452 -572 462L-564 190L-548 176L-568 160Q-580 -200 -566 -446Z")


def _board(c):
    wood = rect(-608, -590, 1216, 1180, 70)
    c.fill(wood.moved(4, 14), BLACK, 0.35, blur=7)
    boards(c, wood, 148, angle=0, seed=3, scale=1.6, outline=8, depth=20, rim=0.6)
    rope(c, rect(-590, -572, 1180, 1144, 56), 28, outline=4)


def _notice(c):
    sheet = path(_NOTICE)
    c.fill(sheet.moved(7, 12), INK, 0.35, blur=4)
    with c.inside(sheet, PARCHMENT.light, PARCHMENT.base, depth=16):
        c.fill(sheet.stroked(70), PARCHMENT.shade, 0.5, blur=22)
        for flip in (False, True):
            with c.at(0, -262, flip=flip):
                c.fill(taper("M26 0Q110 -14 200 0T400 0", 6, 6, 1), PARCHMENT.shade)
        c.fill(star(0, -262, 15, 5, 4), PARCHMENT.shade)
    for x in (-530, 532):
        for y in (-416, 422):
            rivet(c, x, y, 13, GOLD)


def _porthole(c):
    c.fill(circle(4, 8, 104), INK, 0.25, blur=3)
    c.solid(circle(0, 0, 102), GOLD, outline=5, rim=1, depth=9)
    for angle in range(22, 360, 45):
        rivet(c, *polar(0, 0, 92, angle), 4, tone(GOLD.shade, light=GOLD.light))
    c.solid(circle(0, 0, _DIAL_RADIUS), tone("#2f62b0", "#22468a", "#5c92d8"), outline=4, depth=13, highlight=0.45)


def _padlock(c):
    """It hangs over the notice's top edge."""
    c.solid(path("M-36 -10V-38C-36 -90 36 -90 36 -38V-10").stroked(21), STEEL, depth=7)
    body = path("M-62 -26H62V22Q62 62 0 72Q-62 62 -62 22Z").rounded(12)
    c.fill(body.moved(5, 8), INK, 0.3, blur=2)
    c.solid(body, GOLD, rim=1, depth=12, highlight=0.8)
    c.fill(circle(0, 10, 13) | polygon([(-5, 12), (5, 12), (11, 46), (-11, 46)]).rounded(3), INK)
    for x in (-44, 44):
        rivet(c, x, -9, 5, tone(GOLD.shade, light=GOLD.light))


@picture("parentLock_back", (_SIDE, _SIDE))
def back(c):
    """The game writes the title and the prompt on it, and lays the numbers on the portholes."""
    with c.at(*c.centre):
        _board(c)
        _notice(c)
        for slot in _SLOTS:
            with c.at(*slot):
                _porthole(c)
        with c.at(0, -502, rotate=-4, scale=1.22):
            _padlock(c)


@picture("parentLock_circle_select", (165, 165))
def pressed_dial(c):
    """Lights up under the finger."""
    c.solid(circle(*c.centre, 79), EMERALD, outline=3.5, depth=13, highlight=0.6)


@picture("parentLock_exit", (95, 95))
def exit_button(c):
    """A red seal with a cross."""
    with c.at(*c.centre):
        c.solid(circle(0, 0, 44), RED, depth=8, highlight=0.6)
        cross = capsule((-16, -16), (16, 16), 7, 7) | capsule((16, -16), (-16, 16), 7, 7)
        c.solid(cross, CREAM, outline=3, depth=3)


@variants({f"parentLock_{number}": str(number) for number in range(1, 10)}, (90, 90))
def numeral(c, digit):
    """Plain enough for anyone to read."""
    shape = text_shape(digit, 100, weight=0.03).fitted(6, 5, 78, 78)
    c.fill(shape.grown(3.5) | shape.grown(3.5).moved(0, 3), NAVY.shade)
    c.fill(shape, vertical(5, 83, WHITE, CREAM.base))
