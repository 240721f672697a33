"""The dufus's voice, and the things that land on his head. Each `ms` is as long as his mouth moves."""

from soundkit.cast import DUFUS
from soundkit.dsp import at, band, mix, noise, reverb, struck
from soundkit.effects import boing, bubbles, clink, coconut, knock, modes, slide_whistle, splash, thud
from soundkit.output import sound
from soundkit.phrase import laugh
from soundkit.voice import add_line, add_lines

CROSS = DUFUS.but(edge=0.7, rasp=0.45)
GLUM = DUFUS.but(edge=0.25, breath=0.15)
PANICKY = DUFUS.but(edge=0.7, vibrato=1.3, vibrato_hertz=8.3)

add_lines("dufus_angry_", CROSS, "dU:220:3,5 bU:180:2 goR:320:5,-3", "hM:220:5,2 _:40 nU:200:4,5 U:260:1,-3", ms=720)

# The first laugh is a long, wondering "ooh" through a round mouth; the second a chuckle with a hiccup in it.
add_line("dufus_laugh_1.mp3", DUFUS, "uo:650:0,7,10,6 hu:200:8,5 hu:250:7,2:-2")
add_line("dufus_laugh_2.mp3", DUFUS, lambda: laugh("hU", 5, 165, (8, 6, 3), -3) + " hi:110:15,19:-2 hU:200:5,1", 1120)

add_lines("dufus_victory_", DUFUS.but(edge=0.55),
          "yu:300:3,7 hu:700:15,16,12,8", "o:220:4,5 bo:250:7,9 boi:530:9,14,10", "dU:200:2,3 yei:800:6,12,13,9",
          ms=1000)

# He whimpers for 600 ms before the first scream gets out.
add_line("dufus_scared_1.mp3", PANICKY, "M:220:5,7:-10 _:60 M:180:7,10:-8 H:140:0:-3 wa:800:13,19,18,13")
add_line("dufus_scared_2.mp3", PANICKY, "au:380:12,16,6")
add_line("dufus_scared_3.mp3", PANICKY, "yo:160:10,13 yo:150:12,15 yoi:190:15,9")

# Drifting down under a balloon; these also serve as his sighs.
add_lines("dufus_idleFly_", GLUM,
          "dou:750:6,4,-1,-3", "U:240:8,8 _:80 ou:520:4,3,1", "aao:850:3,6,2,-3 H:160:0:-8",
          "bu:280:7,4 hu:240:6,3 hu:420:5,-2")
add_line("dufus_falling.mp3", PANICKY, "wo:500:12,19,18 oau:1300:18,14,9,2:-3")
add_line("dufus_jump.mp3", DUFUS.but(edge=0.55), "hU:170:3,7 wu:380:8,14,10")
add_line("dufus_trip.mp3", PANICKY, "wo:220:8,14 wa:260:12,16,10 _:60 uf:280:4,-2")
add_lines("dufus_dig_", CROSS.but(breath=0.2),
          "hUf:330:4,1 _:260 ho:240:5,2:-3", "M:260:1,5 _:300 pa:260:6,0:-2", "hiv:380:2,5 _:170 hU:200:7,3")


@sound("dufus_fish.mp3")
def hit_by_fish():
    """A wet slap, and the fish flops off."""
    def slap():
        return struck(band(noise(0.11), 500, 4200))

    return mix(at(0, slap()), at(0, thud(150, 0.14), -3), at(0.01, splash(0.35), -7), at(0.05, bubbles(0.2, 5), -8),
               at(0.06, boing(240, 0.35, 0.75), -8), at(0.19, slap(), -9))


@sound("dufus_bucket.mp3")
def hit_by_bucket():
    """A bucket's hollow clang, wobbling away."""
    clang = modes(310, 0.9, [(1, 1, 1), (1.03, 0.7, 1), (2.3, 0.8, 0.7), (2.36, 0.5, 0.7), (3.9, 0.5, 0.4),
                             (6.1, 0.3, 0.25)])
    return reverb(mix(at(0, clang), at(0, knock(210, 0.2), -1), at(0.13, clink(1300, 0.12), -5),
                      at(0.22, clink(1150, 0.12), -8)))


@sound("dufus_hit_sling.mp3")
def hit_by_stone():
    """A pebble pings off his skull."""
    return reverb(mix(at(0, knock(820, 0.12)), at(0, thud(170, 0.1), -5),
                      at(0.03, struck(slide_whistle(0.6, (2600, 1700, 1200))), -1)))


@sound("dufus_hit_coc.mp3")
def hit_by_coconut():
    """Two hollow things meet."""
    return reverb(mix(at(0, coconut(390)), at(0.015, coconut(262), -2), at(0.05, boing(150, 0.7, 1.3), -5)))
