"""Finds out what every script and file under assets/ provides."""

import json
from dataclasses import dataclass
from pathlib import Path

from . import scripts
from .cache import digest
from .jobs import Job


@dataclass
class Source:
    """Where one picture or file comes from."""

    path: Path  # a script, or the file itself
    inputs: dict  # path -> digest
    name: str = ""  # as the script declared it
    size: tuple = None

    def key(self):
        return digest(list(self.inputs.values()), self.name, self.size)


def files_in(folder):
    """The source files below a folder, in a repeatable order."""
    return sorted(path for path in folder.rglob("*")
                  if path.is_file() and not path.name.startswith(".") and path.suffix not in (".pyc", ".md"))


def read_scripts(assets, paths, graph, runner):
    """{script: {"pictures": [Source], "files": [Source]}}. Only new and changed scripts are imported."""
    jobs = {path: _manifest_job(assets, path, graph) for path in paths}
    manifests = _manifests(jobs, runner)
    # Which data files a script reads is known only from its first manifest, and they may change what it declares.
    outdated = {path: _manifest_job(assets, path, graph, manifest["data"]) for path, manifest in manifests.items()
                if any(graph.digest(assets / name) != known for name, known in manifest["data"].items())}
    manifests = {path: manifest for path, manifest in manifests.items() if path not in outdated}
    manifests |= _manifests(outdated, runner)

    provided = {}
    for path, manifest in sorted(manifests.items()):
        inputs = jobs[path].inputs | {assets / name: graph.digest(assets / name) for name in manifest["data"]}
        provided[path] = {
            "pictures": [Source(path, inputs, name, size and tuple(size))
                         for name, size in manifest["pictures"].items()],
            "files": [Source(path, inputs, name) for name in manifest["files"]]}
    return provided


def _manifest_job(assets, path, graph, data_files=()):
    name = str(path.relative_to(assets))
    inputs = graph.inputs(path) | {assets / file: graph.digest(assets / file) for file in data_files}
    key = digest(name, list(inputs.values()), graph.digest(Path(scripts.__file__)))
    return Job(name, key, scripts.write_manifest, (assets, path), inputs)


def _manifests(jobs, runner):
    ready = {job.key for job in runner.run(list(jobs.values()))}
    return {path: json.loads((runner.cache.entry(job.key) / scripts.MANIFEST).read_text())
            for path, job in jobs.items() if job.key in ready}
