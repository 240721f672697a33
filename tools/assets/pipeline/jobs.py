"""Units of work, and the pool of processes that fills the cache with their results."""

import traceback
from concurrent.futures import ProcessPoolExecutor
from concurrent.futures.process import BrokenProcessPool
from dataclasses import dataclass, field
from typing import Callable

from .cache import file_digest
from .registry import AssetError

TRACEBACK_DEPTH = 6


@dataclass
class Job:
    name: str  # what a failure is reported under
    key: str
    write: Callable  # write(folder, *arguments) puts the result into an empty folder
    arguments: tuple
    inputs: dict  # source path -> the digest that went into the key
    outputs: tuple = ()  # resource paths, which are also the paths within the result
    needs: list = field(default_factory=list)  # jobs whose results this one reads
    source: str = ""  # relative to assets/


def _run(cache, job):
    """Returns what went wrong, or None."""
    try:
        with cache.writing(job.key) as folder:
            job.write(folder, *job.arguments)
            if any(file_digest(path) != digest for path, digest in job.inputs.items()):
                raise AssetError("a source changed during the build; build again")
    except AssetError as error:
        return str(error)
    except Exception:  # a script may raise anything, and must not stop the other assets
        return traceback.format_exc(limit=-TRACEBACK_DEPTH).rstrip()
    return None


class Runner:
    """Runs the jobs that the cache lacks and collects the failures."""

    def __init__(self, cache, processes):
        self.cache = cache
        self.processes = processes
        self.failures = {}  # name -> message
        self.done = []  # names

    def run(self, jobs):
        """Returns the jobs whose results are now in the cache."""
        missing = [job for job in jobs if not self.cache.has(job.key)]
        if missing:
            self.run([need for job in missing for need in job.needs])
            self._run_in_parallel([job for job in missing if all(self.cache.has(need.key) for need in job.needs)])
        return [job for job in jobs if self.cache.has(job.key)]

    def _run_in_parallel(self, jobs):
        if not jobs:
            return
        with ProcessPoolExecutor(min(self.processes, len(jobs))) as pool:
            for job, future in [(job, pool.submit(_run, self.cache, job)) for job in jobs]:
                try:
                    failure = future.result()
                except BrokenProcessPool:
                    failure = "not built: a worker process died"
                if failure:
                    self.failures[job.name] = failure
                else:
                    self.done.append(job.name)
