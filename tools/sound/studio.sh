# What the sound scripts share: the sample format, the registered volumes, the meter and the
# General MIDI player. Times are whole milliseconds and levels whole decibels throughout.

set -euo pipefail
export LC_ALL=C OMP_NUM_THREADS=1

readonly RATE=44100
# Loudness that the player hears, that is, with the registered volume applied.
readonly EFFECT_LOUDNESS=-21 MUSIC_LOUDNESS=-28
# Highest peak, both in the file and as heard. It leaves room for an effect on top of the music.
readonly FILE_CEILING=-1 HEARD_CEILING=-3

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

die() {
  echo "$*" >&2
  exit 1
}

# -R makes noise and dither the same in every build.
sox() { command sox -R -V2 "$@"; }

calculate() { awk "function min(a, b) { return a < b ? a : b } BEGIN { printf \"%.4f\", $1 }"; }

# read_table FILE: fills the arrays from the output of table.sh. Of several names that play one
# library sound, its own name gives `volume` and the loudest gives `top_volume`, both in dB.
declare -A start_ms repeats volume top_volume
read_table() {
  local name start repeat own top
  while read -r name start repeat own top; do
    start_ms[$name]=$start repeats[$name]=$repeat volume[$name]=$own top_volume[$name]=$top
  done <"$1"
}

# measure FILE: sets `seconds`, and in dB `peak`, `loudest` (the loudest tenth of a second) and
# `average`. The last two are weighted roughly as the ear weighs a small loudspeaker.
measure() {
  local report number=' +(-?[0-9.]+|-inf)'
  # The meter ignores its first five windows, hence the padding.
  report=$(sox "$1" -n stats highpass 90 bass -4 1500 0.5s pad 0.6 0.1 stats -w 0.1 2>&1)
  local rows="Pk lev dB$number.*Length s$number.*RMS lev dB$number.*RMS Pk dB$number"
  [[ $report =~ $rows ]] || die "$report"
  peak=${BASH_REMATCH[1]} seconds=${BASH_REMATCH[2]}
  average=${BASH_REMATCH[3]} loudest=${BASH_REMATCH[4]}
}

# fold IN SAMPLES OUT: cuts IN to a loop and lays what rings on after its end over its beginning.
fold() {
  sox "$1" "$scratch/tail.sox" trim "$2s"
  sox -m -v 1 "$1" -v 1 "$scratch/tail.sox" "$3" trim 0 "$2s"
}

# master NAME IN LEVEL TARGET OUT: writes the finished file. LEVEL is the loudness of IN, which has
# just been measured; it is brought to TARGET as far as the ceilings allow.
master() {
  local name=$1 in=$2 level=$3 target=$4 out=$5 gain
  [[ -v volume[$name] ]] || die "$name is not in the sound table"
  gain=$(calculate "min($target - (${volume[$name]}) - ($level),
    min($FILE_CEILING, $HEARD_CEILING - (${top_volume[$name]})) - ($peak))")

  # Playing skips the lead-in. A loop's lead-in is its own end, so that the joint stays smooth
  # whichever way the start position is rounded to a sample.
  local lead=$(((start_ms[$name] * RATE + 500) / 1000)) inputs=("$in") padding=()
  if ((lead > 0 && repeats[$name])); then
    sox "$in" "$scratch/lead.sox" trim "-${lead}s"
    inputs=("$scratch/lead.sox" "$in")
  elif ((lead > 0)); then
    padding=(pad "${lead}s")
  fi
  sox -D "${inputs[@]}" -b 16 -C 2 --comment "" "$scratch/master.flac" gain "$gain" "${padding[@]}"
  mv "$scratch/master.flac" "$out"
}

# perform SCORE OUT: plays an ABC score on $sound_font, dry, and leaves the MIDI in score.mid.
perform() {
  local complaints
  complaints=$(abc2midi "$1" -o "$scratch/score.mid" | grep -E 'Error|Warning' || true)
  [[ -z $complaints ]] || die "$1: $complaints"
  # Loaded like this, only the instruments that the score selects are unpacked, which takes a
  # tenth of the time. In return no channel has a default instrument, not even the drums'.
  echo "load \"$sound_font\" 0" >"$scratch/synth.conf"
  fluidsynth -niq -f "$scratch/synth.conf" -r $RATE -R 0 -C 0 -O s32 -T wav -F "$2" \
    -o synth.default-soundfont= -o synth.dynamic-sample-loading=1 -o player.reset-synth=0 \
    "$scratch/score.mid" >/dev/null
}
