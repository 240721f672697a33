"""The hook, and what it brings up."""

from soundkit.dsp import at, band, mix, noise, reverb, struck
from soundkit.effects import bell, bubble, clink, drips, knock, pop, slide_whistle, sparkle, splash, thud, whoosh
from soundkit.instruments import HARP
from soundkit.notation import hertz
from soundkit.output import sound
from soundkit.score import riff


def reel(clicks, gap):
    """The reel's ratchet."""
    return mix(*(at(gap * number, knock(1700, 0.03), -0.5 * number) for number in range(clicks)))


@sound("hook_in.mp3", lufs=-18)  # softer: the hook lands out in the sea, well away from the boat
def hook_in():
    """Plop."""
    return reverb(mix(at(0, bubble(380)), at(0, splash(0.35), -7), at(0.14, bubble(720), -7)), 0.4)


@sound("hook_empty.mp3")
def hook_empty():
    """The rod swishes up with nothing on it, and droops."""
    return mix(at(0, whoosh(0.3, (600, 2800, 1200), 2.5)), at(0.1, drips(0.4, 6), -9), at(0.12, reel(9, 0.035), -11),
               at(0.3, slide_whistle(0.4, (660, 620, 400)), -7))


@sound("hook_out.mp3")
def fish_out():
    """A fish comes out thrashing."""
    return mix(at(0, splash(0.9)), at(0.13, splash(0.4), -6), at(0.05, slide_whistle(0.35, (520, 800, 1400)), -8),
               at(0.1, reel(12, 0.03), -13))


@sound("bottle_out.mp3")
def bottle_out():
    """The bottle leaves the sea with a glug and a glassy ring: this is no fish."""
    glugs = [at(0.1 + 0.09 * number, bubble(230 + 55 * number), -3) for number in range(4)]
    return reverb(mix(
        at(0, splash(0.7), -1), at(0.03, pop(300), -3), *glugs, at(0.4, clink(hertz("f7"), 0.5), -8),
        at(0.3, riff(HARP, "f4 a4 c5 f5 a5 c6:3", 60), -2), at(0.62, bell(hertz("c7")), -6), at(0.7, sparkle(), -12),
    ), 0.8)


@sound("fish_onboat.mp3")
def fish_on_deck():
    """A wet slap on the planks, and three flips of the tail."""
    def slap(pitch):
        return mix(at(0, struck(band(noise(0.09), 600, 4500))), at(0, knock(pitch, 0.14), -2),
                   at(0.01, bubble(pitch * 4), -8))

    # The flips stay nearly as strong as the slap, or the slap alone would carry the sound and leave it quiet.
    return reverb(mix(at(0, slap(150)), at(0, splash(0.3), -5), at(0, thud(110, 0.18), -1), at(0.2, slap(190), -1),
                      at(0.33, slap(215), -2), at(0.43, slap(240), -4)), 0.45)
