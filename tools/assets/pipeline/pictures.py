"""Renders one picture from its source and writes it at full and at half size."""

from pathlib import PurePosixPath

from . import scripts
from .registry import AssetError

HALF_SUFFIX = "-x05"
FRAME_FILE = "frame.png"


def half_name(path):
    path = PurePosixPath(path)
    return str(path.with_stem(path.stem + HALF_SUFFIX))


def halved(image):
    """The picture at half size, odd sides rounded up. Edges mix with nothing outside, so tiles stay opaque."""
    return image.reduce(2)


def render(assets, source, name, size):
    """The RGBA image of `source`, a script (which knows it as `name`) or a picture file. `size` may be None."""
    from PIL import Image
    if source.suffix == ".py":
        _, draw = scripts.load(assets, source).pictures[name]
        image = draw(size)
    else:
        image = _render_svg(source) if source.suffix == ".svg" else Image.open(source).convert("RGBA")
    if size and image.size != tuple(size):
        raise AssetError(f"wrong size: {source.name} is {image.width} by {image.height}, not {size[0]} by {size[1]}")
    return image


def _render_svg(source):
    import io
    import subprocess
    from PIL import Image
    result = subprocess.run(["rsvg-convert", source], capture_output=True)
    if result.returncode != 0:
        raise AssetError(result.stderr.decode().strip())
    return Image.open(io.BytesIO(result.stdout)).convert("RGBA")


def save(image, path):
    """Writes a straight-alpha PNG, or a JPEG in which what was transparent is black."""
    from PIL import Image
    path.parent.mkdir(parents=True, exist_ok=True)
    if path.suffix == ".jpg":
        flat = Image.alpha_composite(Image.new("RGBA", image.size, "black"), image)
        flat.convert("RGB").save(path, quality=95, subsampling=0)
    else:
        image.save(path, compress_level=4)


def write_loose(folder, assets, source, name, size, output):
    image = render(assets, source, name, size)
    save(image, folder / output)
    save(halved(image), folder / half_name(output))


def write_frame(folder, assets, source, name, size):
    render(assets, source, name, size).save(folder / FRAME_FILE, compress_level=1)
