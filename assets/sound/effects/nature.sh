# Water, wind, fire, snow, sand and stone.

# A tap is turned.
SE_JAGUCHI() { creak swell 130 700/1050 1400; at 190 creak swell 160 760/1200/1050 1500; at 340:-9 click 1500; softer 3; }
# A tap runs.
SE_SUIDOU() { stream 1500 800; softer 2; }
# Water runs on and on.
SE_MIZU() { loop 3000; noise lap 3200 500-4200; at 0:-9 bubbles 3000 16 680; softer 5; }
# A thin trickle.
SE_MIZUCHORO() { bubbles 1600 9 900; at 0:-13 noise hold 1700 1500-5000; softer 2; }
# A river.
SE_KAWAOTO() { noise swell 2600 250-2400 tremolo 3 25; at 200:-9 bubbles 2000 10 480; softer 2; }
# A toilet flushes.
SE_JAAA() { at 0:-5 latch 1000; at 100 whoosh hold 1900 900/2000/1200/500; at 300:-9 bubbles 1300 6 420; at 1650:-6,1850:-9 gulp 260; room; }
# A watering can's shower.
SE_MIZUYARI() { noise swell 1300 2000-6500; at 120:-10 bubbles 1000 7 1400; softer 3; }
# Water is tipped over something.
SE_MIZUKAKE() { at 0:-6 whoosh rise 170 700/1800; at 150 splash 600; at 200:-7 stream 520 700; }
# A splash.
SE_MIZUBASYA() { splash 560; }
# A big splash, and its echo of drops.
SE_MIZUBASYA2() { thud 110 260; splash 900; at 200:-5 splash 620; room; }
# A drop.
SE_SUITEKI() { drip 820; at 0:-14 click 2400; hall; }
# Three drops.
SE_SUITEKI3() { drip 760; at 230 drip 930; at 460 drip 680; room; }
# A glass is filled, its note rising.
SE_SOSOGU() { at 0:-3 whoosh hold 1700 600/900/1500; at 0:-4 bubbles 600 4 420; at 550:-4 bubbles 550 4 560; at 1050:-5 bubbles 500 4 740; }
# Juice is squeezed out.
SE_EKIDERU() { whoosh hold 420 700/1400/900 tremolo 26 80; at 60:-3 bubbles 480 3 470; }
# A pot simmers.
SE_GUTSUGUTSU() { bubbles 2500 9 250; at 0:-11 noise hold 2700 120-700 tremolo 7 50; at 0:-22 noise hold 2700 2500-6000; softer 2; }
# Ice cubes in a glass.
SE_KOORI() { at 0,170:-5 clink 1850 260; at 80:-2,290:-8 clink 2450 200; at 0:-8 knock 900; room; }
# An icicle breaks off.
SE_TSURARA() { click 2800; at 15 clink 2500 420; at 90:-6 clink 3300 320; room; }
# A gust.
SE_WIND() { whoosh swell 1400 400/1000/750/450; at 0:-17 tone swell 1400 480/760/690/500; }
# A lonely, whistling wind.
SE_KAZE() { whoosh swell 1900 500/1300/800/1000/450; at 0:-8 tone swell 1900 600/980/1050/760/880/560; at 600:-17 rustle 900 2200; softer 1; }
# A flame goes out.
SE_FIRE_KIERU() { noise swell 130 180-900; at 60:-5 whoosh fall 420 3600/2200; }
# A spade bites into sand.
SE_SAKU() { at 0,520 noise hit 210 1100-5000 tremolo 65 45; at 0:-8,520:-8 thud 170 90; at 250:-11,770:-11 noise swell 200 1800-5500; }
# Digging at full speed.
SE_SAKUHAYA() { every 240 6 noise hit 130 1300-5200 tremolo 65 45; at 120:-2 every 240 6 noise hit 130 900-4000; at 0:-9 every 120 12 thud 180 60; }
# Snow is brushed away.
SE_YUKIHARAU() { at 0,260:-2 whoosh swell 230 1100/2300/1500 tremolo 48 35; at 380:-7 noise hit 220 200-1000; }
# Snow stirs on the roof.
SE_ZINARI() { rumble swell 1800; at 400:-13 creak swell 900 25/45/30 350; }
# The ground shakes.
SE_ZIHIBIKI() { rumble hold 2300; at 0:-3,700:-5,1300:-4 thud 70 450; at 300:-16 scatter 1700 12 click 1100; room; }
# Pebbles patter down.
SE_ISHIPARA() { debris 1100 1300; at 0:-5 tumble 900 4 knock 520; at 0:-13 noise fall 900 1500-5000; room; }
# A stone block shifts.
SE_ISHIMOVE() { grind 750; at 700:-2 thud 90 220; room; }
# A stone wall moves all the way.
SE_ISHIMOVE_LONG() { grind 3000; at 0:-6 rumble hold 3000; at 2850 thud 75 450; room; }
