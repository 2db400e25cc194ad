# Switches, telephones, vehicles and robots.

# The television changes channel.
SE_CHANNEL() { reed hold 55 1397; at 70:-5 noise hold 130 900-4500 tremolo 60 50; at 190:-6 click 1300; softer 2; }
# A light's pull switch, and the tube catching.
SE_DENKI() { latch 2100; at 150:-14,250:-13 clink 2900 70; at 250:-18 buzz fall 330 100; }
# A big switch.
SE_SWITCH() { at 0:-5 click 1900; at 45 click 1100; at 45:-4 knock 420; }
# A small push button.
SE_BUTTON_KA() { at 0:-3 click 1700; knock 850; at 90:-7 click 2300; }
# A lever is thrown.
SE_LEVER() { at 0:-7 every 45 4 click 1300; at 200 clang 290 240; at 200:-3 thud 140 140; }
# A vending machine takes the order.
SE_ZIHANKI_BTN() { at 0:-6 click 1300; at 20 tone hold 170 1760; softer 3; }
# Not enough money.
SE_OKANETARINAI() { reed hold 110 392; at 150 reed hold 260 294; at 0:-8 click 1300; softer 2; }
# A thermometer is ready.
SE_TIMER() { every 480 3 at 0,120 tone hold 75 2093; softer 4; }
# The bell on a counter: "pin-pon".
SE_PINPON() { chime 1319 600; at 240 chime 1047 950; room; }
# The front door's chime.
SE_DOABELL() { play vibraphone 480 "^f d3"; at 0:-8 chime 740 900; at 480:-8 chime 587 1300; room; }
# A telephone rings.
SE_DENWA() { every 1500 2 tone hold 950 988 tremolo 16 95; at 31:-2 every 1500 2 tone hold 950 1245 tremolo 16 95; room; softer 3; }
# A number is dialled.
SE_DENWA_BTN() { at 0,360 tone hold 100 770; at 180,540 tone hold 100 852; at 0,540 tone hold 100 1209; at 180,360 tone hold 100 1477; softer 3; }
# The receiver is lifted.
SE_ZYUWAKI() { at 0:-3 knock 560; at 60 click 1500; at 70:-13 chime 1480 260; }
# The receiver is put back.
SE_ZYUWAKIOKU() { at 0:-5 click 1300; at 70 knock 380; at 105:-4 click 1000; at 80:-11 chime 1480 480; }
# The other end has hung up.
SE_TUWA_END() { at 0:-6 click 1200; at 200 every 850 3 tone hold 480 400; softer 3; }
# A plug goes in.
SE_CODE() { at 0:-9 noise swell 80 1200-3500; at 70 click 1050; at 70:-4 thud 200 70; at 120:-13 buzz fall 150 120; }
# A screen wakes up.
SE_FOON() { tone swell 750 160/420/520/523; at 0:-7 tone swell 750 240/630/780/784; at 0:-16 whoosh swell 500 800/3000; room; }
# A disc is drawn in and spins up.
SE_SOUKAN() { latch 1600; at 130:-8 buzz hold 330 190/230/220; at 450:-3 click 1200; at 480:-11 tone swell 600 300/900/1300; }
# A blender.
SE_DADADA() { buzz hold 2200 70/150/165/158/168/160/166/110 tremolo 24 65; at 0:-6 noise hold 2200 500-2600 tremolo 24 70; at 150:-12 bubbles 1800 5 420; softer 3; }
# A car's door.
SE_CAR_TOBIRA() { at 0:-9 click 1400; at 35 thud 90 260; at 35:-7 clang 210 130; }
# A car drives by.
SE_CAR_BUUN() { voice swell 1800 60/95/135/105/140/125/95 u/o/u tremolo 26 35; at 0:-9 whoosh swell 1800 300/900/400; }
# A bicycle rolls along.
SE_ZITENSYA() {
  loop 1600
  at 0:-8 noise lap 1800 200-900
  every 100 16 click 2300
  at 50:-7 every 100 16 click 1700
  at 150:-9 every 800 2 creak swell 220 260/380/300 900
  softer 5
}
# A bicycle's bell.
SE_ZITENSYA_BELL() { at 0,330 every 42:-1 3 clink 2200 620; room; softer 2; }
# A bicycle's brake.
SE_BRAKE() { tone hold 520 "$(wobble 1650 1400 2 9)"; at 0:-6 creak hold 520 820/700 1500; at 80:-4 whoosh hold 560 1800/800; softer 3; }
# A bicycle falls over.
SE_GACHA() { thud 120 220; at 0,150:-5 clang 430 300; at 60:-3 clang 710 240; at 80:-6 debris 380 1700; at 200:-10 clink 2200 600; }
# A stone robot wakes.
SE_ROBOKIDOU() { clang 170 380; at 100:-4 buzz hold 1000 50/90/190/260 tremolo 15 50; at 1000:-5 reed hold 90 784; at 1130:-5 reed fall 300 1175; hall; }
# The robot takes a step.
SE_ROBOASHI_1() { at 0:-11 buzz swell 190 170/290; at 170 thud 80 330; at 170:-3 clang 190 380; room; }
# The robot marches off.
SE_ROBOASHI_2() { every 520 3 clang 240 240; at 260 every 520 3 clang 185 240; every 260 6 thud 100 170; at 110:-14 every 260 5 buzz swell 130 220/330; room; }
