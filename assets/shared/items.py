"""Things that the crew pick up, drawn about the origin, so that a level and the inventory can show the same object."""

from drawkit import *
from drawkit.materials.rope import lashing
from drawkit.materials.treasure import gem, sparkle
from drawkit.materials.wood import grain, rivet

LEATHER = tone("#a8452f", "#7a2a20")
RUBBER = tone("#4a3f4a")


def key(c):
    """A gold key 136 long, lying with its bit to the left."""
    bow = union(circle(*polar(38, 0, 13, angle), 16) for angle in (0, 110, -110)) - circle(39, 0, 10)
    bit = rect(-64, 0, 11, 27, 3) | rect(-45, 0, 11, 23, 3) | rect(-60, 0, 20, 14)
    c.solid(union(bow, capsule((-61, 0), (20, 0), 7), bit).rounded(1, 2), GOLD, outline=4, rim=1, depth=6)
    c.solid(rect(2, -12, 10, 24, 5), GOLD, outline=3.5)
    sparkle(c, 28, -19, 13)


def hilt(c):
    """A cutlass's hilt, 120 high, with its pommel up and its guard at y = 40."""
    c.solid(taper("M2 -46C44 -44 46 10 30 38", 8, 10, 9), GOLD, outline=4, rim=1)
    c.solid(rect(-10, 40, 20, 20, 4), STEEL, outline=4)
    with c.inside("M-10 -40Q-17 0 -10 36H10Q17 0 10 -40Z", LEATHER, outline=4, rim=0.7):
        for y in range(-30, 40, 13):
            c.stroke(line((-16, y + 4), (16, y - 4)), LEATHER.shade, 3)
    guard = taper("M-37 44Q0 30 37 44", 10, 17, 10) | circle(-37, 44, 8) | circle(37, 44, 8)
    c.solid(guard, GOLD, outline=4, rim=1)
    c.solid(circle(0, -47, 14), GOLD, outline=4, highlight=0.9)
    gem(c, 0, 38, 9, RUBY, "round", outline=2.5, sparkles=False)


def blade(c, outline=6):
    """A cutlass's blade, from the guard of `hilt` down to its point at y = 258."""
    steel = path("M-15 44Q-20 130 -44 196Q-30 216 -52 258Q22 220 24 140Q22 90 15 44Z")
    with c.inside(steel, STEEL, outline=outline, depth=0):
        c.fill("M5 44Q16 190 -52 258L60 260V44Z", STEEL.light)
        c.fill(taper("M-5 70Q-6 130 -22 186", 2, 6, 1), STEEL.shade)


def cutlass(c):
    """The whole sword, 320 long, with its point down."""
    blade(c)
    hilt(c)


def fork(c, left_tip, right_tip, crotch, foot, width):
    """A slingshot's forked stick without its bands."""
    arms = [taper([crotch, (lerp(crotch[0], tip[0], 0.76), lerp(crotch[1], tip[1], 0.42)), tip], width, width * 0.76)
            for tip in (left_tip, right_tip)]
    with c.inside(union(arms, capsule(crotch, foot, width * 0.55)).rounded(1, 6), WOOD, outline=4, rim=0.8) as stick:
        grain(c, stick.grown(8), WOOD, 90, 3, 0.45)
    x, y = lerp(crotch, foot, 0.55)
    lashing(c, x, y, width * 0.95, 4, width * 0.36, colour=RED, outline=2.5)
    for tip in (left_tip, right_tip):
        c.solid(rect(tip[0] - width * 0.44, tip[1] - 3, width * 0.88, 9, 4), RUBBER, outline=2.5)


def bucket(c, width, height, outline=4):
    """A wooden bucket whose mouth is centred on the origin."""
    half, lip = width / 2, width * 0.11
    side = path(f"M{-half} 0L{-half * 0.78} {height - lip}Q0 {height + lip} {half * 0.78} {height - lip}L{half} 0Z")
    with c.inside(side, WOOD, outline=outline, rim=0.6):
        grain(c, side, WOOD, 90, 1, 0.4)
        for across in (-0.62, -0.22, 0.22, 0.62):
            c.stroke(line((across * half, 0), (across * half * 0.78, height)), DARK_WOOD.shade, outline * 0.5)
        for y in (height * 0.2, height * 0.62):
            hoop = path(f"M{-half} {y}Q0 {y + lip * 2} {half} {y}").stroked(height * 0.13)
            c.solid(hoop, IRON, outline=outline * 0.5, rim=0.9)
            rivet(c, 0, y + lip, height * 0.035, STEEL)
    c.solid(ellipse(0, 0, half, lip), WOOD.light, outline=outline, depth=0)
    c.fill(ellipse(0, 0.5, half * 0.84, lip * 0.58), DARK_WOOD.shade)


def stone_gem(c, radius):
    """The carved jade eye that opens the jungle's statue."""
    stone = tone("#a9b5a2", "#748274")
    with c.inside(star(0, 0, radius * 1.04, radius * 0.86, 10).rounded(radius * 0.1, radius * 0.05), stone,
                  outline=radius * 0.085, rim=0.9):
        for angle in range(-90, 270, 36):
            c.fill(circle(*polar(0, 0, radius * 0.78, angle), radius * 0.055), darker(stone.shade))
    gem(c, 0, 0, radius * 0.66, tone("#2fd6a8", "#0e8f7c", "#b5ffe6"), "round", outline=radius * 0.07)
