"""The drawing kit. `from drawkit import *` gives all of it but the materials. See assets/README.md."""

from .canvas import Canvas
from .colours import Tone, darker, lighter, linear, mix, radial, tone, vertical, with_alpha
from .declare import Frame, film, picture, series, variants
from .lettering import lettering, missing_glyphs, text_shape
from .numbers import ease, lerp, polar, seeded, wave
from .palette import *
from .shapes import (Shape, arc, blob, capsule, circle, ellipse, line, lumpy, path, polygon, rect, spline, star, taper,
                     union)
