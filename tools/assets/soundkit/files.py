"""Reading and writing sound files: wav directly, mp3 through LAME."""

import subprocess
import tempfile
from pathlib import Path

import numpy as np
from scipy.io import wavfile

from . import dsp

SUFFIXES = (".mp3", ".wav")
_FULL_SCALE = 32767


def write(path, signal):
    """Writes a wav, or an mp3 whose LAME header lets a decoder drop the codec's padding, so loops have no gap."""
    pcm = np.round(np.clip(signal, -1, 1) * _FULL_SCALE).astype(np.int16)
    if Path(path).suffix == ".wav":
        wavfile.write(path, dsp.RATE, pcm)
        return
    with tempfile.NamedTemporaryFile(suffix=".wav") as source:
        wavfile.write(source.name, dsp.RATE, pcm)
        subprocess.run(["lame", "--silent", "--noreplaygain", "-V", "3", source.name, str(path)], check=True)


def read(path):
    if Path(path).suffix == ".wav":
        return wavfile.read(path)[1] / _FULL_SCALE
    with tempfile.NamedTemporaryFile(suffix=".wav") as decoded:
        subprocess.run(["lame", "--silent", "--mp3input", "--decode", str(path), decoded.name], check=True)
        return read(decoded.name)


def find(path):
    """The sound file `path`, or the sound files under the folder `path`, in order."""
    found = [Path(path)] if Path(path).is_file() else Path(path).rglob("*")
    return sorted(file for file in found if file.suffix in SUFFIXES)
