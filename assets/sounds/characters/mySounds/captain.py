"""The captain's voice. Each `ms` is as long as his beard moves for that expression."""

from soundkit.cast import CAPTAIN
from soundkit.dsp import at, mix
from soundkit.effects import pop, raspberry
from soundkit.output import sound
from soundkit.phrase import laugh
from soundkit.voice import add_line, add_lines

GROWLING = CAPTAIN.but(rasp=1.0, edge=0.95, breath=0.22)
JOLLY = CAPTAIN.but(rasp=0.42)
MUSING = CAPTAIN.but(rasp=0.3, edge=0.55)
ALARMED = CAPTAIN.but(rasp=0.45, vibrato=0.8, vibrato_hertz=8.5)

add_lines("captain_ahoy_", JOLLY, "a:170:1,2 hoi:480:7,10,9,5", "o:190:5,4 _:20 hoi:440:5,8,12", ms=650)
add_line("captain_avast.mp3", GROWLING, "U:110:1 vaS:360:7,9,4", ms=470)
add_line("captain_weigh_anchor.mp3", CAPTAIN, "he:200:5,7 yU:140:4 ho:360:9,9,5", ms=700)

add_lines("captain_angry_", GROWLING,
          "gra:200:2,5 ba:130:3 gaR:230:4,-3", "bla:230:6,3 _:30 gRR:300:0,1,-4", "ra:150:3 fU:140:1 raR:270:7,5,-2",
          ms=560)
add_lines("captain_arg_", GROWLING, "aaR:380:2,5,-3", "gaR:380:6,3,-4", "yAR:380:-2,4,3,0", ms=380)
add_lines("captain_what_", MUSING, "hU:420:-2,-1,8", "e:130:1,0 _:70 wA:330:0,3,10")
add_lines("captain_hm_", MUSING, "hM:600:2,3,-3", "M:200:0,-1 hM:380:0,2,6", "hM:750:-2,3,-2,1")
add_lines("captain_point_", JOLLY, "ho:250:6,9,5", "Ai:250:3,9", "daR:250:7,8,2", "U:80:2 ha:170:9,6", ms=260)

add_lines(
    "captain_happy_", JOLLY,
    "a:160:1,2 ha:400:8,10,4",
    "ho:170:5,4 ho:170:7,6 ho:220:9,5",
    "yaR:560:0,7,9,6",
    "o:200:2,5 ho:360:11,9,3",
    "ai:260:3,7 _:30 ai:270:5,10",
    "he:150:7,5 he:150:6,4 hei:260:6,10",
    "M:200:0,3 hM:360:7,9,5",
    "wa:230:2,6 hei:330:9,11,8",
    "ya:180:4,6 ha:160:9,7 haR:220:7,4",
    "uo:560:0,9,11,5",
    ms=580,
)
add_lines(
    "captain_laugh_", JOLLY,
    lambda: "ya:260:5,10,9 " + laugh("ha", 7, 160, (9, 6, 2)) + " haR:260:2,-2:-4",
    lambda: laugh("ho", 6, 215, (4, 8, 5, 1)) + " hou:300:4,-2:-3",
    lambda: laugh("he", 4, 135, (3, 5), 0) + " H:150:0:-4 " + laugh("haR", 4, 230, (11, 8, 3)),
    ms=1600,
)
add_lines(
    "captain_victory_", JOLLY,
    "yo:260:4,6 ho:240:7,6 ho:500:11,12,7",
    "hu:250:2,4 rei:750:9,12,12,7",
    "ya:300:3,8 haR:700:12,13,10,5",
    "wa:220:4,7 ha:170:10,8 ha:170:11,9 hai:440:13,14,10",
    "hip:200:6,7 hip:200:7,8 _:40 hoi:560:9,13,12,9",
    ms=1000,
)
add_lines("captain_scared_", ALARMED,
          "wa:500:6,14,12,8", "u:170:6,9 _:40 oa:330:14,12,6", "H:130 yai:400:9,16,11", "wo:240:8,12 wo:280:11,15,9")

# Drifting down under a balloon. The first two also serve as his sighs.
add_lines("captain_idleFly_", MUSING.but(breath=0.25, vibrato=0.5),
          "ao:800:5,3,-1,-4 H:150:0:-8", "o:230:4,3 nou:620:3,1,-5", "U:220:6,6 _:70 ou:480:2,1,-1",
          "wo:330:2,6,3 wo:300:3,7,4 wou:450:5,8,0")
add_line("captain_falling.mp3", ALARMED, "wa:900:10,16,15,12 ao:800:12,8,2:-5")


@sound("captain_fart_1.mp3")
def long_toot():
    """A low rumble that ends in a question."""
    return raspberry(0.75, (85, 62, 55, 70, 130))


@sound("captain_fart_2.mp3")
def three_toots():
    """Two short ones and a squeak."""
    return mix(at(0, raspberry(0.2, (110, 80))), at(0.27, raspberry(0.16, (125, 95)), -1),
               at(0.52, raspberry(0.24, (190, 300)), -4), at(0.76, pop(350), -8))
