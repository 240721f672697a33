"""The game's icon in the desktop's icon theme: a picture at each size that the desktop looks for, and a drawing
that scales to any other. All of them are drawn like icon.png, from shared/app_icon.py."""

import re
from pathlib import Path

import cairo
from drawkit import *
from drawkit import canvas as kit
from pipeline.registry import AssetError, register
from shared import app_icon

SIDES = (16, 24, 32, 48, 64, 128, 256, 512)
NAME = "romp-ahoy"


class Drawing(Canvas):
    """A canvas that writes an SVG file. Everything stays a path or a gradient: a layer, a blur or a pasted image
    would become a bitmap inside the drawing, so they are refused."""

    def __init__(self, path, width, height):
        self.width, self.height = width, height
        self._surface = cairo.SVGSurface(str(path), width, height)
        self._surface.set_document_unit(cairo.SVGUnit.PX)
        self.context = kit._context(self._surface)
        self._silhouette = None

    def close(self):
        self._surface.finish()

    def image(self):
        raise AssetError("a drawing has no pixels")

    def group(self, *arguments, **options):
        raise AssetError("a drawing takes no layers")

    def paste(self, image, x=0, y=0):
        raise AssetError("a drawing takes no bitmaps")

    def _shade(self, band, colours):
        # SVG cannot multiply, and cairo would put a multiplied shade in as a bitmap: the shade laid over is close.
        self.fill(band, colours.shade)


def _write_picture(side):
    def write(path):
        canvas = Canvas(side, side)
        with canvas.at(scale=side / app_icon.SIZE[0]):
            app_icon.app_icon(canvas)
        canvas.image().save(path, compress_level=9)
    return write


def _write_drawing(path):
    drawing = Drawing(path, *app_icon.SIZE)
    app_icon.app_icon(drawing)
    drawing.close()
    # The outlines' points to a hundredth of a pixel, as fine as any desktop draws: cairo's other digits only make
    # the file large. Transforms and colours keep theirs.
    path = Path(path)
    path.write_text(re.sub(r' d="[^"]*"', _rounded, path.read_text()))


def _rounded(outline):
    return re.sub(r"-?\d+\.\d+", lambda number: f"{float(number[0]):.2f}".rstrip("0").rstrip("."), outline[0])


for side in SIDES:
    register(f"{side}x{side}/apps/{NAME}.png", _write_picture(side))
register(f"scalable/apps/{NAME}.svg", _write_drawing)
