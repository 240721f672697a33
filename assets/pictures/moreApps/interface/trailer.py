"""The window in which a trailer plays."""

from drawkit import *
from drawkit.materials.rope import rope
from drawkit.materials.wood import boards, rivet

_FILM = rect(210, 140, 1280, 720)
_CLOSE_BUTTON = (1573, 127)


def _screen(c):
    """A sail, laced to the frame, that reaches a little beyond the film."""
    sail = _FILM.grown(34)
    c.fill(sail.moved(6, 10), INK, 0.35, blur=4)
    with c.inside(sail, CREAM, depth=10):
        c.stroke(_FILM.grown(10), CREAM.shade, 3, dash=(14, 10))
        for x in range(466, 1400, 256):
            c.stroke(line((x, 130), (x, 870)), CREAM.shade, 3, 0.5)
    for x in range(250, 1500, 150):
        for eyelet, frame in ((119, 52), (881, 948)):
            c.solid(circle(x, eyelet, 9), GOLD, outline=3, depth=2)
            rope(c, line((x - 26, frame), (x, eyelet), (x + 26, frame)), 9, outline=2.5)


@picture("rounded_window", (1700, 1000))
def window(c):
    """A ship's cinema. The close button gets a pale porthole to lie on."""
    frame = rect(22, 20, 1656, 950, 90)
    c.fill(frame.moved(3, 10), INK, 0.35, blur=7)
    boards(c, frame, 136, seed=5, scale=1.6, outline=7, depth=18, rim=0.6)
    _screen(c)
    rope(c, rect(44, 44, 1612, 904, 70), 26, outline=4)
    for x in (112, 1588):
        for y in (330, 500, 670, 868):
            rivet(c, x, y, 11, GOLD)
    with c.at(*_CLOSE_BUTTON):
        c.fill(circle(4, 7, 63), INK, 0.3, blur=2)
        c.solid(circle(0, 0, 61), GOLD, rim=1, depth=7)
        c.solid(circle(0, 0, 47), CREAM, outline=4, depth=7)


@picture("close", (90, 90))
def close(c):
    """A cross, white for the game to tint."""
    c.fill(capsule((17, 17), (73, 73), 10, 10) | capsule((73, 17), (17, 73), 10, 10), WHITE)
