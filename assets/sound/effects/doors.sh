# Doors, lids, locks and furniture.

# A cabinet door comes off its catch.
SE_TANA() { click 1300; at 20:-8 creak swell 170 70/130 650; at 170:-2 knock 340; room; }
# A cage's iron gate swings open.
SE_DOOR_OPEN() { clang 520 260; at 150:-3 creak swell 650 330/520/610/470 1000; at 780:-6 clang 390 350; room; }
# Someone comes into the room.
SE_DOOR2_OPEN() { latch 1300; at 65:-5 knock 240; at 130:-9 swish 380 500; room; }
# A door creaks open at night.
SE_DOA_OPEN() { latch 1100; at 150:-2 creak swell 850 45/95/190/150/260 620; room; }
# A door is shut.
SE_DOA_CLOSE() { at 0:-13 whoosh rise 130 300/600; at 120 slam 190; room; }
# A knob is tried.
SE_DOANOBU() { at 0,230:-2 latch 1400; at 65:-7,295:-8 knock 310; room; }
# A door is kicked in.
SE_DOA_KERU() { slam 140; burst 400; at 70:-7 debris 480 900; room; }
# Fists on a door.
SE_DOA_TATAKU() { at 0,230:-1,460 slam 155; room; }
# A polite knock.
SE_KNOCK() { at 0,190:-1 knock 360; at 0:-7,190:-8 thud 140 90; room; }
# A little door.
SE_SMALL_DOOR() { at 0:-5 click 1900; at 30:-2 creak swell 180 240/430 1100; at 210 knock 620; }
# A window is slid open.
SE_WINDOW_OPEN() { click 1800; at 50:-3 slide 480 1000; at 470:-10 clink 1500 140; room; }
# A window is slid shut.
SE_WINDOW_CLOSE() { at 0:-5 slide 330 1100; at 300 knock 400; at 305:-7 clink 1400 200; room; }
# A paper door glides open.
SE_FUSUMA_OPEN() { whoosh hold 480 700/1300/1500; at 0:-8 slide 480 500; softer 2; }
# A paper door glides shut.
SE_FUSUMA_CLOSE() { at 0:-6 whoosh hold 320 1400/800; at 290 knock 450; room; }
# A shed's door rattles open.
SE_SLIDE_OPEN() { slide 620 600; at 0:-7 every 65 9 knock 300; }
# A shed's door rattles shut.
SE_SLIDE_CLOSE() { at 0:-5 slide 420 650; at 0:-12 every 60 7 knock 330; at 410 slam 230; }
# A closet opens.
SE_CLOSET_AKE() { knock 420; at 40:-5 creak swell 330 60/120/170 520; at 60:-10 swish 300 600; room; }
# A closet shuts.
SE_CLOSET_SHIME() { at 0:-9 creak swell 170 150/70 520; at 160 knock 250; at 160:-3 thud 130 160; at 205:-7 click 1200; room; }
# A drawer is pulled.
SE_CABINET() { at 0:-3 slide 250 600; at 230 knock 290; }
# The fridge's seal lets go, and its bottles tremble.
SE_OPEN_REI() { noise hit 140 200-1300; tone hit 110 130/260; at 90:-12 tumble 260 4 clink 1900 140; at 80:-18 buzz swell 620 100; }
# The fridge shuts.
SE_CLOSE_REI() { thud 105 230; at 0:-6 noise hit 80 400-1600; at 45:-16 tumble 200 3 clink 1750 130; }
# A shop's shutter rolls up.
SE_SHUTTER() { at 0:-3 slide 1200 900; at 0:-4 every 52 22 clang 340 90; at 1180 clang 230 420; room; }
# Curtain rings run along their rail.
SE_KATEN() { whoosh hold 380 2200/3800/3000; at 0:-6 scatter 330 11 click 2900; }
# Brushing through a cloth doorway.
SE_NOREN() { swish 330 1100; at 190:-5 flap; }
# A chair is dragged.
SE_ISU_HIKU() { creak hold 420 70/115/95/130/80 380; at 0:-7 slide 420 500; at 410:-5 knock 280; room; }
# A key is taken.
SE_KAGITORU() { jingle 240 2700; }
# A key turns.
SE_KAGISIMERU() { at 0:-10 every 28 4 click 2600; at 170 latch 1200; at 235:-5 knock 380; room; }
# A key is hung in its place.
SE_KAGIKAKE() { clang 1150 170; at 70:-5 click 1700; at 90:-9 jingle 160 2500; }
# A key falls on stone.
SE_KAGI_OCHIRU() { at 0,190:-4,320:-8,400:-12 clink 2350 260; at 0:-6,190:-10 clink 3150 160; room; }
# A lid is pressed on.
SE_FUTASHIME() { at 0:-6 click 1500; at 55 tone hit 90 520/300; at 55:-2 click 900; }
# A plastic case springs open.
SE_OPEN_CASE() { click 2200; at 45:-3 click 1400; at 50:-4 pop 380; }
# A locker or a cool box opens.
SE_KAIRO() { latch 950; at 65:-4 tone hit 150 240/380; at 90:-11 swish 170 1500; }
# A letter box's flap.
SE_POSUTO() { at 0:-8 creak swell 120 350/560 1200; at 120 clang 480 240; at 215:-8 clang 480 170; }
# Old timber strains.
SE_KISHIMU() { creak swell 950 28/55/42/90/120/60 430; hall; }
# A coffin's lid is pushed aside.
SE_KANNOKE() { creak hold 800 22/48/36/75 300; at 0:-5 grind 800; at 800 slam 150; hall; }
# Something tips by a notch.
SE_KATAMUKU() { at 0:-4 creak rise 260 35/85 480; at 250 knock 210; at 250:-4 thud 105 200; room; }
