"""The store of built results, keyed by the content of their sources and shared between checkouts."""

import contextlib
import hashlib
import os
import shutil
import tempfile
import time
from pathlib import Path

KEEP_SECONDS = 30 * 24 * 3600


def digest(*values):
    """A key for plain values: texts, numbers and containers of them."""
    return hashlib.sha256(repr(values).encode()).hexdigest()[:32]


def file_digest(path):
    """A key for a file's content; None when there is no such file."""
    try:
        return hashlib.sha256(Path(path).read_bytes()).hexdigest()[:32]
    except FileNotFoundError:
        return None


def default_folder():
    return Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "romp-ahoy" / "assets"


class Cache:
    """One folder a key. A folder appears whole or not at all, so several builds may run at once."""

    def __init__(self, folder):
        self.folder = Path(folder)
        self.folder.mkdir(parents=True, exist_ok=True)

    def entry(self, key):
        return self.folder / key

    def has(self, key):
        """Whether the entry exists. Asking counts as using it, which keeps it from being pruned."""
        try:
            os.utime(self.entry(key))
        except FileNotFoundError:
            return False
        return True

    @contextlib.contextmanager
    def writing(self, key):
        """Yields an empty folder that becomes the entry when the block ends without an error."""
        draft = Path(tempfile.mkdtemp(prefix="draft-", dir=self.folder))
        try:
            yield draft
            try:
                draft.rename(self.entry(key))
            except OSError:
                if not self.has(key):  # otherwise another build was quicker, with the same result
                    raise
        finally:
            shutil.rmtree(draft, ignore_errors=True)

    def prune(self):
        """Drops what no build has used for a month."""
        oldest = time.time() - KEEP_SECONDS
        for entry in os.scandir(self.folder):
            with contextlib.suppress(FileNotFoundError):
                if entry.stat().st_mtime < oldest:
                    shutil.rmtree(entry.path, ignore_errors=True)
