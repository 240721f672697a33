"""Finds the project's Python files that a script depends on, without running it."""

import ast
import re
from pathlib import Path

from .cache import file_digest

TOOLS = Path(__file__).resolve().parent.parent

# Parsing only the import statements keeps a build with nothing to do quick.
_IMPORT = re.compile(r"^[ \t]*(import[ \t].*|from[ \t]+[\w.]+[ \t]+import[ \t]*(?:\([^)]*\)|(?:.*\\\n)*.*))", re.M)


class ImportGraph:
    """The imports among the files under assets/ and tools/assets/. Each file is read once."""

    def __init__(self, assets):
        self._roots = (assets, TOOLS)
        self._direct = {}
        self._digests = {}

    def digest(self, path):
        if path not in self._digests:
            self._digests[path] = file_digest(path)
        return self._digests[path]

    def inputs(self, script):
        """{path: digest} of the script and of all that it imports, directly or not, in a repeatable order."""
        found, waiting = {}, [script]
        while waiting:
            path = waiting.pop()
            if path not in found:
                found[path] = self.digest(path)
                waiting += self._imports_of(path)
        return found

    def _imports_of(self, path):
        if path not in self._direct:
            self._direct[path] = [file for roots, parts in self._imported_names(path)
                                  for root in roots for file in _files_along(root, parts)]
        return self._direct[path]

    def _imported_names(self, path):
        for statement in _IMPORT.findall(re.sub(r"#.*", "", path.read_text(encoding="utf-8"))):
            try:
                node = ast.parse(statement).body[0]
            except SyntaxError:
                continue  # a line of prose that begins with "import"
            for alias in node.names:
                if isinstance(node, ast.Import):
                    yield self._roots, alias.name.split(".")
                else:
                    roots = [path.parents[node.level - 1]] if node.level else self._roots
                    yield roots, (node.module.split(".") if node.module else []) + [alias.name]


def _files_along(folder, parts):
    """The files that importing the dotted name `parts` from `folder` runs."""
    for part in parts:
        for file in (folder / part / "__init__.py", folder / f"{part}.py"):
            if file.is_file():
                yield file
        folder = folder / part
        if not folder.is_dir():
            return
