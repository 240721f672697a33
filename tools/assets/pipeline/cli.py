"""Builds the game's pictures, sheets, sounds, songs and films from assets/."""

import argparse
import os
import sys
import time
from pathlib import Path

from . import cache
from .build import build
from .registry import AssetError

PROJECT = Path(__file__).resolve().parents[3]


def _options():
    parser = argparse.ArgumentParser(prog="scripts/assets", description=__doc__)
    parser.add_argument("patterns", nargs="*", metavar="PATTERN",
                        help="only assets whose resource or source path contains this (on a sheet: whose name)")
    parser.add_argument("--out", type=Path, default=PROJECT / "build" / "resources", metavar="DIR")
    parser.add_argument("--jobs", "-j", type=int, default=int(os.environ.get("ROMP_JOBS") or os.cpu_count()),
                        help="processes to use (default: $ROMP_JOBS, or one a core)")
    parser.add_argument("--contact", nargs=2, metavar=("SHEET_OR_FOLDER", "OUT.png"),
                        help="build a sheet or a resource folder and make a labelled contact sheet of it")
    parser.add_argument("--cell", type=int, default=420, metavar="PIXELS",
                        help="the contact sheet shrinks pictures that are larger than this")
    parser.add_argument("--waves", nargs=2, metavar=("SOUND_OR_FOLDER", "OUT.png"),
                        help="build a sound or a resource folder and draw labelled waveforms and spectrograms")
    parser.add_argument("--copies", action="store_true", help="fail if two of the built sounds are the same sound")
    return parser.parse_intermixed_args()


def _inspect_sounds(options, failures):
    from soundkit import waves
    if options.waves:
        subject, path = options.waves
        try:
            waves.draw_sheet(options.out / subject, path, options.patterns)
        except AssetError as error:
            failures[path] = str(error)
    if options.copies:
        for first, second in waves.find_copies(options.out):
            failures[str(second.relative_to(options.out))] = f"is a copy of {first.relative_to(options.out)}"


def main():
    options = _options()
    started = time.monotonic()
    shown = options.contact or options.waves
    patterns = [shown[0]] if shown else options.patterns
    result = build(PROJECT / "assets", options.out, cache.default_folder(), options.jobs, patterns)
    if options.contact:
        from .contact import write_contact_sheet
        subject, path = options.contact
        try:
            write_contact_sheet(options.out, subject, Path(path), options.cell, options.patterns)
        except AssetError as error:
            result.failures[path] = str(error)
    if options.waves or options.copies:
        _inspect_sounds(options, result.failures)
    for name, message in result.failures.items():
        print(f"FAILED {name}: {message}", file=sys.stderr)
    print(f"assets: {result.resources} files, {len(result.made)} made afresh, {len(result.failures)} failed, "
          f"{time.monotonic() - started:.1f} s")
    return 1 if result.failures else 0
