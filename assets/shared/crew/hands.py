"""Hands. Each hangs from a wrist at the origin with its thumb forward, and is stretched to fit its owner."""

from drawkit import *

OPEN = ("M-20 0C-18-12 18-12 20 0C24 12 32 16 41 27C54 43 52 59 42 58C36 58 32 51 28 46C32 62 32 76 27 90"
        "C23 101 10 100 8 92C6 103-10 103-11 92C-14 100-27 98-30 84C-36 56-33 22-20 0Z",
        "M8 92Q12 80 10 68M-11 92Q-9 80-11 68")
FIST = ("M-24 0C-20-13 20-13 24 0C34 10 48 22 48 42C48 50 44 54 40 55C42 72 28 82 18 75C12 85-4 85-9 76"
        "C-18 84-32 80-34 69C-48 60-46 22-24 0Z",
        "M18 75Q20 68 18 61M-9 76Q-8 67-10 58M40 55C28 58 16 48 16 34")
POINTING = ("M-20 0C-18-12 18-12 20 0C30 8 46 16 46 30C46 40 37 43 31 41L30 90C30 104 5 104 5 90L4 61"
            "C-1 68-12 67-14 59C-24 65-34 57-33 45C-33 28-28 12-20 0Z",
            "M4 61V48M-14 59V48M31 41Q22 38 20 28")


def hand(c, form, box, skin, line):
    """Draws one of the forms above so that, with its outline, it fills `box` (left, top, right, bottom)."""
    shape, creases = (path(data) for data in form)
    left, top, right, bottom = box
    fit = shape.fitted(left + line / 2, top + line / 2, right - left - line, bottom - top - line, stretch=True)
    creases = creases.scaled(fit.size[0] / shape.size[0], fit.size[1] / shape.size[1], about=shape.centre)
    c.solid(fit, skin, outline=line, depth=fit.size[0] * 0.15)
    c.stroke(creases.moved(fit.centre[0] - shape.centre[0], fit.centre[1] - shape.centre[1]), INK, line * 0.7)
