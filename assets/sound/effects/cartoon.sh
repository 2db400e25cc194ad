# Slapstick: hops, bumps, tumbles and things that pop up.

# A puff of smoke.
SE_BON() { thud 130 330; whoosh hit 520 1300/500/300; room; }
# There it is!
SE_PA() { pop 520; at 0:-6 noise hit 45 900-3500; }
# Something pokes out.
SE_NYU() { voice swell 210 260/300/560 m/i/u; at 0:-3 tone swell 210 260/300/560; }
# A head stretches out.
SE_NYU1() { tone swell 260 330/360/520/900; at 0:-12 reed swell 260 330/360/520/900; }
# Something oozes out, taking its time.
SE_NYU3() { voice hold 520 "$(wobble 200 480 6 5)" u/i/u; at 470:-4 pop 480; }
# Ducking back in.
SE_HIKKOMU() { whistle 170 1100/800/380; at 150:-5 knock 330; }
# A jump.
SE_JUMP() { boing 420 210 520; }
# A light, high leap.
SE_JUMP2() { tone fall 300 330/760/1100/1250; at 0:-8 swish 260 1500; at 0:-7 knock 400; }
# Landing on both feet.
SE_TYAKUCHI() { thud 150 130; at 55:-2 thud 125 160; at 55:-9 noise hit 150 1200-4000; }
# A throw.
SE_NAGERU() { swish 260 1400; at 60:-10 tone swell 380 900/1500/1200; }
# A stick is swung.
SE_BOUHURI() { swish 210 750; at 0:-9 tone swell 210 160/300/170; }
# A poke.
SE_TUN() { tone hit 130 1250/1000/1000; at 0:-7 knock 1000; }
# A little tug.
SE_KUI() { creak swell 140 160/420 900; tone swell 140 520/560/1000; }
# A grab.
SE_TUKAMU() { at 0:-5 swish 110 1500; at 80 slap 800; at 110:-8 creak swell 130 90/190 700; }
# A wig flies off.
SE_KATSURA() { pop 330; at 0:-7 click 1200; at 60:-5 whistle 340 "$(wobble 700 1500 6 4)"; }
# A soft squeeze.
SE_PUNIN() { tone fall 280 300/620/400/560/470/520; at 0:-13 voice fall 280 300/620/400/560/470/520 u; }
# A pudding wobbles.
SE_PURIN() { tone fall 560 "$(wobble 520 400 20 7)" tremolo 12 45; at 0:-5 drip 420; }
# Slipping out of one's hands.
SE_TURU() { whistle 260 800/600/1100/1900; at 0:-11 creak swell 110 400/800 1200; }
# Tripping over.
SE_KOKERU() { whistle 170 700/1400/900; at 190 thud 115 280; at 190:-3 knock 420; at 350:-8 thud 140 140; }
# Tumbling head over heels.
SE_KOKERU_2() { knock 700; at 110 knock 560; at 210 knock 440; at 330 thud 100 330; at 370:-7 boing 380 260 170; }
# Keeling over.
SE_TAORE() { at 0:-7 whistle 330 900/700/330; at 330 thud 95 380; at 330:-4 slap 600; }
# Dropping flat on the floor.
SE_TAORERU() { thud 100 320; at 0:-3 knock 190; at 130:-6 thud 125 200; room; }
# A heavy heap comes down.
SE_DOSA() { thud 80 400; noise hit 520 250-2000; }
# Sitting down.
SE_SUWARU() { at 0:-9 rustle 140 900; at 100 thud 120 200; }
# A cushion is flipped.
SE_CUSHION() { at 0:-5 swish 140 800; at 90 noise hit 230 150-900; at 90:-5 tone hit 150 210/130; }
# A flurry of small fists.
SE_POKAPOKA() { every 250 4 knock 480; at 125 every 250 4 knock 640; at 0:-5 every 125 8 tone hit 80 520/260; }
# Something snaps.
SE_BOKI() { at 0:-4 click 1700; at 35 knock 380; at 35 noise hit 90 700-4500; at 60:-9 debris 160 1600; }
# Round and round.
SE_GURUGURU() { tone hold 1200 "$(wobble 520 700 28 6)"; at 0:-6 every 200 6 swish 180 1200; softer 2; }
# Running feet.
SE_RUN() { every 280 11 knock 330; at 140:-2 every 280 11 knock 410; at 0:-9 every 140 22 noise hit 60 800-3000; softer 3; }
# Running through grass.
SE_RUN_SIBAFU() { every 320 8 noise hit 150 1300-5000; at 160:-2 every 320 8 noise hit 150 900-3800; at 0:-6 every 160 16 thud 130 90; softer 3; }
# Legs spin, and off they go.
SE_NIGERU() { every 110 4 knock 620; at 55 every 110 4 knock 820; at 420:-2 tone fall 450 1900/1300/900/700; at 400:-3 swish 380 1900; }
# Down a playground slide.
SE_SUBERI() { whoosh hold 1300 2400/1500/900; at 0:-4 whistle 1300 1200/1000/720/420; }
# Down a pitfall.
SE_OTOSHIANA() { slam 240; at 120:-5 whistle 1100 1500/1250/850/400; at 1250:-6 thud 80 300; hall; }
# Caught in a web.
SE_KUMO() { at 0:-3 splat 1300; at 40 boing 620 300 150; }
# Something sticky is picked off.
SE_TYUPI() { at 0:-6 noise hit 50 2500-6000; tone swell 80 900/1500; at 95 tone hit 130 1700/2300/2100; }
# A bubble bursts on a sleeper's nose.
SE_HARETSU() { burst 900; at 20:-5 drip 900; room; }
# A balloon bursts.
SE_HUSEN_HARETSU() { burst 520; at 30:-11 creak fall 170 110/40 700; room; }
# A tiny pluck.
SE_PUCHI() { click 2100; tone hit 60 700/1700; }
