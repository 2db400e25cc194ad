#!/usr/bin/env bash
# Makes every effect of one recipe file, or only the named ones.
# usage: make-effects.sh TABLE SOUND_FONT OUT_DIR RECIPE_FILE [NAME...]

tools=$(dirname "$0")
source "$tools/studio.sh"
source "$tools/verbs.sh"

read_table "$1"
sound_font=$2 out_dir=$3 recipes=$4
source "$(dirname "$recipes")/../foley.sh"
source "$recipes"

make_effect() {
  local name=$1 places=(0:0) tracks=() takes=() delays_of_takes=() chains=() layer_count=0
  local seed=1 space= softness=0 loop_ms=0 merge=() mix=$scratch/mix.sox
  "$name"
  ((layer_count == 0)) || make_layers

  ((${#tracks[@]} == 1)) || merge=(-M)
  local mixing=(remix -m "${takes[@]}" delay "${delays_of_takes[@]}" remix -m "1-${#takes[@]}"
    pad 0 0.02 highpass 45 lowpass 9000 $space gain -n -9)
  if ((loop_ms > 0)); then
    sox "${merge[@]}" "${tracks[@]}" "$scratch/open.sox" "${mixing[@]}"
    fold "$scratch/open.sox" $((loop_ms * RATE / 1000)) "$mix"
  else
    # Silence goes from both ends: an effect answers a tap at once, and is over when it seems so.
    sox "${merge[@]}" "${tracks[@]}" "$mix" "${mixing[@]}" silence 1 1s -66d fade h 20s \
      reverse silence 1 1s -58d fade h 0.01 reverse
  fi
  measure "$mix"
  master "$name" "$mix" "$loudest" $((EFFECT_LOUDNESS - softness)) "$out_dir/$name.flac"
}

names=("${@:5}")
((${#names[@]} > 0)) || names=($(grep -oE '^SE_\w+' "$recipes"))
for name in "${names[@]}"; do make_effect "$name"; done
