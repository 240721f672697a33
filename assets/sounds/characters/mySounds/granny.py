"""The granny's voice. Each length follows the moves of her mouth for that clip."""

from soundkit.cast import GRANNY
from soundkit.phrase import laugh
from soundkit.voice import add_line, add_lines

SCOLDING = GRANNY.but(edge=0.95, rasp=0.55, vibrato=0.5)
SHRILL = GRANNY.but(edge=0.85, vibrato=1.3, vibrato_hertz=8.3)
FRETTING = GRANNY.but(edge=0.5, breath=0.22)

add_line("granny_ahoy.mp3", GRANNY, "a:160:2,3 hoi:500:8,11,10,6")
add_line("granny_arg.mp3", SCOLDING, "AAR:560:2,4,-2,-6")
add_lines("granny_angry_", SCOLDING,
          "nA:200:5,6 nA:200:4,5 nA:170:3 nAa:260:6,-2", "bA:260:7,3 _:50 hM:200:2,4 bU:300:3,-4",
          "Su:230:7,5 Su:230:8,6 yA:350:6,7,-1", ms=820)
add_lines("granny_hooray_", GRANNY, "hu:400:2,4 rei:700:9,12,11,7", "yi:400:4,9 ha:700:13,12,8,4")
add_lines(
    "granny_laugh_", GRANNY.but(vibrato=0.4, breath=0.22),
    lambda: laugh("he", 6, 150, (10, 8, 3)),
    lambda: "yA:200:6,13 " + laugh("hA", 5, 130, (12, 8, 5)),
    lambda: laugh("hu", 3, 170, (7, 11), 0) + " " + laugh("hi", 3, 130, (13, 9)),
    ms=900,
)
add_lines("granny_victory_", GRANNY,
          "yu:330:5,9 hu:670:13,13,8", "wi:560:3,11,13 hi:200:12,10 hi:240:11,7",
          "lA:200:5 di:180:7 dA:180:9 di:440:12,12,10", "ho:220:6,5 ho:220:8,7 yei:560:9,13,9", ms=1000)
add_lines("granny_scared_", SHRILL, "o:200:7,9 mai:450:11,13,6", "u:150:5,8 A:480:13,14,8", "wi:240:8,13 yu:280:12,6")
add_lines("granny_jump", GRANNY, "a:170:2,3 li:280:4,6 a:520:11,13,9", "ha:300:8,12 up:220:12,9",
          "wa:300:5,13 i:320:13,10")

# She has stepped on something hot.
add_lines("granny_scream", SHRILL, "y:100:6 Aau:1000:13,17,16,9", "M:200:4,9:-6 aai:1100:14,17,17,15,10",
          "u:140:8,10 au:210:15,11 au:210:16,12 au:200:17,13 wau:260:17,9")

# Drifting down under a balloon.
add_lines("granny_idleFly_", FRETTING,
          "o:260:5,4 diU:560:5,3,-2", "uuo:800:2,7,4,-1", "ai:260:5,3 yai:240:4,2 yai:380:3,-2",
          "M:260:3,5 _:60 mai:520:6,4,-1")
add_line("granny_falling.mp3", SHRILL, "wi:600:9,16,16 iuu:1100:15,10,3:-4")
