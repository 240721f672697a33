"""Sheets built afresh for a test, from the assets as they stand, into a folder that lasts as long as the test class."""

import json
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools" / "assets"))

from pipeline.build import build  # noqa: E402


def build_sheets(test_class, sheets):
    """Builds the sheets and answers the folder that they were built into; the folder goes with the class."""
    folder = tempfile.TemporaryDirectory()
    test_class.addClassCleanup(folder.cleanup)
    out = Path(folder.name) / "out"
    result = build(ROOT / "assets", out, Path(folder.name) / "cache", 2, sheets)
    assert not result.failures, result.failures
    return out


def sheet_data(out, sheet):
    """The data file of a sheet built into `out`."""
    return json.loads((out / "sheets" / f"{sheet}.json").read_text())
