"""The four kinds of fish, heading left. Each has a body and a tail, plain and as seen through the water.

A body runs out of its picture's right edge at the height of the tail's joint, and the tail runs in at its left edge, so
the two meet without a seam however the tail flaps. The hook holds each fish just behind its lips.
"""

from contextlib import contextmanager

from drawkit import *
from drawkit.materials.faces import eye
from shared.crew.face import blush

_ORANGE = Tone("#ff7a14", "#e8540c", "#ffc070")
_PLUM = Tone("#e058ee", "#a838cc", "#ecc0ff")
_PINK = Tone("#ff8fb8", "#e8609a", "#ffd0e2")
_LEMON = Tone("#ffdc1e", "#f2ae22", "#fff6b0")
_LIME = Tone("#a2e230", "#56b03c", "#e6fab0")


def _both_ways(name, size):
    """Declares a drawing twice: as `name`, and as `name`_tint for under water."""
    def decorate(draw):
        @variants({name: False, f"{name}_tint": True}, size)
        def either(c, is_under_water):
            draw(c)
            if is_under_water:
                _dapple(c)
        return draw
    return decorate


def _dapple(c):
    """Sunlight through the waves. The level lays the sea's blue over the fish, so more blue here would muddy them."""
    with c.group(alpha=0.22, blend="atop"):
        for x in range(120, c.width - 40, 46):
            c.fill(taper([(x, 0), (x + 12, c.height * 0.2), (x + 6, c.height * 0.36), (x + 20, c.height * 0.55)],
                         16, 12, 1), GLOW)


def _fin(c, shape, colour, root, rays=5):
    """A fin whose rays fan out from the point `root`."""
    with c.inside(shape, colour, outline=4.5, depth=5) as fin:
        for x, y, _ in (fin.edge() - circle(*root, fin.thickness * 1.4)).along(rays + 2)[1:-1]:
            c.fill(taper([lerp(root, (x, y), 0.35), lerp(root, (x, y), 0.9)], 1, 4), colour.shade)


@contextmanager
def _body(c, shape, colour):
    """Shaded along the belly only, so that the shade does not end at the joint."""
    with c.inside(shape, colour, outline=5.5, depth=0) as body:
        yield body
        c.fill(body - body.moved(0, -13) - body.moved(-14, -13),
               linear((c.width - 70, 0), (c.width - 12, 0), colour.shade, with_alpha(colour.shade, 0)), 0.45)


@contextmanager
def _tail(c, shape, colour):
    """`shape` is the upper half, about the joint."""
    whole = path(shape) | path(shape).scaled(1, -1, about=(0, 0))
    with c.at(0, c.height / 2), c.inside(whole.grown(0.1).rounded(3, 2), colour, outline=5, depth=0) as tail:
        yield tail
        for angle in (-34, -17, 0, 17, 34):
            c.fill(taper([polar(8, 0, c.width * 0.34, angle), polar(8, 0, c.width * 0.8, angle)], 1, 4), INK, 0.16)


def _scales(c, area, size, paint):
    left, top, right, bottom = (round(side) for side in area.bounds)
    for column, x in enumerate(range(left, right, size)):
        for y in range(top + column % 2 * size * 3 // 4, bottom, size * 3 // 2):
            if area.contains(x, y):
                c.stroke(arc(x - size * 0.4, y, size * 0.7, -62, 62), paint, 3)


def _grin(c, shape, tongue):
    with c.inside(path(shape).rounded(2), "#7a1f2b", outline=4, depth=0):
        c.fill(ellipse(*tongue, 15, 9), "#f47d86")


@_both_ways("fish_1", (292, 165))
def clownfish(c):
    """Orange with white bands, and always laughing."""
    _fin(c, "M108 36C116 2 160-2 186 14C206 2 240 12 248 48Z", _ORANGE, (170, 70), 7)
    _fin(c, "M186 116C200 150 240 146 246 88Z", _ORANGE, (204, 96), 3)
    _fin(c, "M104 128C108 166 146 170 158 128Z", _ORANGE, (122, 116), 3)
    with _body(c, "M8 76C10 40 60 22 116 24C190 26 236 46 276 45H310V74H276C240 80 200 140 112 140C50 140 6 114 8 76Z",
               _ORANGE):
        for band in (taper("M104 10Q132 80 104 150", 26, 30, 26), taper("M186 14Q168 76 196 140", 22, 38, 22),
                     taper("M256 30Q250 60 258 96", 15)):
            c.solid(band, WHITE, outline=4, depth=0)
        c.fill(taper("M30 50Q48 34 84 32", 2, 7, 2), WHITE, 0.6)
    _fin(c, "M134 94C150 72 182 78 180 100C178 122 148 120 134 94Z", _ORANGE, (134, 94), 3)
    eye(c, 66, 62, 21, 23, look=(-0.5, 0), iris=SAPPHIRE, pupil=0.58)
    blush(c, 84, 100, 12)
    _grin(c, "M14 88Q38 98 64 90C58 122 26 120 14 88Z", (42, 115))


@_both_ways("fish_1_tail", (98, 93))
def clownfish_tail(c):
    with _tail(c, "M-20 0V-14.5H10C30-16 42-42 68-43C88-42 94-20 94 0Z", _ORANGE) as tail:
        c.fill(tail - tail.moved(-14, 0), WHITE)


@_both_ways("fish_2", (293, 165))
def parrotfish(c):
    """Plum with pink fins, long lashes and a pout."""
    _fin(c, "M96 36Q112 2 140 4Q144 14 152 18Q168 6 186 12Q188 24 196 30Q214 24 228 34Q226 60 240 84Z", _PINK,
         (150, 90), 7)
    _fin(c, "M176 138C196 168 236 166 244 120Z", _PINK, (196, 116), 3)
    with _body(c, "M18 100C26 52 70 26 124 28C196 30 230 90 274 92H310V119H274C230 120 200 154 122 154"
                  "C64 154 20 138 18 100Z", _PLUM):
        c.fill("M10 116C80 136 170 138 260 116V170H10Z", _PLUM.light)
        _scales(c, ellipse(176, 84, 62, 48), 17, _PLUM.light)
        c.stroke("M112 62Q128 96 110 128", _PLUM.shade, 4)
        c.fill(taper("M42 66Q60 42 98 37", 2, 7, 2), WHITE, 0.6)
    _fin(c, "M130 112C150 92 186 100 184 118C180 142 144 140 130 112Z", _PINK, (130, 112), 3)
    for angle in (-100, -70, -40):
        c.stroke(line(polar(74, 80, 22, angle), polar(74, 80, 33, angle + 8)), INK, 4)
    eye(c, 74, 80, 21, 23, look=(-0.5, 0), iris=EMERALD, pupil=0.58)
    blush(c, 82, 118, 12, 0.6)
    lips = union(ellipse(21, 98, 17, 10, 16), ellipse(23, 114, 15, 10, -14))
    c.solid(lips, _PINK, outline=4, depth=4, highlight=0.6)
    c.stroke("M12 107Q36 112 54 102", INK, 4)


@_both_ways("fish_2_tail", (89, 114))
def parrotfish_tail(c):
    with _tail(c, "M-20 0V-13.5H8C30-16 40-50 85-53C81-30 68-12 56 0Z", _PINK):
        c.fill(ellipse(0, 0, 30, 26), _PLUM)


@_both_ways("fish_3", (243, 218))
def angelfish(c):
    """Tall and yellow, with blue stripes and a sail of a fin."""
    _fin(c, "M80 66C104 18 160 0 222 6C196 30 196 80 214 128Z", SAPPHIRE, (130, 110), 6)
    _fin(c, "M110 186C140 214 190 218 226 210C208 196 204 180 210 156Z", SAPPHIRE, (150, 150), 4)
    with _body(c, "M6 120C6 108 22 108 30 100C48 62 84 44 120 46C180 50 196 132 230 136H260V162H230"
                  "C200 164 176 198 116 198C72 198 44 172 30 146C20 140 6 136 6 120Z", _LEMON):
        for spine, width in (("M112 40Q140 120 112 204", 20), ("M152 50Q176 126 154 200", 17),
                             ("M190 96Q202 140 192 184", 12)):
            c.fill(taper(spine, width * 0.5, width, width * 0.5), SAPPHIRE)
        c.fill(taper("M48 88Q64 62 98 55", 2, 7, 2), WHITE, 0.75)
    _fin(c, "M112 150C126 128 160 132 158 152C156 174 126 174 112 150Z", _ORANGE, (112, 150), 3)
    eye(c, 76, 106, 22, 25, look=(-0.5, -0.1), iris=AMETHYST, pupil=0.58)
    blush(c, 82, 148, 12)
    c.stroke("M9 123Q34 142 56 132M53 126L60 137", INK, 4)


@_both_ways("fish_3_tail", (89, 85))
def angelfish_tail(c):
    with _tail(c, "M-20 0V-13H8C30-14 46-36 80-40Q86-20 78 0Z", SAPPHIRE):
        c.fill(ellipse(0, 0, 32, 28), _LEMON)


@_both_ways("fish_4", (388, 115))
def pike(c):
    """Long, green and spotted, with a goofy overbite."""
    _fin(c, "M146 30Q160 2 180 4L188 14L204 5L212 17L230 10L236 22L254 18L262 46Z", _ORANGE, (200, 60), 6)
    _fin(c, "M292 54Q312 22 342 36L340 64Z", _ORANGE, (312, 66), 3)
    _fin(c, "M262 88Q284 120 320 108L312 80Z", _ORANGE, (284, 78), 3)
    with _body(c, "M6 60C8 44 40 42 60 32C90 18 130 20 170 24C250 32 320 60 370 61H400V84H370C310 84 240 104 150 104"
                  "C90 104 44 98 26 84C10 80 4 72 6 60Z", _LIME):
        c.fill("M0 72C100 86 240 84 370 78V120H0Z", _LIME.light)
        for x, y, radius in ((158, 42, 8), (186, 54, 6), (208, 42, 7), (234, 58, 8), (262, 54, 5), (288, 66, 6),
                             (318, 68, 4)):
            c.fill(circle(x, y, radius), DARK_LEAF)
        c.stroke("M122 44Q136 68 122 92", _LIME.shade, 4)
    _fin(c, "M142 78C160 62 194 68 192 84C188 102 156 100 142 78Z", _ORANGE, (142, 78), 3)
    for x in (26, 42):
        c.solid(rect(x, 71 + (x - 26) * 0.15, 14, 16, 4), WHITE, outline=3, depth=0)
    c.stroke("M9 68Q50 82 86 70M82 64L90 75", INK, 4)
    c.fill(circle(26, 54, 2.5), INK)
    eye(c, 62, 28, 17, 20, look=(-0.2, 0.3), pupil=0.5)
    eye(c, 88, 32, 21, 24, look=(-0.7, 0), pupil=0.5)
    blush(c, 104, 72, 10)


@_both_ways("fish_4_tail", (66, 67))
def pike_tail(c):
    with _tail(c, "M-20 0V-11.5H6C22-12 32-28 63-30C59-18 52-8 46 0Z", _ORANGE):
        c.fill(ellipse(0, 0, 22, 22), _LIME)
