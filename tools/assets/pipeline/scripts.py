"""Runs asset scripts. Only worker processes do, so a build with nothing to do imports no kit."""

import importlib
import json
import os
import sys

from . import registry
from .cache import file_digest
from .imports import ImportGraph

MANIFEST = "manifest.json"


def load(assets, script):
    """Imports a script as a module below assets/ and returns what it declared."""
    if str(assets) not in sys.path:
        sys.path.insert(0, str(assets))
    name = ".".join(script.relative_to(assets).with_suffix("").parts)
    if name not in sys.modules:
        registry.declared.pop(name, None)  # left by an import that failed half-way
    importlib.import_module(name)
    return registry.declared[name]


def write_manifest(folder, assets, script):
    """Records the names that a script declares and the data files that it and its imports read."""
    declarations = load(assets, script)
    imported = {str(path) for path in ImportGraph(assets).inputs(script)}
    data_files = [path for name, module in registry.declared.items() for path in module.data_files
                  if getattr(sys.modules.get(name), "__file__", None) in imported]
    (folder / MANIFEST).write_text(json.dumps({
        "files": list(declarations.files),
        "pictures": {name: size for name, (size, _) in declarations.pictures.items()},
        "data": {os.path.relpath(path, assets): file_digest(path) for path in sorted(data_files)},
    }))


def write_file(folder, assets, script, name, output):
    """Has a script write one of the files that it registered."""
    path = folder / output
    path.parent.mkdir(parents=True, exist_ok=True)
    load(assets, script).files[name](path)
    if not path.is_file() or path.stat().st_size == 0:
        raise registry.AssetError("its script wrote nothing")
