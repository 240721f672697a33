"""Reads and checks a sheet.toml."""

import re
import tomllib
from dataclasses import dataclass

from .names import expand
from .registry import AssetError

CONTENT_SIDES = (128, 256, 512, 1024, 2048)
ANY_SIZE = "any"


@dataclass
class SheetTable:
    module: str
    variant: str  # empty unless the sheet is one of a family
    png: str
    size: tuple
    trim: bool
    frames: dict  # name -> logical size or None, in position order
    untrimmed: tuple  # the frames of a trimmed sheet that keep their whole frame, in position order
    data: dict  # the rest of the sheet's data file: sequence groups and extras


def read(path):
    """The sheet that the file describes, or one sheet for each of its [variants.NAME] tables."""
    try:
        table = tomllib.loads(path.read_text(encoding="utf-8"))
        variants = table.pop("variants", {"": {}})
        return [_sheet(path.parent.name, variant, table | changes) for variant, changes in variants.items()]
    except tomllib.TOMLDecodeError as error:
        raise AssetError(str(error)) from None
    except KeyError as error:
        raise AssetError(f"the key {error} is missing") from None


def _sheet(folder_name, variant, table):
    size = tuple(table.pop("size"))
    if len(size) != 2 or any(side not in CONTENT_SIDES for side in size):
        raise AssetError(f"wrong size: {list(size)} is not two powers of two from 128 to 2048")
    png = table.pop("png").replace("{variant}", variant)
    trim = table.pop("trim", False)
    frames = _frames(table.pop("frames"))
    positions = {name: position for position, name in enumerate(frames, 1)}
    whole = {name for pattern in table.pop("untrimmed", []) for name in expand(pattern)}
    if strangers := sorted(whole - frames.keys()):
        raise AssetError("untrimmed names no frame of the sheet: " + ", ".join(strangers))
    table["groups"] = {key: [_sequence(sequence, positions) for sequence in sequences]
                       for key, sequences in table.get("groups", {}).items()}
    if table["groups"] and table.setdefault("defaultGroup", next(iter(table["groups"]))) not in table["groups"]:
        raise AssetError(f'the default group "{table["defaultGroup"]}" is not a group')
    return SheetTable(f"{folder_name}_{variant}" if variant else folder_name, variant, png, size, trim, frames,
                      tuple(name for name in frames if name in whole), table)


def _frames(patterns):
    frames = {}
    for pattern, size in patterns.items():
        for name in expand(pattern):
            if name in frames or not re.fullmatch(r"[A-Za-z0-9_-]+", name):
                raise AssetError(f'the frame name "{name}" is repeated or has a character that is not allowed')
            frames[name] = None if size == ANY_SIZE else tuple(size)
    return dict(sorted(frames.items(), key=lambda frame: frame[0] + ".png"))


def _sequence(table, positions):
    frames = []
    for item in table["frames"]:
        pattern, _, hold = item.partition("*")
        for name in expand(pattern.strip()):
            if name not in positions:
                raise AssetError(f'missing frame: the sequence "{table["name"]}" plays "{name}"')
            frames += [positions[name]] * int(hold or 1)
    sequence = {"name": table["name"], "frames": frames, "time": table["time"], "loopCount": table.get("loopCount", 0)}
    if "loopDirection" in table:
        sequence["loopDirection"] = table["loopDirection"]
    return sequence
