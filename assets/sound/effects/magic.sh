# Glitter, dreams, ghosts and other things that are not of this world.

# A glint.
SE_KIRA() { play glockenspiel 60 "e' b'4"; at 60:-9 twinkle 250; room; }
# The briefest glint.
SE_KIRA_SHORT() { chime 2093 160; at 55 chime 3136 300; softer 2; }
# A gleam in an eye.
SE_KIRAN() { at 0:-6 tone rise 80 1200/2637; at 70 chime 2637 700; at 70:-7 chime 1976 600; room; softer 2; }
# A far star: "kiraan".
SE_KIRAAN() { chime 1568 220; at 100 tone hit 1500 2349 tremolo 11 55; at 100:-4 chime 1175 1200; hall; softer 2; }
# Four jewels light up.
SE_KIRAKIRA4() { play celesta 130 "[d'a'] [^f'd''] [e'b'] [a'e'']4"; at 0:-12 twinkle 700; hall; }
# Treasure fills the room with light.
SE_KIRAKIRA_LONG() {
  play celesta 85 "c e g b d' g' d e a c' e' a' e g b d' g' b' g c' e' g' c''6"
  at 0:-10 scatter 2200 3 twinkle 600
  hall
}
# A shooting star.
SE_STAR_FALL() { play glockenspiel 60 "c'' a' g' e' d' c' a g4"; at 0:-11 tone swell 800 2800/1700/1100; hall; }
# A dream billows up.
SE_POWAWAN() { play vibraphone 85 "C E ^G D ^F ^A c e4" tremolo 7 45; at 0:-6 tone swell 900 "$(wobble 300 700 12 5)"; hall; }
# Something grows and grows.
SE_SEICHOU() { tone hold 900 "$(wobble 220 880 11 8)"; at 0:-2 play marimba 110 "C D E G A c d e [gc']3"; room; }
# Lights answer one another in the old temple.
SE_TENMESHI() { every 340 4 chime 880 380; at 170:-3 every 340 4 chime 1319 320; at 0:-9 tone swell 1600 220 tremolo 6 70; hall; }
# A ghost's wavering flute over a soft drum.
SE_OBAKE() { whistle 1400 "$(wobble 620 880 4 8)"; at 0:-5 every 95:-1 12 thud 100 170; hall; }
# A ghost appears.
SE_GHOST_TOJO() { tone swell 900 "$(wobble 260 740 7 6)"; at 0:-6 tone swell 900 "$(wobble 368 1046 7 6)"; at 0:-9 swish 800 700; hall; }
# A ghost melts away.
SE_GHOST_KIE() { tone fall 900 "$(wobble 1000 280 8 7)"; at 0:-7 whoosh fall 900 2600/1200/500; hall; }
# A ghost giggles.
SE_GHOST_WARA() {
  at 0,150 voice swell 130 620/720/600 i/e
  at 300:-1,450:-2 voice swell 130 560/640/530 e
  at 600:-3 voice swell 320 520/590/470/400 e/u
  at 0:-13 every 150 5 noise hit 60 1800-4000
  hall
}
# A visitor from space says hello.
SE_ALIEN() { tone hold 520 700/1400/500/1200/800/1600/600 tremolo 31 80; at 560 tone fall 600 "$(wobble 600 1300 18 7)"; at 0:-10 reed swell 1100 150/210/170; room; }
# A zombie's breath.
SE_ZOMBIE_IKI() { voice swell 1200 98/124/110/82 u/o/a/o tremolo 23 55; at 0:-7 whoosh swell 1200 600/1100/500; at 1300:-3 voice swell 1000 110/104/78 a/o/u tremolo 19 60; room; softer 2; }
# A zombie's step and drag.
SE_ZOMBIE_WALK() { at 0,760 thud 85 200; at 200:-6,960:-6 whoosh swell 440 500/900/600 tremolo 30 50; }
# Turning into a zombie.
SE_ZOMBIE_CHANGE() { voice hold 1200 "$(wobble 380 95 7 8)" i/a/o/u; at 0:-7 bubbles 1100 4 300; hall; }
