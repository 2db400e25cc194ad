# Things about the house, the shop and the playground.

# Rummaging in a bag.
SE_GASAGOSO() { rustle 280 1500; at 330 rustle 320 800; at 400:-10 knock 330; }
# Rummaging among odds and ends.
SE_ASARU() { rustle 750 1100; at 60:-5 scatter 680 4 knock 480; at 120:-10 scatter 600 3 clink 1700 110; }
# Leaves or wrapping paper stir.
SE_GASAGASA() { at 0,340:-1 rustle 270 2000; }
# One dry rustle.
SE_KASA() { rustle 150 2100; }
# A sheet is lifted.
SE_PIRA() { whoosh swell 150 1800/3800 tremolo 45 60; at 110:-4 noise hit 50 1500-5000; softer 2; }
# Paper tears.
SE_YABUKERU() { at 0:-2 noise hold 110 1100-4500 tremolo 70 90; at 140 whoosh hold 360 1400/2400/3400 tremolo 85 90; at 140:-7 scatter 330 12 click 2400; }
# A zip.
SE_ZIPPER() { creak hold 340 70/170/260/210 1500; at 0:-11 noise hold 340 2500-6000; at 330:-6 click 2400; softer 2; }
# A string is tugged.
SE_HIMO() { whoosh rise 150 1300/2800; at 135 tone hit 220 300/420/400; at 135:-6 click 1700; }
# A cord is drawn tight.
SE_HIMO_HIKU() { whoosh swell 380 900/1700/3000 tremolo 55 50; at 220:-4 creak rise 200 120/300 900; }
# A lid that will not come off.
SE_GICHIGICHI() { at 0,520 creak swell 230 45/120/70 850; at 260,780 creak swell 230 60/160/90 1000; }
# A flag is planted and flutters.
SE_HATA() { noise hit 90 1200-4500; at 0:-3 thud 190 90; at 110:-6 every 75:-2 5 flap; }
# Something small is set down.
SE_KOTON() { at 0:-4 knock 640; at 75 knock 480; room; }
# A part fits.
SE_PARTS() { click 1500; at 50 knock 760; at 50:-7 pop 700; }
# A snap fastening.
SE_PACHI() { click 2500; at 0:-3 slap 2000; room; }
# A double snap.
SE_PACHI2() { at 0:-3 click 2900; at 70 slap 1700; at 70:-3 click 2000; room; }
# Something shatters.
SE_WARERU() { noise hit 220 1500-7000; at 0:-3 knock 600; at 10:-2 jingle 520 2300; room; }
# A bottle drops into a vending machine's tray.
SE_FALL_BIN() { at 0:-6,110:-4 knock 300; at 260 thud 120 220; at 260:-2,390:-8 clang 330 220; at 270:-8,400:-12 clink 1250 220; }
# A tumbler tips over and rolls.
SE_GRASS_TAORERU() { at 0,170:-4,280:-7,350:-10,400:-13 clink 1480 220; at 0:-4 knock 420; at 190:-11 splash 380; }
# A bucket is put down.
SE_BAKETSU() { clang 310 380; at 0:-4 thud 150 130; at 130:-8,200:-12 clang 870 110; }
# A coin goes down a slot.
SE_IN_MONEY() { clink 2900 150; at 120:-7,190:-9,250:-8 click 2000; at 350:-2 jingle 170 2300; }
# A handful of money.
SE_MONEY() { jingle 260 2600; at 130 chime 2093 700; at 130:-5 chime 2637 700; room; }
# A chain runs out.
SE_JARARA() { at 0,300:-1,600:-3 jingle 420 1750; at 0:-9 slide 900 1500; room; }
# A party popper, with streamers.
SE_CRACKER_GOOD() { burst 700; at 60:-12 rustle 480 2400; at 90:-10 twinkle 550; room; }
# A party popper fizzles.
SE_CRACKER_BAD() { at 0:-3 noise hit 110 300-1400; at 60 voice fall 420 260/200/150/100 u tremolo 30 75; at 60:-11 whoosh fall 450 2500/900; }
# The lottery drum turns.
SE_GARAGARA() { at 0:-5 slide 1600 600; every 400 4 debris 430 1150; at 0:-5 every 400 4 knock 260; }
# A ball drops out and bounces.
SE_TAMADERU() { at 0,200:-3,340:-6,435:-9,500:-12,545:-15 knock 1050; room; }
# The prize handbell.
SE_BELL() { every 340 4 chime 1245 700; at 170:-3 every 340 4 clink 1260 520; room; }
# A golf drive.
SE_GOLF_SHOT() { at 0:-5 whoosh rise 170 500/1700; at 165 click 2000; at 165 clang 1300 150; at 200:-13 whoosh fall 550 3000/1500; room; }
# A putt.
SE_PUTTER() { knock 1150; at 0:-8 clink 1900 70; }
# The ball rattles into the cup.
SE_HAIRU() { knock 820; at 130:-2,225:-5,290:-8,335:-11 knock 660; at 130:-6 ring 420 440 100 270; room; }
# A hole opens.
SE_ANA() { tone hit 220 520/230/170; at 0:-6 noise hit 120 300-1500; at 110:-5 pop 210; }
# A knife on a chopping board.
SE_YASAIKIRU() { every 190 7 noise hit 60 1500-5000; at 25 every 190 7 knock 390; }
# Vegetables plop into the pot.
SE_GUZAI() { drip 300; at 130 drip 400; at 240 drip 260; at 10:-9,250:-9 noise hit 220 800-3500; }
# A shaker of seasoning.
SE_HURIKAKE() { every 210 3 noise swell 90 2800-7000; at 95:-5 every 210 3 noise hit 80 2000-5500; softer 3; }
# An egg breaks on the floor.
SE_FALL_EGG() { click 2300; at 0:-5 debris 70 2400; at 35 splat 1200; }
# Something soft and sweet lands on the floor.
SE_FALL_PURIN() { splat 800; at 20:-4 tone fall 240 "$(wobble 300 170 16 4)"; at 130:-12 drip 620; }
# A watermelon is heaved up.
SE_SUIKAMOCHI() { at 0:-7 rustle 170 1400; at 120 ring 200 210 100 160 240; at 150:-3 tone swell 280 200/260/440; }
# A spray can.
SE_SPRAY() { at 0:-7 click 1900; at 20 noise hold 620 2800-7000; softer 4; }
