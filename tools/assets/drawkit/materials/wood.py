"""Wood, and the metal that holds it together."""

from .. import DARK_WOOD, INK, IRON, WHITE, WOOD, circle, ellipse, line, mix, path, rect, seeded, taper, tone
from ..shapes import as_shape


def grain(c, area, colour=WOOD, angle=0, seed=0, scale=1):
    """Streaks and the odd knot over an area, running at `angle`. Use it within `inside` or `clip`."""
    area, colours, chance = as_shape(area), tone(colour), seeded(seed)
    if area.is_empty:
        return
    flat = area.rotated(-angle, about=(0, 0))
    with c.at(rotate=angle):
        for x, y in flat.scatter(2 + int(area.figure.area / (2200 * scale ** 2)), seed, 17 * scale):
            half, bend = chance.uniform(18, 52) * scale, chance.uniform(-3, 3) * scale
            streak = [(x - half, y + bend), (x - half * 0.3, y - bend * 0.6), (x + half, y + bend * 0.4)]
            kind = chance.random()
            if kind < 0.08:
                c.stroke(ellipse(x, y, 11 * scale, 5 * scale), colours.shade, 2 * scale, 0.8)
                c.fill(ellipse(x, y, 4.5 * scale, 2 * scale), colours.shade)
            else:
                paint = colours.light if kind > 0.68 else colours.shade
                c.fill(taper(streak, 0.4, 3.2 * scale, 0.4), paint, 0.65)


def plank(c, shape, colour=WOOD, angle=0, seed=0, scale=1, **style):
    """One piece of wood. `style` is that of `solid`."""
    with c.inside(shape, colour, **{"rim": 0.6, **style}) as area:
        grain(c, area, colour, angle, seed, scale)


def boards(c, shape, board_width, colour=WOOD, angle=0, seed=0, scale=1, **style):
    """A surface of boards side by side, each a little different, running at `angle`."""
    colours, chance = tone(colour), seeded(seed)
    with c.inside(shape, colour, **style) as area, c.at(rotate=angle):
        left, top, right, bottom = area.rotated(-angle, about=(0, 0)).bounds
        count = max(1, round((bottom - top) / board_width))
        step = (bottom - top) / count
        for index in range(count):
            y = top + index * step
            board = rect(left, y, right - left, step)
            with c.clip(board):
                c.fill(board, chance.choice((colours.light, colours.shade)), chance.uniform(0.05, 0.28))
                grain(c, board, colour, 0, (seed, index), scale)
            if index:
                c.stroke(line((left, y + 3 * scale), (right, y + 3 * scale)), colours.light, 2.5 * scale, 0.6)
                c.stroke(line((left, y), (right, y)), mix(colours.shade, INK, 0.6), 3.5 * scale)


def rivet(c, x, y, radius=6, colour=IRON):
    """The domed head of a nail or a rivet."""
    colours = tone(colour)
    c.fill(circle(x + radius * 0.15, y + radius * 0.2, radius * 1.15), mix(colours.shade, INK, 0.45))
    c.fill(circle(x, y, radius * 0.9), colours.base)
    c.fill(circle(x - radius * 0.3, y - radius * 0.3, radius * 0.32), mix(colours.light, WHITE))


def barrel(c, left, top, width, height, colour=WOOD, hoops=IRON, outline=5, seed=0):
    """An upright barrel, seen a little from above, that fills the box."""
    def placed(data):
        return path(data).scaled(width / 100, height / 100, about=(0, 0)).moved(left, top)

    scale = min(1, width / 200)
    with c.inside(placed("M12 8Q-12 50 12 93Q50 107 88 93Q112 50 88 8Z"), colour, outline=outline, rim=0.5) as body:
        grain(c, body, colour, 90, seed, scale)
        for end, bulge in ((26, 10), (42, 37), (58, 63), (74, 90)):
            c.stroke(placed(f"M{end} 8Q{bulge} 55 {end} 100"), mix(tone(colour).shade, INK), max(1.5, 3.5 * scale))
        for y in (22, 68):
            c.solid(placed(f"M-4 {y}Q50 {y + 16} 104 {y}v9Q50 {y + 25} -4 {y + 9}Z"), hoops, outline=outline * 0.6,
                    rim=0.8)
            for x, sag in ((22, 10.5), (50, 12.5), (78, 10.5)):
                rivet(c, left + width * x / 100, top + height * (y + sag) / 100, height * 0.02, hoops)
    x, y = left + width / 2, top + height * 0.08
    c.solid(ellipse(x, y, width * 0.38, height * 0.08), tone(colour).light, outline=outline, depth=0)
    c.fill(ellipse(x, y + height * 0.005, width * 0.31, height * 0.05), DARK_WOOD)
