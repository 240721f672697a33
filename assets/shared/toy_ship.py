"""The little ship that bobs on the loading board."""

from drawkit import *


def toy_ship(c):
    """About the middle of its waterline: 92 wide, 104 above the water and 10 below."""
    c.solid(capsule((0, -98), (0, -20), 3), WOOD, outline=2.5, depth=0)
    c.solid("M3-101Q14-104 28-96Q16-88 3-89Z", NAVY, outline=2.5, depth=0)
    with c.inside("M-26-83H26Q38-60 28-36Q2-44-24-36Q-18-60-26-83Z", CREAM, outline=3, depth=4):
        c.stroke("M-11-86Q-1-60-9-34M13-86Q23-60 15-34", RED, 11)
    hull = path("M-43-32H-24L-20-23H22L28-30L45-34Q42-2 26 9H-28Q-42-6-43-32Z").rounded(2)
    with c.inside(hull, WOOD, outline=3, depth=5):
        c.stroke("M-46-22Q0-10 46-24", RED, 13)
        c.stroke("M-46-14Q0-2 46-16", GOLD, 3)
