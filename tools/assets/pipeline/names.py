"""Name patterns, as used by sheet tables and by series of frames."""

import re

_BRACES = re.compile(r"\{([^{}]*)\}")
_RANGE = re.compile(r"(\d+)\.\.(\d+)")


def expand(pattern):
    """The names that a pattern stands for: "crab{0001..0015}", "wave-{19..1}", "arm_{left,right}"."""
    braces = _BRACES.search(pattern)
    if not braces:
        return [pattern]
    head, tails = pattern[:braces.start()], expand(pattern[braces.end():])
    return [head + choice + tail for choice in _choices(braces[1]) for tail in tails]


def _choices(text):
    numbers = _RANGE.fullmatch(text)
    if not numbers:
        return text.split(",")
    first, last = int(numbers[1]), int(numbers[2])
    digits = min(len(numbers[1]), len(numbers[2]))
    step = 1 if last >= first else -1
    return [f"{number:0{digits}}" for number in range(first, last + step, step)]
