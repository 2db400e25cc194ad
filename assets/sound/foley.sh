# The props that the recipes share, built from the verbs of tools/sound/verbs.sh.
# HZ is the main pitch, which tells a thing's size; MS is how long it sounds.

# click HZ: plastic, or a small catch.
click() {
  noise hit 16 $(($1 / 2))-$(($1 * 2))
  at 0:-3 ring 35 "$1" 100 163
}

# knock HZ: wood.
knock() {
  ring 140 "$1" 100 158 231 342
  at 0:-4 noise hit 45 "$1"-$(($1 * 7))
}

# thud HZ MS: something heavy and soft. The noise carries it on a loudspeaker without bass.
thud() {
  tone hit "$2" $(($1 * 2))/"$1"/$(($1 * 4 / 5))/$(($1 * 2 / 3))
  at 0:-2 noise hit $(($2 * 2 / 3)) 140-$(($1 * 8))
}

# slap HZ: a hand, or a light blow.
slap() {
  noise hit 70 $(($1 / 2))-$(($1 * 3))
  at 0:-5 tone hit 60 $(($1 / 3))/$(($1 / 6))
}

# clink HZ MS: glass, china, ice or a coin.
clink() {
  ring "$2" "$1" 100 101
  at 0:-4 ring $(($2 / 3)) "$1" 232 151 372
}

# clang HZ MS: a larger piece of metal.
clang() {
  ring "$2" "$1" 100 147 209 276 391
  at 0:-5 noise hit 40 "$1"-5000
}

# chime HZ MS: a tuned bell.
chime() {
  ring "$2" "$1" 100 200
  at 0:-9 ring $(($2 / 3)) "$1" 301 418
}

# latch HZ: a sprung catch, in two beats.
latch() {
  at 0:-4 click $(($1 * 3 / 2))
  at 65 click "$1"
  at 65:-6 clang $(($1 / 2)) 90
}

# jingle MS HZ: keys, coins or a chain.
jingle() {
  tumble "$1" 5 clink "$2" 130
  tumble "$1" 5 clink $(($2 * 127 / 100)) 110
  tumble "$1" 4 clink $(($2 * 83 / 100)) 150
}

# slam HZ: a door meeting its frame.
slam() {
  thud $(($1 / 2)) 260
  knock "$1"
  at 25:-8 click 1500
}

# slide MS HZ: a drawer or a door on its runners.
slide() {
  noise hold "$1" $(($2 / 2))-$(($2 * 3)) tremolo 27 55
  at 0:-5 noise hold "$1" 120-400 tremolo 17 60
}

# grind MS: stone on stone.
grind() {
  noise hold "$1" 90-600 tremolo 13 55
  at 0:-8 creak hold "$1" 24/33/21/36/26/31 300
  at 0:-11 scatter "$1" $(($1 / 60)) noise hit 60 600-2500
}

# rumble SHAPE MS: the ground.
rumble() {
  noise "$1" "$2" 50-260 tremolo 9 50
  at 0:-8 noise "$1" "$2" 200-650 tremolo 14 70
}

# debris MS HZ: bits coming down.
debris() {
  tumble "$1" 7 click "$2"
  tumble "$1" 6 click $(($2 * 3 / 2))
  tumble "$1" 5 click $(($2 * 2 / 3))
}

# rustle MS HZ: paper, leaves or cloth.
rustle() {
  scatter "$1" $(($1 / 45)) noise hit 70 "$2"-$(($2 * 3))
  at 0:-3 scatter "$1" $(($1 / 90)) noise swell 110 $(($2 / 2))-$(($2 * 2))
}

# swish MS HZ: something passing through the air.
swish() { whoosh swell "$1" $(($2 / 2))/$(($2 * 3 / 2))/$(($2 * 2 / 3)); }

# flap: one wingbeat.
flap() {
  noise swell 90 200-1100
  at 35:-5 noise hit 70 900-3500
}

# burst HZ: a balloon or a party popper.
burst() {
  noise hit 130 $(($1 / 2))-$(($1 * 6))
  tone hit 90 "$1"/$(($1 / 3))/$(($1 / 5))
}

# pop HZ: a cork, or a thing appearing.
pop() { tone hit 90 "$1"/$(($1 * 2))/$(($1 * 5 / 2)); }

# drip HZ: a drop, or one bubble.
drip() { tone hit 110 "$1"/$(($1 * 6 / 5))/$(($1 * 17 / 10))/$(($1 * 5 / 2)); }

# bubbles MS COUNT HZ: COUNT bubbles of each of four sizes.
bubbles() {
  local percent
  for percent in 70 100 131 178; do scatter "$1" "$2" drip $(($3 * percent / 100)); done
}

# stream MS HZ: running water.
stream() {
  noise hold "$1" "$2"-$(($2 * 6)) tremolo 11 25
  at 0:-8 bubbles $(($1 * 9 / 10)) $(($1 / 170)) "$2"
}

# splash MS
splash() {
  at 0:-4 tone hit 140 330/150/260
  noise hit "$1" 500-5000 tremolo 19 35
  at 60:-7 tumble "$1" 5 drip 760
  at 90:-9 tumble "$1" 5 drip 1150
}

# splat HZ: something wet landing.
splat() {
  thud $(($1 / 6)) 120
  whoosh fall 190 $(($1 * 2))/"$1"/$(($1 / 2)) tremolo 42 70
}

# gulp HZ
gulp() {
  at 0:-12 click 900
  at 15 tone swell 70 "$1"/$(($1 / 2))
  at 90 tone hit 150 $(($1 * 2 / 3))/$(($1 * 3 / 2))/$(($1 * 2))
}

# boing MS FROM TO: a spring.
boing() {
  local pitches
  pitches=$(wobble "$2" "$3" 14 $(($1 / 65)))
  tone fall "$1" "$pitches"
  at 0:-9 voice fall "$1" "$pitches" o/i
}

# whistle MS PITCHES: a slide whistle.
whistle() {
  tone hold "$1" "$2"
  at 0:-19 reed hold "$1" "$2"
  at 0:-22 noise hold "$1" 1200-3500
}

# twinkle MS: tiny stars, on a pentatonic scale so that they suit any tune.
twinkle() {
  local pitch
  for pitch in 2093 2637 3136 3520; do tumble "$1" $(($1 / 300 + 1)) ring 320 $pitch 100 200; done
}

# caw MS HZ: one call of a crow.
caw() {
  voice hold "$1" $(($2 * 9 / 10))/$(($2 * 11 / 10))/"$2"/$(($2 * 4 / 5)) a tremolo 68 75
  at 0:-11 whoosh hold "$1" 1600/1200
}
