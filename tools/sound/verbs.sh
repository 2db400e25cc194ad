# The verbs of an effect's recipe. Each source adds a layer, all equally loud at their peak, and
# the placing verbs say when and how much softer a layer sounds. Words after a source's own
# arguments are SoX effects for that layer. docs/sound.md has the summary.

# ---- Placing. These nest, and work on any verb or recipe.

# at MS[:DB],... VERB...
at() {
  local outer inner combined=()
  for outer in "${places[@]}"; do
    for inner in ${1//,/ }; do
      [[ $inner == *:* ]] || inner+=:0
      combined+=("$((${outer%:*} + ${inner%:*})):$((${outer#*:} + ${inner#*:}))")
    done
  done
  local places=("${combined[@]}")
  "${@:2}"
}

# every GAP[:DB] COUNT VERB...: at a steady pace, each time DB louder.
every() {
  local gap=${1%:*} step=0 i list=
  [[ $1 != *:* ]] || step=${1#*:}
  for ((i = 0; i < $2; i++)); do list+=$((i * gap)):$((i * step)),; done
  at "$list" "${@:3}"
}

# scatter SPAN COUNT VERB...: at uneven times and levels.
scatter() {
  local i list=
  for ((i = 0; i < $2; i++)); do
    roll
    list+=$(((i * 1000 + dice) * $1 / $2 / 1000)):$((-(dice % 9))),
  done
  at "$list" "${@:3}"
}

# tumble SPAN COUNT VERB...: thick at first, then thinning out and dying away.
tumble() {
  local i list= progress
  for ((i = 0; i < $2; i++)); do
    roll
    progress=$(((i * 1000 + dice) / $2))
    list+=$((progress * (progress + 500) * $1 / 1500000)):$((-progress / 70 - dice % 4)),
  done
  at "$list" "${@:3}"
}

# Sets `dice` to 0..999. Bash's own RANDOM differs between its versions.
roll() {
  seed=$(((seed * 1103515245 + 12345) % 2147483648))
  dice=$((seed / 65536 % 1000))
}

# ---- Sources. A SHAPE is hit, fall, hold, swell, rise or lap. PITCHES are hertz at evenly spaced
# moments, joined by glides: 400/900/600.

# tone SHAPE MS PITCHES: a pure, round sound.
tone() { oscillator sine "" "$@"; }

# reed SHAPE MS PITCHES: a hollow sound, for toys and electronics.
reed() { oscillator square "lowpass 2200" "$@"; }

# buzz SHAPE MS PITCHES: a full sound, for wings and motors.
buzz() { oscillator sawtooth "lowpass 2400" "$@"; }

# creak SHAPE MS RATES HZ: something sticking and slipping RATES times a second, resonating at HZ.
creak() {
  oscillator sawtooth "highpass $4 equalizer $4 9q 22 equalizer $(($4 * 17 / 10)) 12q 18
    equalizer $(($4 * 26 / 10)) 12q 14 lowpass $(($4 * 3))" "${@:1:3}" "${@:5}"
}

# voice SHAPE MS PITCHES VOWELS: a throat, moving through vowels such as i/a/u (m is a hum).
declare -A FORMANTS=([a]="900 1400" [e]="560 2200" [i]="340 2700" [o]="520 900" [u]="350 850"
  [m]="260 300")
voice() {
  local vowels=(${4//\// }) stage formant
  for stage in "${!vowels[@]}"; do
    formant=(${FORMANTS[${vowels[stage]}]})
    local window="$stage ${#vowels[@]}"
    oscillator sawtooth "equalizer ${formant[0]} 2.5q 16 equalizer ${formant[1]} 4q 15
      lowpass $((formant[1] * 2)) lowpass 4500" "${@:1:3}" "${@:5}"
  done
}

# noise SHAPE MS LOW-HIGH: a band of noise.
noise() {
  layer "$1" "$2" 1 "synth $(($2 * RATE / 1000))s pinknoise gain -12
    highpass ${3%-*} highpass ${3%-*} lowpass ${3#*-} lowpass ${3#*-}" "${@:4}"
}

# whoosh SHAPE MS PITCHES: air, moving through the pitches.
whoosh() {
  local pitches=(${3//\// }) stage
  for stage in "${!pitches[@]}"; do
    local window="$stage ${#pitches[@]}"
    layer "$1" "$2" 1 "synth $(($2 * RATE / 1000))s pinknoise gain -12
      bandpass ${pitches[stage]} 1.8q bandpass ${pitches[stage]} 1q" "${@:4}"
  done
}

# ring MS HZ PERCENT...: a struck body, whose ever softer overtones lie at these percentages of HZ.
ring() {
  local percent count=0 waves= mix=
  for percent in "${@:3}"; do
    (($2 * percent / 100 < 12000)) || continue
    waves+=" sine $(($2 * percent / 100))"
    mix+=,$((++count))p$((-8 - count * 4))
  done
  layer hit "$1" $count "synth $(($1 * RATE / 1000))s $waves remix -m ${mix#,}"
}

# play INSTRUMENT MS NOTES: ABC notes, MS to the unit, on a General MIDI instrument.
declare -A PROGRAMS=([celesta]=8 [glockenspiel]=9 [musicbox]=10 [vibraphone]=11 [marimba]=12
  [xylophone]=13 [bells]=14 [organ]=19 [guitar]=24 [tremolo]=44 [pizzicato]=45 [harp]=46
  [timpani]=47 [choir]=52 [trumpet]=56 [trombone]=57 [tuba]=58 [saxophone]=66 [bassoon]=70
  [clarinet]=71 [flute]=73 [koto]=107 [woodblock]=115 [taiko]=116 [applause]=126)
play() {
  printf '%s\n' X:1 M:none L:1/16 "Q:1/4=$((15000 / $2))" K:C "%%MIDI program ${PROGRAMS[$1]}" \
    "%%MIDI beat 96 96 96 1" "%%propagate-accidentals not" "$3" >"$scratch/notes.abc"
  perform "$scratch/notes.abc" "$scratch/notes.wav"
  local file=$scratch/notes${#tracks[@]}.sox
  sox "$scratch/notes.wav" "$file" remix - gain -n -12 fade h 0 -0 1 "${@:4}"
  place "$file"
}

# wobble FROM TO PERCENT COUNT: prints PITCHES that go from one pitch to another with a vibrato.
wobble() {
  local i points=$(($4 * 2)) pitches=$1
  for ((i = 1; i <= points; i++)); do
    pitches+=/$((($1 + ($2 - $1) * i / points) * (100 + (i % 2 ? $3 : -$3)) / 100))
  done
  echo "$pitches"
}

# ---- The whole effect.

room() { space="pad 0 0.4 reverb 25 60 35 0 0 -5"; }
hall() { space="pad 0 1.5 reverb 60 55 90 0 12 -4"; }

# softer DB: for sounds that go on for long, or are heard very often.
softer() { softness=$1; }

# loop MS: the effect repeats with this period. A `lap` layer 200 ms longer joins itself evenly.
loop() { loop_ms=$1; }

# ---- How layers are made.

# oscillator WAVE FILTERS SHAPE MS PITCHES. SoX glides only once in a `synth`, so each glide gets
# a channel, starts at the phase where the one before ended, and is delayed to follow it.
oscillator() {
  local pitches=(${5//\// })
  ((${#pitches[@]} > 1)) || pitches+=("$5")
  local glides=$((${#pitches[@]} - 1)) i phase=0 waves= delays= percent
  local length=$(($4 * RATE / 1000 / glides + 1))
  for ((i = 0; i < glides; i++)); do
    printf -v percent %d.%02d $((phase / 100)) $((phase % 100))
    waves+=" $1 ${pitches[i]}:${pitches[i + 1]} 0 $percent"
    delays+=" $((i * length))s"
    phase=$(((phase + (pitches[i] + pitches[i + 1]) * length * 5000 / RATE) % 10000))
  done
  layer "$3" "$4" $glides "synth ${length}s $waves gain -50 delay $delays remix -m 1-$glides $2" \
    "${@:6}"
}

# layer SHAPE MS CHANNELS SYNTHESIS [EFFECT...]: orders a layer from make_layers.
layer() {
  local length=$(($2 * RATE / 1000)) effects
  shape "$1" $length
  effects="channels $3 $4 gain -n -12 $envelope ${*:5}"
  if [[ -v window ]]; then
    crossfade $window $length
    effects+=" $envelope"
  fi
  chains+=($effects : newfile :)
  place "$scratch/layer$((++layer_count)).sox"
}

# Makes all the ordered layers in one run, as starting SoX takes longer than making a layer.
# SoX numbers its files only when there are several, so a blank one comes last.
make_layers() { sox -r $RATE -c 1 -n -c 1 "$scratch/layer%1n.sox" "${chains[@]}" synth 1s; }

# shape SHAPE SAMPLES: sets `envelope`.
shape() {
  local all=${2}s decay="fade t 0 ${2}s $(($2 - 1))s"
  case $1 in
    hit) envelope="fade h 40s $decay $decay $decay" ;;
    fall) envelope="fade h 300s $decay" ;;
    hold) envelope="fade h $(($2 / 30 + 150))s $all $(($2 / 4))s" ;;
    swell) envelope="fade h $(($2 * 2 / 5))s $all $(($2 * 3 / 5 - 1))s" ;;
    rise) envelope="fade t $(($2 * 7 / 8))s $all $(($2 / 8 - 1))s" ;;
    lap) envelope="fade q 0.2 $all 0.2" ;;
    *) die "unknown shape: $1" ;;
  esac
}

# crossfade STAGE STAGES SAMPLES: sets `envelope` to one stage's share of a changing sound.
crossfade() {
  envelope=
  (($2 > 1)) || return 0
  local step=$(($3 / ($2 - 1)))
  if (($1 > 0)); then envelope+=" trim $((($1 - 1) * step))s fade t $((step - 1))s"; fi
  if (($1 < $2 - 1)); then envelope+=" fade t 0 $((($1 > 0 ? 2 : 1) * step))s $((step - 1))s"; fi
  if (($1 > 1)); then envelope+=" pad $((($1 - 1) * step))s"; fi
}

# place FILE: notes the layer for the mix, once for each current place.
place() {
  local here
  tracks+=("$1")
  for here in "${places[@]}"; do
    takes+=("${#tracks[@]}p$((${here#*:} - 12))")
    delays_of_takes+=("$((${here%:*} * RATE / 1000))s")
  done
}
