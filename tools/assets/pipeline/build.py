"""One run of the asset build: plan, make what the cache lacks, and bring the output folder up to date."""

import contextlib
import fcntl
import json
import shutil
from dataclasses import dataclass
from fnmatch import fnmatchcase

from .cache import Cache
from .jobs import Runner
from .plan import Plan

INDEX = ".assets-index.json"


@dataclass
class Result:
    resources: int
    made: list  # the names of the jobs that were not in the cache
    failures: dict  # name -> message


def build(assets, out, cache_folder, processes, patterns=()):
    """Builds the assets whose resource path or source path contains one of `patterns`; all without any."""
    def wanted(*names):
        return not patterns or any(fnmatchcase(name, f"*{pattern}*") for name in names for pattern in patterns)

    runner = Runner(Cache(cache_folder), processes)
    plan = Plan(assets.resolve(), runner)
    # A source that could not be read hides its outputs, which must not then pass for stale.
    plan_is_whole = not runner.failures
    jobs = [job for job in plan.jobs if wanted(job.source, *job.outputs)]
    if jobs:  # otherwise any of these faults may be the reason that nothing matched
        folders = tuple(job.source.rpartition("/")[0] + "/" for job in jobs)
        runner.failures = {name: message for name, message in runner.failures.items()
                           if wanted(name) or name.startswith(folders)}
    elif patterns:
        runner.failures[" ".join(patterns)] = "no asset matches"
    runner.done.clear()
    ready = runner.run(jobs)
    with _index_of(out) as index:
        for job in ready:
            _install(job, runner.cache, out, index)
        if plan_is_whole:
            _remove_stale({output for job in plan.jobs for output in job.outputs}, out, index)
    if runner.done:
        runner.cache.prune()
    return Result(sum(len(job.outputs) for job in ready), runner.done, runner.failures)


@contextlib.contextmanager
def _index_of(out):
    """The record of the files that we put into `out`, locked against other builds. No other file is ever removed."""
    out.mkdir(parents=True, exist_ok=True)
    with open(out / INDEX, "a+") as file:
        fcntl.flock(file, fcntl.LOCK_EX)
        file.seek(0)
        try:
            index = json.load(file)
        except ValueError:
            index = {}
        yield index
        file.truncate(0)
        json.dump(index, file)


def _install(job, cache, out, index):
    for output in job.outputs:
        path = out / output
        if path.exists() and index.get(output) == [job.key, path.stat().st_mtime_ns]:
            continue
        path.parent.mkdir(parents=True, exist_ok=True)
        draft = path.with_name(path.name + ".part")  # a running game never sees half a file
        shutil.copyfile(cache.entry(job.key) / output, draft)
        draft.replace(path)
        index[output] = [job.key, path.stat().st_mtime_ns]


def _remove_stale(outputs, out, index):
    for output in index.keys() - outputs:
        (out / output).unlink(missing_ok=True)
        del index[output]
