"""What an asset script tells the build while it is imported. The kits' decorators call these functions."""

import sys
from collections import defaultdict
from dataclasses import dataclass, field
from pathlib import Path


class AssetError(Exception):
    """A fault in an asset's source. The build reports the message under the asset's name."""


@dataclass
class Declarations:
    """Everything that one module declared."""

    files: dict = field(default_factory=dict)  # file name -> build(path)
    pictures: dict = field(default_factory=dict)  # name -> (size or None, render(size))
    data_files: list = field(default_factory=list)


declared = defaultdict(Declarations)  # by module name


def _importing_module():
    """The globals of the innermost module being imported, however many helpers lie between it and us."""
    frame = sys._getframe()
    while frame.f_code.co_name != "<module>" and frame.f_back:
        frame = frame.f_back
    return frame.f_globals


def _declare(table, name, value):
    if name in table:
        raise AssetError(f'"{name}" is declared twice')
    table[name] = value


def register(file_name, build):
    """Declares a file of the script's resource folder. `build(path)` writes it or raises AssetError."""
    _declare(declared[_importing_module()["__name__"]].files, file_name, build)


def register_picture(name, size, render):
    """Declares a loose picture or a sheet's frame. `render(size)` returns an RGBA PIL image."""
    _declare(declared[_importing_module()["__name__"]].pictures, name, (size, render))


def data_file(relative_path):
    """The path of a file that a module reads, so that its assets are rebuilt with it. Call at module level."""
    module = _importing_module()
    path = (Path(module["__file__"]).parent / relative_path).resolve()
    declared[module["__name__"]].data_files.append(path)
    return path
