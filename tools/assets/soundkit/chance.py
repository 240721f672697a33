"""Repeatable randomness: every sound is built from a generator seeded with its own name."""

import zlib

import numpy as np

_generator = np.random.default_rng(0)


def seed(name):
    """Restarts the draws, so that what is built next depends on `name` alone."""
    _generator.bit_generator.state = np.random.PCG64(zlib.crc32(name.encode())).state


def uniform(low, high, count=None):
    return _generator.uniform(low, high, count)


def normal(count=None):
    return _generator.standard_normal(count)


def around(value, spread):
    """`value`, off by at most the fraction `spread`."""
    return value * uniform(1 - spread, 1 + spread)
