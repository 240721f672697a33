"""The close-up in which the girl opens the map."""

from soundkit.cast import DUFUS, GIRL
from soundkit.dsp import at, mix, reverb
from soundkit.effects import rustle, sparkle, whoosh
from soundkit.instruments import HARP
from soundkit.output import sound
from soundkit.score import riff
from soundkit.voice import add_line

add_line("girl_opensmap.mp3", GIRL.but(breath=0.18, edge=0.35), "H:150 waao:750:0,6,8,5,1")
add_line("excitement.mp3", DUFUS.but(edge=0.55), "u:380:2,10,12 hu:170:12,9 hu:170:13,10 hoi:480:10,15,11")


@sound("map_unroll.mp3")
def map_unroll():
    """Old paper unrolls for half a second and snaps taut, to a sweep of the harp."""
    return reverb(mix(
        at(0, rustle(0.65, 1100, 6500)), at(0, whoosh(0.5, (600, 1300, 2400)), -6),
        at(0.48, whoosh(0.09, (500, 1200, 600), 0.8), -1),
        at(0.1, riff(HARP, "a3 c4 e4 a4 c5 e5 a5 c6 e6:3", 50), -3), at(0.55, sparkle(0.7, 9), -13),
    ), 0.8)
