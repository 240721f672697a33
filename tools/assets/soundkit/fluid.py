"""Plays notes on the instruments of the MuseScore General soundfont, through the FluidSynth library."""

import ctypes
import functools
from contextlib import contextmanager

import numpy as np

from . import dsp

SOUNDFONT = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3"
_SAMPLE_START = 0  # the soundfont generator that moves a recording's starting point
_SETTINGS = {"synth.dynamic-sample-loading": 1, "synth.reverb.active": 0, "synth.chorus.active": 0}


@functools.cache
def _library():
    library = ctypes.CDLL("libfluidsynth.so.3")
    library.new_fluid_settings.restype = ctypes.c_void_p
    library.new_fluid_synth.restype = ctypes.c_void_p
    return library


@contextmanager
def _synthesiser(bank, program):
    """A fresh synthesiser, so that nothing played earlier can colour the result."""
    fluid = _library()
    settings = ctypes.c_void_p(fluid.new_fluid_settings())
    for name, value in _SETTINGS.items():
        fluid.fluid_settings_setint(settings, name.encode(), value)
    fluid.fluid_settings_setnum(settings, b"synth.sample-rate", ctypes.c_double(dsp.RATE))
    synth = ctypes.c_void_p(fluid.new_fluid_synth(settings))
    try:
        font = fluid.fluid_synth_sfload(synth, SOUNDFONT.encode(), 0)
        if font < 0 or fluid.fluid_synth_program_select(synth, 0, font, bank, program) != 0:
            raise ValueError(f"cannot load instrument {bank}:{program} from {SOUNDFONT}")
        yield synth
    finally:
        fluid.delete_fluid_synth(synth)
        fluid.delete_fluid_settings(settings)


def render(instrument, notes, tail=2.0):
    """A dry stereo signal of `notes`, each (start, seconds, MIDI key, velocity), with `tail` seconds to ring out."""
    fluid = _library()
    events = [(dsp.samples(start), velocity, key) for start, _, key, velocity in notes]
    events += [(dsp.samples(start + seconds), 0, key) for start, seconds, key, _ in notes]
    events.sort()
    output = np.zeros((events[-1][0] + dsp.samples(tail), 2), np.float32)
    with _synthesiser(instrument.bank, instrument.program) as synth:
        fluid.fluid_synth_set_gen(synth, 0, _SAMPLE_START, ctypes.c_float(dsp.samples(instrument.skip_ms / 1000)))

        def write(start, end):
            buffer = ctypes.c_void_p(output[start:].ctypes.data)
            fluid.fluid_synth_write_float(synth, end - start, buffer, 0, 2, buffer, 1, 2)

        position = 0
        for moment, velocity, key in events:
            write(position, moment)
            position = moment
            fluid.fluid_synth_noteon(synth, 0, key, velocity)  # velocity 0 releases the key
        write(position, len(output))
    return dsp.faded(output.astype(float), 0, tail / 2)
