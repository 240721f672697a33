"""Shapes: immutable areas and lines that can be combined, moved and measured. y points down."""

import math
from functools import reduce

import numpy
from shapely import affinity, geometry, ops
from shapely.validation import make_valid

from . import svg_path
from .numbers import polar, seeded

_ROUNDNESS = 16  # segments in a quarter circle


def _parts(figure):
    if hasattr(figure, "geoms"):
        return [part for member in figure.geoms for part in _parts(member)]
    return [] if figure.is_empty else [figure]


def _only_areas(figure):
    if figure.geom_type in ("Polygon", "MultiPolygon"):
        return figure
    return geometry.MultiPolygon([part for part in _parts(figure) if part.geom_type == "Polygon"])


def _area(points):
    figure = geometry.Polygon(points if len(points) > 2 else None)
    return figure if figure.is_valid else _only_areas(make_valid(figure))


class Shape:
    """An area or a line. `a | b` unites, `a & b` intersects and `a - b` cuts; path data may stand for `b`."""

    def __init__(self, figure):
        self.figure = figure  # the shapely geometry

    def _combined(self, operation, other):
        mine, theirs = (f if f.is_valid else f.buffer(0) for f in (self.figure, as_shape(other).filled().figure))
        result = getattr(mine, operation)(theirs)
        return Shape(result if self.is_line else _only_areas(result))

    def __or__(self, other):
        return self.filled()._combined("union", other)

    def __and__(self, other):
        return self._combined("intersection", other)

    def __sub__(self, other):
        return self._combined("difference", other)

    @property
    def is_empty(self):
        return self.figure.is_empty

    @property
    def is_line(self):
        return self.figure.area == 0 and not self.is_empty

    @property
    def bounds(self):
        """(left, top, right, bottom)"""
        return self.figure.bounds or (0, 0, 0, 0)

    @property
    def size(self):
        left, top, right, bottom = self.bounds
        return right - left, bottom - top

    @property
    def centre(self):
        left, top, right, bottom = self.bounds
        return (left + right) / 2, (top + bottom) / 2

    @property
    def length(self):
        return self.figure.length

    @property
    def thickness(self):
        """About the width of a strip, or the radius of a disc."""
        return 2 * self.figure.area / self.length if self.length else 0

    def contours(self):
        """(points, is closed) for each ring and line."""
        for part in _parts(self.figure):
            if part.geom_type == "Polygon":
                yield from ((list(ring.coords), True) for ring in (part.exterior, *part.interiors))
            else:
                yield list(part.coords), False

    def contains(self, x, y):
        return self.figure.contains(geometry.Point(x, y))

    def moved(self, dx, dy):
        return Shape(affinity.translate(self.figure, dx, dy))

    def scaled(self, x, y=None, about=None):
        """Scaled about a point, by default its centre."""
        return Shape(affinity.scale(self.figure, x, x if y is None else y, origin=about or self.centre))

    def rotated(self, angle, about=None):
        """Turned clockwise about a point, by default its centre."""
        return Shape(affinity.rotate(self.figure, angle, origin=about or self.centre))

    def mirrored(self, x=0):
        """Flipped left to right about the vertical line at `x`."""
        return self.scaled(-1, 1, about=(x, 0))

    def symmetric(self, x=0):
        """A half united with its mirror image."""
        return (self | self.mirrored(x)).grown(0.05).grown(-0.05)

    def fitted(self, left, top, width, height, stretch=False):
        """As large as fits the box, and centred in it."""
        scales = (width / self.size[0], height / self.size[1])
        x, y = self.centre
        return self.scaled(*(scales if stretch else [min(scales)])).moved(left + width / 2 - x, top + height / 2 - y)

    def warped(self, move, step=4):
        """Bent by `move(x, y) -> (x, y)`, applied at least every `step` units: for flags, ribbons and squashes."""
        def bend(xs, ys):
            points = numpy.column_stack((xs, ys))
            fine = [point for a, b in zip(points, points[1:])
                    for point in numpy.linspace(a, b, math.ceil(math.dist(a, b) / step), endpoint=False)]
            return tuple(zip(*(move(x, y) for x, y in (*fine, points[-1]))))
        figure = ops.transform(bend, self.figure)
        return Shape(figure if figure.is_valid else figure.buffer(0))

    def grown(self, distance):
        """Offset outwards, or inwards when negative."""
        return Shape(self.figure.buffer(distance, _ROUNDNESS))

    def rounded(self, outer, inner=0):
        """With the outer corners, and the inner ones, rounded to these radii."""
        return self.filled().grown(inner).grown(-inner - outer).grown(outer)

    def edge(self):
        """The boundary of an area as a line."""
        return self if self.is_line or self.is_empty else Shape(_only_areas(self.figure).boundary)

    def stroked(self, width):
        """The area that a round pen covers along the line, or along the edge of the area."""
        return self.edge().grown(width / 2)

    def filled(self):
        """An area as it is; a line closed into an area."""
        if not self.is_line:
            return self
        return Shape(ops.unary_union([_area(points) for points, _ in self.contours()]))

    def hull(self):
        return Shape(self.figure.convex_hull)

    def at(self, fraction):
        """(x, y, direction in degrees) at a fraction of the way along the line or edge."""
        edge = self.edge().figure
        before, here, after = (edge.interpolate(min(1, max(0, fraction + step)), normalized=True)
                               for step in (-0.002, 0, 0.002))
        return here.x, here.y, math.degrees(math.atan2(after.y - before.y, after.x - before.x))

    def along(self, count):
        """`at` for `count` evenly spaced places, both ends included."""
        return [self.at(fraction) for fraction in numpy.linspace(0, 1, count)]

    def scatter(self, count, seed=0, spacing=0):
        """Up to `count` random points inside the area, at least `spacing` apart, from the top down."""
        chance, (left, top, right, bottom), points = seeded(seed), self.bounds, []
        for _ in range(count * 30):
            point = chance.uniform(left, right), chance.uniform(top, bottom)
            if len(points) == count:
                break
            if self.contains(*point) and (not spacing or all(math.dist(point, other) >= spacing for other in points)):
                points.append(point)
        return sorted(points, key=lambda point: point[1])


def as_shape(value):
    """A Shape for a Shape, SVG path data or a list of points (a smooth line through them)."""
    if isinstance(value, Shape):
        return value
    return path(value) if isinstance(value, str) else spline(value)


def path(data):
    """SVG path data. Subpaths closed with Z make an area (one inside another is a hole); otherwise it is a line."""
    subpaths = svg_path.flatten(data)
    if any(closed for _, closed in subpaths):
        return Shape(reduce(lambda a, b: a.symmetric_difference(b), (_area(points) for points, _ in subpaths)))
    lines = [points for points, _ in subpaths]
    return line(*lines[0]) if len(lines) == 1 else Shape(geometry.MultiLineString(lines))


def union(*shapes):
    """All the shapes as one. Lists and generators of shapes are taken too."""
    flat = [shape for item in shapes for shape in ([item] if isinstance(item, (Shape, str)) else item)]
    return Shape(ops.unary_union([as_shape(shape).filled().figure for shape in flat]))


def line(*points):
    return Shape(geometry.LineString(points))


def polygon(points):
    return Shape(_area(list(points)))


def rect(left, top, width, height, radius=0):
    radius = min(radius, width / 2 - 0.01, height / 2 - 0.01)
    box = Shape(geometry.box(left + radius, top + radius, left + width - radius, top + height - radius))
    return box.grown(radius) if radius > 0 else box


def ellipse(x, y, rx, ry, angle=0):
    turns = numpy.linspace(0, math.tau, 4 * max(12, min(60, round(max(rx, ry) / 3))), endpoint=False)
    shape = polygon(zip(x + rx * numpy.cos(turns), y + ry * numpy.sin(turns)))
    return shape.rotated(angle, (x, y)) if angle else shape


def circle(x, y, radius):
    return ellipse(x, y, radius, radius)


def arc(x, y, radius, start, end):
    """A line along a circle, between two angles."""
    return line(*(polar(x, y, radius, angle) for angle in numpy.linspace(start, end, 64)))


def star(x, y, outer, inner, points=5, angle=-90):
    return polygon(polar(x, y, inner if i % 2 else outer, angle + 180 * i / points) for i in range(2 * points))


def _through(points, closed):
    """A curve through the points. Its handles follow the length of each span, so uneven spacing makes no loops."""
    knots = [complex(*point[:2]) for point in points]
    count = len(knots)

    def heading(i):
        if len(points[i]) > 2 or (not closed and i in (0, count - 1)):
            return 0
        spans = (knots[i] - knots[i - 1], knots[(i + 1) % count] - knots[i])
        total = sum(span / abs(span) for span in spans if span)
        return total / abs(total) if total else 0

    curve = [knots[0]]
    for i in range(count if closed else count - 1):
        j = (i + 1) % count
        reach = abs(knots[j] - knots[i]) * 0.37
        curve += svg_path.bezier(knots[i], knots[i] + heading(i) * reach, knots[j] - heading(j) * reach, knots[j])
    return [(point.real, point.imag) for point in curve]


def spline(points):
    """A smooth line through the points. A point written (x, y, "corner") is a sharp one."""
    return line(*_through(list(points), closed=False))


def blob(points):
    """A smooth area through the points. A point written (x, y, "corner") is a sharp one."""
    return polygon(_through(list(points), closed=True)[:-1])


def lumpy(x, y, rx, ry, seed=0, lumps=9, roughness=0.14):
    """An irregular oval: a pebble, a puddle, a clod."""
    chance = seeded(seed)
    corners = (polar(0, 0, 1 + chance.uniform(-roughness, roughness), 360 * (i + chance.uniform(-0.2, 0.2)) / lumps)
               for i in range(lumps))
    return blob((x + rx * u, y + ry * v) for u, v in corners)


def capsule(start, end, start_radius, end_radius=None):
    """A straight limb whose round caps are centred on its two pivots."""
    return (circle(*start, start_radius) | circle(*end, start_radius if end_radius is None else end_radius)).hull()


def taper(spine, *widths):
    """A brush stroke or a bent limb: the line `spine`, with round ends, its width passing smoothly through `widths`."""
    spine = as_shape(spine).edge()
    steps = max(16, min(80, round(spine.length / 4)))
    profile = numpy.array(_through([(i * 1000, w) for i, w in enumerate(widths * 2 if len(widths) == 1 else widths)],
                                   closed=False))
    fractions = numpy.linspace(0, 1, steps + 1)
    radii = numpy.interp(fractions * profile[-1, 0], profile[:, 0], profile[:, 1]) / 2
    discs = [spine.figure.interpolate(fraction, normalized=True).buffer(max(radius, 0.05), 12)
             for fraction, radius in zip(fractions, radii)]
    hulls = [geometry.MultiPolygon(pair).convex_hull for pair in zip(discs, discs[1:])]
    return Shape(ops.unary_union(hulls).simplify(0.02))
