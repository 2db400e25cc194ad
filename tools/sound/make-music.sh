#!/usr/bin/env bash
# Makes one looping track from its score.
# usage: make-music.sh TABLE SOUND_FONT OUT_DIR SCORE

source "$(dirname "$0")/studio.sh"

read_table "$1"
sound_font=$2 out_dir=$3 score=$4
name=$(basename "$score" .abc)

# Prints the samples up to the end of the bar in which the last note begins.
loop_length() {
  local meter tempo last_beat
  meter=$(sed -n 's/^M://p' "$score")
  tempo=$(sed -n 's|^Q:1/4=||p' "$score")
  [[ $meter =~ ^[0-9]+/[0-9]+$ && $tempo =~ ^[0-9]+$ ]] || die "$score needs one M: and one Q:1/4="
  last_beat=$(midi2abc -f "$scratch/score.mid" -mftext |
    awk '/Note on/ && $1 > last { last = $1 } END { print last }')
  calculate "(int($last_beat / (4 * $meter)) + 1) * 4 * $meter * 60 / $tempo * $RATE + 0.5"
}

perform "$score" "$scratch/dry.wav"
samples=$(loop_length)
sox "$scratch/dry.wav" "$scratch/wet.sox" highpass 40 pad 0 1 reverb 42 60 70 80 10 -5
fold "$scratch/wet.sox" "${samples%.*}" "$scratch/loop.sox"
measure "$scratch/loop.sox"
master "$name" "$scratch/loop.sox" "$average" $MUSIC_LOUDNESS "$out_dir/$name.flac"
