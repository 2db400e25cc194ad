# Mouths, noses, hands and crowds.

# One bite: "paku".
SE_PAKU() { voice hit 110 420/520 a; at 0:-5 pop 330; at 105:-2 tone hit 110 520/300/260; at 100:-10 click 1200; }
# Teeth sink in.
SE_KAMITSUKU() { at 0:-3 voice swell 140 150/210 a; at 120 knock 560; at 120:-2 tumble 170 7 noise hit 50 900-4000; at 130:-4 thud 130 150; }
# One gulp.
SE_GOKU() { gulp 330; }
# Draining a bottle.
SE_GOKUGOKU() { every 760 3 gulp 320; at 380 every 760 3 gulp 360; }
# A hungry tummy.
SE_ONAKA() { voice swell 800 85/120/90/150/110/75 o/u/o tremolo 21 70; at 650:-5 tone swell 380 "$(wobble 280 520 14 5)"; at 200:-13 bubbles 700 2 260; }
# A kiss.
SE_KISU() { creak rise 190 500/900/1300 1400; at 175 tone hit 90 1100/2100; at 175:-5 click 2300; }
# Lips come unstuck.
SE_KISU_HANASU() { at 0:-9 creak rise 130 900/500 1200; at 120 pop 400; at 120:-6 noise hit 60 700-2600; }
# Blowing out candles.
SE_FUU() { whoosh hold 750 1300/950/700; at 0:-13 noise fall 600 2000-5000; softer 2; }
# A sleeper's nose bubble swells and shrinks.
SE_HANACHOCHIN() { at 0:-5 whoosh swell 600 600/1000 tremolo 28 70; tone swell 600 330/420/620; at 650:-3 whistle 520 1050/900/620; softer 3; }
# A nose is blown.
SE_HANAKAMU() { voice hold 520 290/370/390/330 m/i tremolo 47 60; at 0:-5 noise hold 560 1000-3600 tremolo 47 60; }
# A sneeze: "ha-kshun".
SE_KUSYAMI() { at 0:-7 voice swell 240 350/470 a; at 0:-14 whoosh swell 240 1200/1600; at 320 noise hit 240 1800-6000; at 390 voice fall 240 560/430/300 u/m; }
# A child wails.
SE_CRY() { voice hold 750 "$(wobble 540 440 3 5)" u/e/e/m; at 850:-4,1020:-4 voice swell 120 480/560 e; at 1200 voice hold 900 "$(wobble 570 400 4 6)" e/a/e/m; softer 2; }
# Drumming on tired shoulders.
SE_KATATATAKI() { every 420 4 thud 165 120; at 210:-2 every 420 4 thud 195 110; at 0:-9 every 210 8 knock 360; }
# Patting sand firm.
SE_PECHIPECHI() { every 340 3 slap 1400; at 170:-2 every 340 2 slap 1050; }
# A cheering crowd.
SE_KANSEI() {
  local pitch start=0
  for pitch in 196 233 277 311 370 415 466 523; do
    start=$(((start + 70) % 230))
    at $start:-9 voice swell 1600 $((pitch * 4 / 5))/$((pitch * 6 / 5))/$((pitch * 9 / 8))/$pitch/$((pitch * 5 / 6)) o/a/a
  done
  at 0:-4 whoosh swell 1900 700/1200/900
  at 150 play applause 200 "C9"
  at 500:-13 whistle 420 1500/2300/2200/1700
  hall
}
# Applause.
SE_HAKUSHU() { play applause 200 "C10"; at 0:-6 scatter 1700 12 slap 1500; at 60:-8 scatter 1800 11 slap 1100; room; }
# A teacher's pea whistle.
SE_WHISTLE() { tone hold 130 2050/2150 tremolo 38 70; at 190 tone hold 560 2050/2180/2160/2120 tremolo 38 70; at 190:-15 noise hold 560 1700-3200; room; softer 3; }
