"""The island's parrots."""

from drawkit import *
from drawkit.materials.faces import eye


def parrot(c, colour=RED):
    """Plump, in flight to the left, 300 long."""
    for tip, feather in (((190, -10), SAPPHIRE), ((196, 30), TOPAZ), ((170, 62), colour)):
        c.solid(taper([(40, 14), lerp((40, 24), tip, 0.6), tip], 24, 36, 10), feather)
    for tip in ((-40, -96), (-14, -92), (6, -76)):
        c.solid(taper([(-44, -40), tip], 12, 20), TOPAZ, outline=4)
    with c.inside("M-90-6C-92-66-20-72 6-34C30-14 70-14 84 12C60 74-86 84-90-6Z", colour, highlight=0.4):
        c.fill(ellipse(-30, 56, 66, 34), TOPAZ.light)
    with c.inside("M-4 8C-14-50 30-120 110-138Q112-108 94-94Q108-76 80-56Q88-30 56-20Q46 16-4 8Z", colour):
        c.fill(circle(120, -130, 96), TOPAZ)
        c.fill(circle(120, -130, 62), SAPPHIRE)
    c.solid("M-80-26C-116-36-138-4-124 28Q-112 12-104 14Q-96 28-76 16Z", GOLD, outline=4.5)
    eye(c, -52, -20, 19, 22, look=(-0.5, 0), pupil=0.58)
