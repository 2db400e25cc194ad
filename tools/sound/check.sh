#!/usr/bin/env bash
# Measures the built sounds as the player hears them, and fails on any that is missing, clips, is
# too loud or too soft, or stumbles where it repeats. Prints a row for each sound.
# usage: check.sh TABLE SOUND_DIR

source "$(dirname "$0")/studio.sh"

read_table "$1"
sound_dir=$2

# Prints the jump in the waveform at the joint as a multiple of the largest one near it, and
# the level in dB of the quieter of the 20 ms before it and the 20 ms after it.
measure_joint() {
  local name=$1 file=$2 side=$((RATE / 50))
  sox "$file" "$scratch/before.sox" remix - trim "-${side}s"
  sox "$file" "$scratch/after.sox" remix - trim "$((start_ms[$name] * RATE / 1000))s" "${side}s"
  sox "$scratch/before.sox" "$scratch/after.sox" -t dat - | awk -v side=$side '
    /^;/ { next }
    {
      jump = $2 > last ? $2 - last : last - $2
      if (n == side) joint = jump
      else if (n > side - 100 && n < side + 100 && jump > near) near = jump
      power[n++ < side] += $2 * $2
      last = $2
    }
    END {
      quieter = power[0] < power[1] ? power[0] : power[1]
      printf "%.2f %.1f\n", joint / (near + 1e-9), 10 * log(quieter / side + 1e-12) / log(10)
    }'
}

measure_all() {
  local name file joint
  for name in $(printf '%s\n' "${!volume[@]}" | sort); do
    file=$sound_dir/$name.flac joint=
    [[ -f $file ]] || die "FAILED $name: no recipe or score makes it"
    measure "$file"
    ((!repeats[$name])) || joint=$(measure_joint "$name" "$file")
    echo "$name ${start_ms[$name]} ${volume[$name]} ${top_volume[$name]}" \
      "$seconds $peak $loudest $average $joint"
  done
}

measure_all | awk '
  function expect(holds, complaint) {
    if (holds) return
    print "FAILED " $1 ": " complaint
    failures++
  }

  {
    music = $1 ~ /^BGM_/; repeats = NF > 8
    volume = $3; file_peak = $6; loudest = $7; average = $8; step = $9; dip = $10
    seconds = $5 - $2 / 1000
    peak = file_peak + $4
    loudness = (music ? average : loudest) + volume
    printf "%s: %.2f s, peak %.1f dB, loudness %.1f dB\n", $1, seconds, peak, loudness

    expect(file_peak < -0.5 && peak < -2, "clips, or nearly")
    if (music) {
      expect(seconds >= 30, "is too short")
      expect(loudness > -30 && loudness < -26, "is not as loud as the other tracks")
    } else {
      # What repeats is a background, and may be softer.
      expect(loudness > (repeats ? -32 : -27) && loudness < -20, "is too loud or too soft")
    }
    if (repeats) {
      expect(step < 1.5, "clicks where it repeats (a step of " step ")")
      expect(dip > average - 25, "falls silent where it repeats (" dip " dB)")
    }
  }

  END { exit failures > 0 || NR == 0 }
'
