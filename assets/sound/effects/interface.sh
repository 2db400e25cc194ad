# Buttons, rewards and results.

# Any button: a round wooden "pon".
SE_BUTTON() { tone hit 110 620/880/900/900; at 0:-9 knock 880; softer 2; }
# A choice moves in a list.
SE_MOVE_CURSOR() { reed hit 70 988; at 45 reed hit 110 1319; softer 3; }
# A fingertip lands.
SE_TAP() { knock 700; at 0:-6 pop 500; softer 2; }
# An item is picked up: a bright little climb.
SE_ITEM_GET() { play marimba 70 "G c e [gc']3"; at 210:-6 play glockenspiel 70 "g c'4"; room; }
# An item is used, or something hops into place.
SE_PYUI() { whistle 170 700/620/1000/1650; softer 2; }
# A page of the album turns.
SE_PAGE() { whoosh swell 190 1200/3200/2000; at 140:-5 noise hit 70 700-3000; softer 2; }
# A stage is unlocked.
SE_KAIHOU() { latch 1700; at 130 play harp 45 "F A c f a c' f'6"; at 380:-9 twinkle 500; room; }
# The camera's shutter.
SE_CAMERA() { click 2400; at 10:-8 noise hold 70 2000-6000; at 95 click 1500; at 95:-6 knock 500; }
# The puzzle is solved.
SE_CLEAR() {
  play glockenspiel 90 "c e g e a2 [gc']6"
  at 0:-2 play marimba 90 "[EG] [Gc] [ce] [Gc] [cf]2 [Cce]6"
  room
}
# The good ending's fanfare.
SE_RESULT_CLEAR() {
  play trumpet 115 "[EG] [Gc] z [Ge] [Af]2 [Ac] [Bd]2 [df] [eg]8"
  at 0:-4 play tuba 115 "C,2 z2 F,,2 z G,,2 z C,8"
  at 1150:-6 play glockenspiel 55 "c e g c'8"
  at 1150:-7 play timpani 115 "C,6"
  hall
}
# The bad ending: a shrug rather than a punishment.
SE_RESULT_BAD() {
  play clarinet 150 "A F ^F D _E3 z D4"
  at 0:-2 play bassoon 150 "F,2 D,2 C,3 z G,,4"
  at 1850:-5 play woodblock 110 "c G"
  room
}
# Wrong: "boo-boo".
SE_BATSU() { reed hold 130 175; at 0:-4 reed hold 130 185; at 180 reed hold 400 175; at 180:-4 reed hold 400 185; softer 2; }
# Growing stronger, step by step.
SE_STATUS_UP() { reed fall 130 392/784; at 110 reed fall 130 494/988; at 220 reed fall 130 587/1175; at 330 reed fall 380 784/1568/1568/1568; room; }
