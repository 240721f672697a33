"""Looking at sounds: a sheet of labelled waveforms and spectrograms, and the search for copies."""

import numpy as np
from PIL import Image, ImageDraw, ImageFont
from scipy import signal as scipy_signal

from pipeline.registry import AssetError

from . import checks, dsp, files, loudness

_SHEET_WIDTH = 1920
_LABEL_HEIGHT, _WAVE_HEIGHT, _SPECTRUM_HEIGHT, _GAP = 18, 44, 150, 8
_LOWEST_HERTZ, _HIGHEST_HERTZ = 60, 12000
_RANGE_DB = 65
_HEAT = np.array([(8, 8, 24), (60, 20, 110), (190, 55, 85), (250, 150, 30), (255, 255, 210)])


def _waveform(mono, width):
    picture = Image.new("RGB", (width, _WAVE_HEIGHT), "#1c2333")
    draw = ImageDraw.Draw(picture)
    middle = _WAVE_HEIGHT / 2
    for x, column in enumerate(np.array_split(mono, width)):
        draw.line([(x, middle * (1 - column.max())), (x, middle * (1 - column.min()))], "#7fd6e8")
    return picture


def _spectrogram(mono, width):
    """Pitch runs upwards on a logarithmic scale, with a tick at 100 Hz, 1 kHz and 10 kHz."""
    size = 4096 if dsp.length(mono) > 5 else 1024
    starts = np.linspace(0, len(mono) - 1, width).astype(int)
    frames = np.pad(mono, size // 2)[starts[:, None] + np.arange(size)] * scipy_signal.get_window("hann", size)
    rows = np.geomspace(_HIGHEST_HERTZ, _LOWEST_HERTZ, _SPECTRUM_HEIGHT)
    levels = dsp.decibels(np.abs(np.fft.rfft(frames, 8192))[:, np.round(rows * 8192 / dsp.RATE).astype(int)].T)
    heat = (1 + (levels - levels.max()) / _RANGE_DB) * (len(_HEAT) - 1)
    pixels = np.dstack([np.interp(heat, range(len(_HEAT)), channel) for channel in _HEAT.T]).astype(np.uint8)
    for hertz in (100, 1000, 10000):
        pixels[np.abs(rows - hertz).argmin(), :6] = 255
    return Image.fromarray(pixels)


def draw_sheet(subject, target, patterns=()):
    """Draws a sound file, or those of a folder whose names contain one of `patterns`, into the picture `target`."""
    paths = [path for path in files.find(subject) if not patterns or any(part in path.name for part in patterns)]
    sounds = [(path.stem, files.read(path)) for path in paths]
    if not sounds:
        raise AssetError(f"no sounds in {subject}")
    columns = min(len(sounds), 1 if min(dsp.length(signal) for _, signal in sounds) > 20 else 6)
    width = _SHEET_WIDTH // columns - _GAP
    height = _LABEL_HEIGHT + _WAVE_HEIGHT + _SPECTRUM_HEIGHT + _GAP
    sheet = Image.new("RGB", (_SHEET_WIDTH, height * -(-len(sounds) // columns)))
    font = ImageFont.truetype("DejaVuSans.ttf", 12)
    for index, (name, signal) in enumerate(sounds):
        x, y = index % columns * (width + _GAP), index // columns * height
        mono = signal.reshape(len(signal), -1).mean(axis=1)
        figures = f"{dsp.length(signal):.2f} s  {loudness.lufs(signal):.0f} LUFS  {loudness.peak_db(signal):.1f} dB"
        ImageDraw.Draw(sheet).text((x + 2, y + 2), f"{name}  {figures}", "white", font)
        sheet.paste(_waveform(mono, width), (x, y + _LABEL_HEIGHT))
        sheet.paste(_spectrogram(mono, width), (x, y + _LABEL_HEIGHT + _WAVE_HEIGHT))
    sheet.save(target)


def find_copies(folder):
    """The pairs of files under `folder` that hold the same sound."""
    return checks.copies({path: files.read(path) for path in files.find(folder)})
