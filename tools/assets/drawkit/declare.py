"""The decorators that make a function the source of a picture, of several, or of a film."""

import subprocess
import tempfile
from pathlib import Path
from typing import NamedTuple

from pipeline.names import expand
from pipeline.registry import AssetError, register, register_picture

from .canvas import Canvas
from .palette import BLACK


class Frame(NamedTuple):
    """Which picture of a series is being drawn."""

    name: str
    index: int  # from 0
    count: int

    @property
    def phase(self):
        """From 0 to just under 1: for a loop whose last frame leads on to its first."""
        return self.index / self.count

    @property
    def progress(self):
        """From 0 to exactly 1."""
        return self.index / max(1, self.count - 1)


def _register(name, size, draw, *arguments):
    def render(final_size):
        if not final_size:
            raise AssetError("it has no size: give one in its decorator or in sheet.toml")
        canvas = Canvas(*final_size)
        draw(canvas, *arguments)
        return canvas.image()
    register_picture(name, size, render)


def picture(name, size=None):
    """Declares `draw(canvas)`. A sheet's frame may leave its size to sheet.toml; "name.jpg" makes a JPEG."""
    def decorate(draw):
        _register(name, size, draw)
        return draw
    return decorate


def variants(values, size=None):
    """Declares `draw(canvas, value)` for each name: value of a dict. `size` may be a function of the value."""
    def decorate(draw):
        for name, value in values.items():
            _register(name, size(value) if callable(size) else size, draw, value)
        return draw
    return decorate


def series(pattern, size=None):
    """Declares `draw(canvas, frame)` for each name of a pattern such as "crab{0001..0015}"."""
    names = expand(pattern)
    return variants({name: Frame(name, index, len(names)) for index, name in enumerate(names)}, size)


def film(name, size, seconds, fps=24, sound=None):
    """Declares `draw(canvas, seconds)` as an MP4 film. `sound(path)` writes its sound track as a WAV file."""
    def decorate(draw):
        register(name, lambda path: _encode(path, draw, size, seconds, fps, sound))
        return draw
    return decorate


def _encode(path, draw, size, seconds, fps, sound):
    with tempfile.TemporaryDirectory() as folder:
        command = ["ffmpeg", "-v", "error", "-f", "rawvideo", "-pix_fmt", "rgba", "-s", "{}x{}".format(*size),
                   "-r", str(fps), "-i", "-"]
        if sound:
            track = Path(folder) / "track.wav"
            sound(track)
            command += ["-i", track, "-af", "apad", "-c:a", "aac", "-b:a", "128k"]
        # A fixed number of threads and no version tags make the file the same on every machine.
        command += ["-t", str(seconds), "-c:v", "libx264", "-preset", "veryfast", "-crf", "21", "-pix_fmt", "yuv420p",
                    "-threads", "2", "-fflags", "+bitexact", "-movflags", "+faststart", "-f", "mp4", path]
        with subprocess.Popen(command, stdin=subprocess.PIPE) as encoder:
            for index in range(round(seconds * fps)):
                canvas = Canvas(*size)
                canvas.fill(canvas.box, BLACK)
                draw(canvas, index / fps)
                encoder.stdin.write(canvas.image().tobytes())
        if encoder.returncode != 0:
            raise AssetError("FFmpeg could not encode it")
