"""The pieces of the more-apps page. The game tints all but the shadow and the mask."""

from drawkit import *


@variants({"pill-small": 200, "pill-big": 280}, lambda width: (width, 117))
def pill(c, width):
    """A raised button. Its face is a light grey, so that the tint leaves room for a gleam."""
    face = rect(5, 12, width - 10, 88, 44)
    c.solid(face | face.moved(0, 8), "#a4a4a4", outline=4.5, ink="#5c5c5c", depth=0)
    c.fill(face.grown(-2), vertical(12, 100, "#f2f2f2", "#d8d8d8"))
    c.fill(taper(f"M22 44Q28 23 54 23H{width * 0.6}", 5, 9, 2), WHITE)


@variants({"empty_icon_ios": 46, "empty_icon_gp": 34}, (220, 220))
def empty_icon(c, corner_radius):
    """A faint seascape, until the app's own icon has come."""
    faint = "#ebebeb"
    with c.inside(rect(4, 4, 212, 212, corner_radius), WHITE, outline=4, ink=faint, depth=0):
        c.fill("M0 160Q27 176 55 160T110 160T165 160T220 160V220H0Z", faint)
        c.fill(path("M106 44Q70 84 60 124H106ZM116 58Q150 86 156 124H116Z").rounded(3), faint)
        c.fill("M54 132H166Q158 158 138 160H82Q62 158 54 132Z", faint)


@picture("dot_white", (26, 26))
def dot(c):
    """A bead of the carousel's row."""
    c.solid(circle(13, 13, 11), WHITE, outline=2, ink="#cfcfcf", depth=0)


@picture("shadow", (64, 116))
def header_shadow(c):
    """What the header casts on a banner, whose top edge lies at y 70. It is stretched sideways."""
    c.fill(c.box, vertical(70, 116, with_alpha(INK, 0.3), (0.35, with_alpha(INK, 0.09)), with_alpha(INK, 0)))


@picture("mask.jpg", (356, 300))
def carousel_mask(c):
    """Its black edges fall beyond the sides of the screen."""
    c.fill(c.box, BLACK)
    c.fill(rect(8, 0, 340, 300), WHITE)
