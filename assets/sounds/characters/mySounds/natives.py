"""The island creatures, who chirp, trill and whistle."""

from soundkit.cast import NATIVE
from soundkit.dsp import at, mix, noise, shaped, sweep, wrapped
from soundkit.effects import creak, knock, rustle, slide_whistle, thud
from soundkit.loudness import BACKGROUND_LUFS
from soundkit.output import sound
from soundkit.voice import add_lines, say

WOOZY = NATIVE.but(edge=0.35, vibrato=2.0, vibrato_hertz=5)
CURIOUS = NATIVE.but(vibrato=0.3)
SNORE_SECONDS = 3.0

add_lines("native_scream", NATIVE,
          "bi:110:2,5 di:110:4,7 bi:110:5,8 di:110:7,9 wA:600:5,11,10,4",
          "rri:420:0,7,9 pu:140:2,0 pi:140:8,10 pu:140:2,0 pi:380:9,12,7",
          "wi:170:0,9 wi:170:1,10 wi:170:2,11 bo:130:0 lo:120:2 loi:400:4,10,6")
add_lines("native_dizzy", WOOZY,
          "wi:300:7,4 wu:300:4,1 wo:550:1,-7", "bloi:400:0,6,2 oioi:750:3,-2,-8",
          "di:170:6 du:200:2 di:190:3 duu:600:-1,-9")
add_lines("native_suspects_", CURIOUS,
          "M:200:-4,-3 _:60 bi:260:-2,7", "pu:130:-2 ri:130:0 _:130 pu:130:-2 ri:280:0,9",
          "u:330:-5,-4,5 _:90 mip:160:6,8")


@sound("native_sleeps.mp3", lufs=BACKGROUND_LUFS + 2, loop=True)
def snore():
    """A purring breath in, and a whistling "mi-mi-mi" out."""
    purr = creak(1.05, (26, 38, 46, 34), (330, 620, 1150), 5)
    air = shaped(sweep(noise(1.05), (700, 1200, 1500), 1.5), [0.3, 1, 0.8, 0])
    sigh = say(CURIOUS.but(edge=0.15, breath=0.4), "mi:190:3,2 mi:170:1,0:-2 mi:170:-1,-2:-4 miu:380:-3,-7:-6")
    whistle = slide_whistle(1.0, (1900, 1500, 1050))
    return wrapped(mix(at(0, purr), at(0, air, -9), at(1.35, sigh, -3), at(1.35, whistle, -15)), SNORE_SECONDS)


@sound("native_ground.mp3")
def falls_over():
    """A bundle of leaves and carved wood hits the ground."""
    return mix(at(0, thud(95, 0.3)), at(0, rustle(0.4, 1000, 5500), -9), at(0.02, knock(340), -4),
               at(0.15, knock(430), -9), at(0.24, knock(390), -14))
