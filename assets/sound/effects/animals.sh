# Animals.

# A cat: "nyaan".
SE_NYAN() { voice hold 620 520/720/800/770/690/540 i/a/a/u; room; }
# A crow calls twice.
SE_KARASU() { caw 360 470; at 520:-1 caw 460 450; hall; }
# A crow's single squawk.
SE_KA() { caw 210 540; room; }
# A bird takes off.
SE_HABATAKI() { every 125:-1 9 flap; }
# One beat of wings.
SE_HABATAKI_ONE() { flap; at 20:-4 whoosh swell 260 900/450; }
# A rooster greets the day.
SE_KOKEKOKKO() {
  voice hold 130 520/600 o tremolo 75 35
  at 160 voice hold 170 700/780/740 e tremolo 75 35
  at 400 voice hold 110 660/720 o tremolo 75 35
  at 580 voice hold 850 720/830/840/820/780/560 o/a/o/u tremolo 75 35
  hall
}
# A small animal squeaks.
SE_NEZUMI() { at 0,130:-2 tone swell 85 2100/3000/2500; at 290 tone swell 170 2000/3100/2900/2200; softer 3; }
# A lion's heavy paws.
SE_LION_WALK() { every 420 4 thud 85 280; at 100:-11 voice swell 1400 62/78/70/56 o/a/o tremolo 24 80; }
# A teaser is waggled before a big cat.
SE_JARASHI() { every 170 4 swish 150 2400; at 60:-7 every 170 4 clink 2700 140; }
# Bees about their nest.
SE_BUNBUN() { buzz hold 2200 "$(wobble 215 225 5 7)" equalizer 900 2q 6; at 0:-3 buzz swell 2200 "$(wobble 262 240 6 5)" tremolo 4 50; softer 4; }
# One bee comes closer.
SE_BUNBUN_TANTAI() { voice swell 1200 230/255/240/275/290/245/225 u/e/u tremolo 13 25; softer 2; }
# A bee darts past.
SE_BUNBUN_SHORT() { voice swell 480 290/340/330/230 u/e/u tremolo 17 25; softer 2; }
# The sting.
SE_NEEDLE_ATTACK() { at 0:-5 whoosh rise 110 1500/4000; at 105 tone hit 90 2200/900; at 115:-3 boing 330 900 1100; }
