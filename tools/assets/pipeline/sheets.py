"""Packs rendered frames into a sheet's two images and writes its data file."""

import json

from . import packer, pictures
from .registry import AssetError


def data_name(module):
    return f"sheets/{module}.json"


def write_sheet(folder, table, frame_files):
    """`frame_files` holds the rendered frames of the SheetTable, in position order."""
    from PIL import Image
    cuts = [_cut(Image.open(file), table.trim and name not in table.untrimmed)
            for name, file in zip(table.frames, frame_files)]
    identities = [(image.size, image.tobytes()) for image, _ in cuts]
    distinct = {identity: image for identity, (image, _) in zip(identities, cuts)}
    corners = packer.pack([image.size for image in distinct.values()], *table.size)
    if corners is None:
        share = sum(image.width * image.height for image in distinct.values()) / (table.size[0] * table.size[1])
        raise AssetError(f"overfull: its frames, {share:.0%} of {table.size[0]} by {table.size[1]}, do not fit")

    placed = list(zip(distinct.values(), corners))
    pictures.save(_compose(table.size, placed), folder / table.png)
    halves = [(pictures.halved(image), _halved(corner)) for image, corner in placed]
    pictures.save(_compose(_halved(table.size), halves), folder / pictures.half_name(table.png))

    corner_of = dict(zip(distinct, corners))
    frames = [{"name": name, "x": corner_of[identity][0], "y": corner_of[identity][1],
               "width": image.width, "height": image.height, **trim_fields}
              for name, identity, (image, trim_fields) in zip(table.frames, identities, cuts)]
    path = folder / data_name(table.module)
    path.parent.mkdir(exist_ok=True)
    path.write_text(json.dumps({"png": table.png, "width": table.size[0], "height": table.size[1],
                                "frames": frames, **table.data}, indent=1) + "\n")


def _halved(numbers):
    return tuple((number + 1) // 2 for number in numbers)


def _cut(image, trim):
    """The part of a frame that is packed, and its trim fields if that is less than the whole."""
    if not trim:
        return image, {}
    left, top, right, bottom = image.getchannel("A").getbbox() or (0, 0, 1, 1)
    # Cutting on even pixels keeps the frames of an animation in register at half size.
    box = (left - left % 2, top - top % 2, min(right + right % 2, image.width), min(bottom + bottom % 2, image.height))
    if box == (0, 0, *image.size):
        return image, {}
    return image.crop(box), {"sourceX": box[0], "sourceY": box[1],
                             "sourceWidth": image.width, "sourceHeight": image.height}


def _compose(size, placed):
    """Each frame's edge is repeated one pixel outwards, so that filtering finds no gap beside a stretched tile."""
    import numpy
    from PIL import Image
    pixels = numpy.zeros((size[1], size[0], 4), numpy.uint8)
    for image, (x, y) in placed:
        padded = numpy.pad(numpy.asarray(image), ((1, 1), (1, 1), (0, 0)), mode="edge")
        pixels[y - 1:y + image.height + 1, x - 1:x + image.width + 1] = padded
    return Image.fromarray(pixels, "RGBA")
