"""The girl's voice. Where her mouth changes shape during a clip, the syllables change with it."""

from soundkit.cast import GIRL
from soundkit.phrase import laugh
from soundkit.voice import add_line, add_lines

CROSS = GIRL.but(edge=0.75, rasp=0.22)
GIGGLY = GIRL.but(breath=0.2)
STARTLED = GIRL.but(edge=0.6, vibrato=0.55, vibrato_hertz=9)
UNSURE = GIRL.but(edge=0.3, breath=0.16, vibrato=0.35)

# The first is also how she calls out when she points at something.
add_lines("girl_angry_", CROSS, "hei:380:3,6,0", "hM:330:4,2,-4 f:90", "gRR:330:-4,-2 U:200:2,-4")
add_lines("girl_happy_", GIRL,
          "uo:480:0,7,8,4", "ye:200:2,5 hei:330:7,9,6", "H:130 wao:470:0,6,3 hi:150:8,7 hi:190:9,6")
add_lines("girl_point_", GIRL, "u:300:3,8,7", "o:130:4,5 _:40 o:210:7,9", "a:120:1 ha:260:8,9,5")
add_lines("girl_hooray_", GIRL, "hu:380:1,3 rei:620:7,10,9,5", "wu:400:2,9,8 hi:550:10,12,7")
add_lines(
    "girl_laugh_", GIGGLY,
    lambda: laugh("hi", 6, 125, (8, 9, 5, 3)),
    lambda: "a:130:3,7 " + laugh("ha", 5, 150, (8, 5, 1)),
    lambda: "ti:170:6,8 " + laugh("he", 3, 130, (9, 6), -2) + " H:120:0:-5 " + laugh("hi", 3, 115, (10, 7)),
    lambda: laugh("hM", 3, 140, (2, 4), 0) + " " + laugh("hA", 4, 135, (8, 3)),
)
add_lines("girl_victory_", GIRL, "yei:800:2,8,10,9,6", "yi:230:4,7 pi:600:11,12,8", "yu:260:3,7 hu:300:11,12,8")
add_lines(
    "girl_scared_", STARTLED,
    "H:140 o:380:7,10,5",
    "o:200:6,7 nai:350:9,11,7 o:330:6,1",
    "wo:200:4,9 a:300:11,12,9 u:300:8,3",
    "u:160:7,8 _:60 ou:380:4,3,2",
    "yi:100:6,10 iik:380:13,14",
    "wa:650:5,12,11,6",
)

# Drifting down under a balloon. The third is a surprised one, which she also uses on the ground.
add_lines("girl_idleFly_", UNSURE,
          "o:230:4,3 nou:520:4,2,-3", "wo:300:1,5,2 wou:460:3,7,0", "H:110 uo:420:1,4,9",
          "M:250:2,4 _:50 aao:560:5,3,-2")
add_line("girl_falling.mp3", STARTLED, "ia:600:8,14,13 aao:1000:13,9,2:-4")
add_line("girl_jump.mp3", GIRL, "hU:120:2,4 wi:400:5,11,9")
add_line("girl_trip.mp3", STARTLED, "wo:260:4,11,8 _:50 ups:400:6,1")
