"""Labelled contact sheets of built pictures, for looking at."""

import json
from fnmatch import fnmatchcase

from PIL import Image, ImageDraw, ImageFont

from .pictures import HALF_SUFFIX
from .registry import AssetError
from .sheets import data_name

PAGE_WIDTH = 1800
MARGIN = 10
LABEL_HEIGHT = 32
PAGE_COLOUR = "#39434f"
CELL_COLOUR = "#8fa9b8"  # shows both dark outlines and white particles


def sheet_frames(resources, module):
    """{name: image at its logical size} of a built sheet."""
    sheet = json.loads((resources / data_name(module)).read_text())
    packed = Image.open(resources / sheet["png"])
    frames = {}
    for frame in sheet["frames"]:
        x, y, width, height = (frame[key] for key in ("x", "y", "width", "height"))
        image = Image.new("RGBA", (frame.get("sourceWidth", width), frame.get("sourceHeight", height)))
        image.paste(packed.crop((x, y, x + width, y + height)), (frame.get("sourceX", 0), frame.get("sourceY", 0)))
        frames[frame["name"]] = image
    return frames


def folder_pictures(folder):
    """{name: image} of the full-size pictures in a folder."""
    return {path.name: Image.open(path).convert("RGBA") for path in sorted(folder.glob("*"))
            if path.suffix in (".png", ".jpg") and not path.stem.endswith(HALF_SUFFIX)}


def write_contact_sheet(resources, subject, path, largest_side, only=()):
    """`subject` is a sheet's module name or a resource folder; `only` holds patterns for the names to show."""
    is_sheet = (resources / data_name(subject)).is_file()
    images = sheet_frames(resources, subject) if is_sheet else folder_pictures(resources / subject)
    cells = [_cell(name, image, largest_side) for name, image in images.items()
             if not only or any(fnmatchcase(name, f"*{pattern}*") for pattern in only)]
    if not cells:
        raise AssetError(f'"{subject}" is neither a built sheet nor a folder with such pictures')
    width = max(PAGE_WIDTH, max(cell.width for cell in cells) + 2 * MARGIN)
    x, y, bottom, corners = MARGIN, MARGIN, 0, []
    for cell in cells:
        if x + cell.width + MARGIN > width:
            x, y = MARGIN, bottom
        corners.append((x, y))
        x, bottom = x + cell.width + MARGIN, max(bottom, y + cell.height + MARGIN)
    page = Image.new("RGB", (width, bottom), PAGE_COLOUR)
    for cell, corner in zip(cells, corners):
        page.paste(cell, corner)
    path.parent.mkdir(parents=True, exist_ok=True)
    page.save(path)


def _cell(name, image, largest_side):
    font = ImageFont.truetype("DejaVuSans.ttf", 13)
    label = f"{name}\n{image.width}x{image.height}"
    image.thumbnail((largest_side, largest_side), Image.LANCZOS)
    label_width = max(round(font.getlength(line)) for line in label.split("\n"))
    cell = Image.new("RGB", (max(image.width, label_width), image.height + LABEL_HEIGHT), PAGE_COLOUR)
    cell.paste(CELL_COLOUR, (0, 0, *image.size))
    cell.paste(image, (0, 0), image)
    ImageDraw.Draw(cell).text((0, image.height + 1), label, font=font, fill="white", spacing=1)
    return cell
