# Comic reactions and stings: what the characters feel.

# "Gaan!": the world caves in.
SE_GAAN() { play bells 200 "[C^F]6" fade t 0 1.8 1.5; play timpani 200 "^F,,5"; at 0:-3 play harp 200 "[C,^C,^F,G,C]6"; hall; }
# A jolt of dismay.
SE_SHOCK() { play xylophone 60 "[^c'g'] [^cg]3"; at 60:-2 play tremolo 120 "[^CG_B]4"; at 60:-4 thud 110 250; room; }
# A start of surprise, as at something hot.
SE_ACHI() { slap 1300; whistle 230 600/1500/1750/1600; at 0:-3 play xylophone 45 "[f_b] [_be']3"; room; }
# Noticing something: "!".
SE_LION_KIZUKU() { at 0:-4 pop 600; at 50 chime 1568 380; room; }
# Suspense builds.
SE_MORIAGARI() { play timpani 55 "G,,G,,G,,G,,G,,G,,G,,G,,G,,G,,G,,G,,G,,G,,G,,G,,G,,G,,G,,G,,G,,G,,G,,G,,4" fade t 0.9; play tremolo 330 "[G,D] [^G,^D] [A,E] [_B,F]2"; room; }
# Mother boils over.
SE_MOTHER_OKORU() { play trombone 130 "[D,A,] z [_E,_B,]6"; play taiko 130 "C2 C4"; at 260:-10 whoosh swell 800 1500/3500; room; }
# Spirits sink.
SE_OCHIKOMI() { play vibraphone 190 "e _e d [_B^c]4" tremolo 5 35; at 0:-9 tone swell 1300 "$(wobble 440 220 2 7)"; room; }
# A foolish moment: "wah-waaah".
SE_MANUKE() { voice hold 230 311/294 u/a/u; at 280 voice hold 700 "$(wobble 262 208 2 5)" u/a/o/u; at 0:-6 knock 520; room; }
# Left gaping.
SE_POKAN() { play woodblock 260 "G G"; at 520:-3 chime 1245 1000; room; }
# A blush.
SE_RIA_HO() { tone swell 260 520/700/740; at 90:-3 play vibraphone 90 "a [^c'e']4"; room; }
# A heart skips.
SE_RIA_DOKI() { at 0,520 thud 95 190; at 160,680 thud 120 210; at 160:-12,680:-12 pop 330; }
# Falling in love.
SE_KOIOCHI() { play harp 42 "D ^F A ^c e ^f a ^c'6"; at 300:-3 play flute 160 "a ^f'5"; at 340:-12 twinkle 800; hall; }
# How sweet!
SE_KAWAII() { play celesta 85 "e' g' e' [ac'']4"; at 0:-8 tone swell 280 900/1400/1250/1800; room; }
# Delicious!
SE_OISHI() { voice hold 420 330/370/520/440 m/m/u; at 260:-2 play glockenspiel 75 "f a c' f'4"; room; }
# A hero's pose, like a drawn blade.
SE_SYAKIN() { at 0:-3 whoosh rise 130 1500/5000; at 120 ring 900 1760 100 150 201 268; at 120:-8 clang 880 250; room; }
# The answer dawns, slowly and grandly.
SE_ZIKAKU() { play choir 400 "[CGd]2 [CGce]4"; at 0:-4 play harp 100 "C G d e g d' e' g'8"; hall; softer 2; }
# Something is not right here.
SE_KOWAI() { play tremolo 300 "[B,,Fc]5"; at 150:-8 tone swell 1500 "$(wobble 740 620 3 8)"; hall; }
# A face too dreadful to look at.
SE_KOWA() { play organ 110 "[DF^G] z [^CEG_B]7"; at 220:-4 play timpani 200 "^C,4"; hall; }
# "Boo!"
SE_ODOKASHI() { voice hold 480 190/330/350/230 u/a/a; thud 90 350; at 0:-3 play pizzicato 100 "[C^Fc^f]3"; hall; }
# Eyes blink.
SE_ME_PACHI() { tone hit 55 1100/1900; at 60:-2 tone hit 80 1500/2300; at 0:-10 click 2000; softer 2; }
# Teeth chatter.
SE_KATAKATA() { every 110 9 knock 950; at 55:-4 every 110 9 knock 760; }
# A shiver that dies away.
SE_KATAKATA_FADE() { every 100:-2 13 knock 900; at 50:-3 every 100:-2 13 knock 720; }
