"""Turns the sources into the list of jobs that make the resources."""

import json
import shutil
from dataclasses import replace
from pathlib import Path

from . import pictures, scripts, sheet_table, sheets
from .cache import digest
from .imports import ImportGraph
from .jobs import Job
from .registry import AssetError
from .sources import Source, files_in, read_scripts

SCRIPTED_FOLDERS = ("films", "songs", "sounds", "pictures", "sheets")  # the slowest jobs start first
COPIED_FOLDERS = {"emitters": "", "texts": "", "code_reactions": "code_reactions"}
PICTURE_SUFFIXES = (".svg", ".png", ".jpg")
MEDIA_SUFFIXES = (".wav", ".mp3", ".ogg", ".m4a", ".mp4")


def copy_file(folder, source, output):
    if source.suffix == ".json":
        try:
            json.loads(source.read_bytes())
        except ValueError as error:
            raise AssetError(f"not valid JSON: {error}") from None
    (folder / output).parent.mkdir(parents=True, exist_ok=True)
    shutil.copyfile(source, folder / output)


class Plan:
    """`jobs` makes every resource. Faults in the sources go to the runner's failures."""

    def __init__(self, assets, runner):
        self.jobs = []
        self._assets = assets
        self._cache = runner.cache
        self._failures = runner.failures
        self._graph = ImportGraph(assets)
        self._recipes = {module: digest(list(self._graph.inputs(Path(module.__file__)).values()))
                         for module in (pictures, sheets)}
        self._files = {name: files_in(assets / name) for name in (*SCRIPTED_FOLDERS, *COPIED_FOLDERS)}
        self._provided = read_scripts(assets, [path for name in SCRIPTED_FOLDERS for path in self._files[name]
                                               if path.suffix == ".py"], self._graph, runner)
        for name in ("films", "songs", "sounds"):
            self._add_media(name)
        self._add_loose_pictures()
        self._add_written_files(self._assets / "pictures", self._files["pictures"])
        for path in self._files["sheets"]:
            if path.name == "sheet.toml":
                self._add_sheets(path)
        for name, target in COPIED_FOLDERS.items():
            for path in self._files[name]:
                self._add_copy(path, str(target / path.relative_to(assets / name)))
        self._reject_clashes()

    def _relative(self, path):
        return str(path.relative_to(self._assets))

    def _file_source(self, path):
        return Source(path, {path: self._graph.digest(path)})

    def _add(self, source, recipe, write, arguments, outputs):
        self.jobs.append(Job(outputs[0], digest(source.key(), recipe, outputs), write, arguments, source.inputs,
                             outputs, source=self._relative(source.path)))

    def _add_copy(self, path, output):
        self._add(self._file_source(path), "copy", copy_file, (path, output), (output,))

    def _declared(self, root, files, kind):
        """(path below `root`, Source) for everything of one kind that the scripts among `files` declare."""
        for path in files:
            for source in self._provided.get(path, {}).get(kind, ()):
                yield path.parent.relative_to(root) / source.name, source

    def _add_media(self, folder_name):
        root, files = self._assets / folder_name, self._files[folder_name]
        recorded = {path.relative_to(root): path for path in files if path.suffix in MEDIA_SUFFIXES}
        self._add_written_files(root, files, recorded)
        for output, path in recorded.items():
            self._add_copy(path, str(output))

    def _add_written_files(self, root, files, recorded=()):
        """The files that scripts write themselves, but for those that a recording of the same name replaces."""
        for output, source in self._declared(root, files, "files"):
            if output not in recorded:
                arguments = (self._assets, source.path, source.name, str(output))
                self._add(source, "script", scripts.write_file, arguments, (str(output),))

    def _picture_sources(self, root, files):
        """{path below `root` with the suffix to be written: Source}. A picture file replaces a script's picture."""
        found = {}
        for name, source in self._declared(root, files, "pictures"):
            name = name if name.suffix in PICTURE_SUFFIXES else Path(f"{name}.png")
            if name in found:
                self._failures[self._relative(root / name)] = (
                    f"drawn by both {found[name].path.name} and {source.path.name}")
            found[name] = source
        for path in files:
            if path.suffix in PICTURE_SUFFIXES:
                name = path.relative_to(root)
                name = name.with_suffix("") if name.stem.endswith(".jpg") else name
                choices = [name.with_suffix(suffix) for suffix in (".png", ".jpg")]
                name = next((choice for choice in choices if choice in found), choices[name.suffix == ".jpg"])
                found[name] = replace(self._file_source(path), size=found[name].size if name in found else None)
        return found

    def _add_loose_pictures(self):
        for name, source in self._picture_sources(self._assets / "pictures", self._files["pictures"]).items():
            arguments = (self._assets, source.path, source.name, source.size, str(name))
            self._add(source, self._recipes[pictures], pictures.write_loose, arguments,
                      (str(name), pictures.half_name(name)))

    def _add_sheets(self, path):
        files = [file for file in self._files["sheets"] if file.parts[:len(path.parts) - 1] == path.parts[:-1]]
        sources = self._picture_sources(path.parent, files)
        try:
            tables = sheet_table.read(path)
        except AssetError as error:
            self._failures[self._relative(path)] = str(error)
            return
        if any(file.suffix == ".py" and file not in self._provided for file in files):
            return  # the script's own failure says more than a list of its missing frames would
        for table in tables:
            try:
                self._add_sheet(path, table, sources)
            except AssetError as error:
                self._failures[f"sheets/{table.module}"] = str(error)

    def _add_sheet(self, path, table, sources):
        own = {name.stem: source for folder in (Path(), Path(table.variant))
               for name, source in sources.items() if name.parent == folder}
        if missing := [name for name in table.frames if name not in own]:
            raise AssetError("missing frame: nothing draws " + ", ".join(missing))
        if unlisted := [name for name in own if name not in table.frames]:
            raise AssetError("sheet.toml does not list " + ", ".join(unlisted))
        frames = [self._frame_job(table, name, own[name]) for name in table.frames]
        key = digest(table, [frame.key for frame in frames], self._recipes[sheets])
        frame_files = [self._cache.entry(frame.key) / pictures.FRAME_FILE for frame in frames]
        outputs = (sheets.data_name(table.module), table.png, pictures.half_name(table.png))
        self.jobs.append(Job(f"sheets/{table.module}", key, sheets.write_sheet, (table, frame_files), {}, outputs,
                             frames, self._relative(path)))

    def _frame_job(self, table, name, source):
        size = table.frames[name] or source.size
        if source.size and source.size != size:
            raise AssetError(f"wrong size: {name} is drawn at {list(source.size)} but listed as {list(size)}")
        return Job(f"sheets/{table.module}/{name}", digest(source.key(), size, self._recipes[pictures]),
                   pictures.write_frame, (self._assets, source.path, source.name, size), source.inputs)

    def _reject_clashes(self):
        makers = {}
        for job in self.jobs:
            for output in job.outputs:
                if makers.setdefault(output, job) is not job:
                    self._failures[output] = f"made by both {makers[output].source} and {job.source}"
        self.jobs = [job for job in self.jobs if all(makers[output] is job for output in job.outputs)]
